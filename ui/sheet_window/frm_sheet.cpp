// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_sheet.h"

#include "core_text.h"
#include "screen_placement.h"
#include "sheet_output.h"
#include "size_designation.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

#include <algorithm>

namespace tyrecompare {

namespace {

QSizeF pageInUnits(const QPaintDevice *device)
{
    return a4Points * (device->logicalDpiY() / 72.0);
}

QString askFile(QWidget *parent, const QString &suggested)
{
    QFileDialog dialog(
        parent, QStringLiteral("Enregistrer la fiche en PDF"), suggested, QStringLiteral("Documents PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that it asks before replacing
    // the file that will really be written ("fiche" typed, "fiche.pdf" there).
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool askPrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer la fiche"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

SheetPreview::SheetPreview(QWidget *parent)
    : QWidget(parent)
{
    installAccessibility();
    setAccessibleName(QStringLiteral("Fiche de comparaison"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Tab reaches the page, so that a screen reader reads it from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

void SheetPreview::setContent(const SheetContent &content)
{
    const QString before = documentText();
    m_content = content;
    announceTextChange(this, before, documentText());
    update();
}

QString SheetPreview::documentText() const
{
    return sheetLines(m_content).join(QLatin1Char('\n'));
}

QSize SheetPreview::sizeHint() const
{
    return pageInUnits(this).toSize();
}

QSize SheetPreview::minimumSizeHint() const
{
    return (pageInUnits(this) / 3).toSize();
}

void SheetPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF page = pageInUnits(this);
    const qreal gap = fontMetrics().height() / 2.0;
    const QRectF room = QRectF(rect()).adjusted(gap, gap, -gap, -gap);
    const qreal scale = std::min(room.width() / page.width(), room.height() / page.height());
    if (scale <= 0)
        return;
    const QSizeF shown = page * scale;
    const QPointF corner(room.center().x() - shown.width() / 2, room.center().y() - shown.height() / 2);
    // A sheet of paper lying on the window.
    painter.fillRect(QRectF(corner + QPointF(2, 2), shown), palette().color(QPalette::Shadow));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRectF(corner, shown).toAlignedRect().adjusted(-3, -3, 3, 3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.translate(corner);
    painter.scale(scale, scale);
    paintSheet(painter, QRectF(QPointF(), page), logicalDpiY() / 72.0, m_content);
}

frmSheet::frmSheet(QWidget *parent)
    : QDialog(parent)
    , m_decimalSeparator(userDecimalSeparator())
    , m_chooseFile(askFile)
    , m_choosePrinter(askPrinter)
{
    setObjectName(QStringLiteral("frmSheet"));
    setWindowTitle(QStringLiteral("Fiche de comparaison"));
    setSizeGripEnabled(true);
    m_tyres.fill(sheetTyre(SizeTables::filled().defaultSize()));
    createControls();
    layOut();
    connectControls();
}

frmSheet::~frmSheet()
{
    // The fields, destroyed after this window's members, would report the
    // focus they lose as a last edit.
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        txtMarking[c]->disconnect(this);
        txtRim[c]->disconnect(this);
    }
}

void frmSheet::createControls()
{
    const std::array<QString, columnCount> whose
        = {QStringLiteral("du pneu d’origine"), QStringLiteral("du pneu de remplacement")};
    const std::array<QString, columnCount> wheelExamples
        = {QStringLiteral("ex. 6.5Jx16 ET46"), QStringLiteral("ex. 7.5Jx17 ET45")};
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        txtMarking[c] = new QLineEdit(this);
        txtMarking[c]->setObjectName(QStringLiteral("txtMarking%1").arg(c));
        txtMarking[c]->setAccessibleName(QStringLiteral("Marquage ") + whose[c]);
        txtMarking[c]->setToolTip(QStringLiteral("Ce qui est écrit sur le flanc, par exemple 205/55 R16 91V ou "
                                                 "225/45 ZR17 94W XL\u00A0; Entrée pour l’appliquer"));
        txtRim[c] = new QLineEdit(this);
        txtRim[c]->setObjectName(QStringLiteral("txtRim%1").arg(c));
        txtRim[c]->setAccessibleName(QStringLiteral("Jante ") + whose[c]);
        txtRim[c]->setPlaceholderText(wheelExamples[c]);
        txtRim[c]->setToolTip(QStringLiteral("La jante, largeur J x diamètre ET déport, par exemple %1\u00A0; les "
                                             "deux jantes données, la fiche dit où vont les bords")
                                  .arg(wheelExamples[c].mid(4)));
    }
    spnSpacer = new QSpinBox(this);
    spnSpacer->setObjectName(QStringLiteral("spnSpacer"));
    spnSpacer->setRange(0, 50);
    spnSpacer->setSuffix(QStringLiteral("\u00A0mm"));
    spnSpacer->setAccessibleName(QStringLiteral("Cale sous chaque roue de remplacement"));
    spnSpacer->setToolTip(QStringLiteral("L’épaisseur d’une cale sous chaque roue de remplacement"));
    lblTyped = new QLabel(this);
    lblTyped->setObjectName(QStringLiteral("lblTyped"));
    lblTyped->setTextFormat(Qt::PlainText);
    lblTyped->setWordWrap(true);
    QPalette warning = lblTyped->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb7, 0x1c, 0x1c));
    lblTyped->setPalette(warning);
    lblTyped->hide();

    chkWinter = new QCheckBox(QStringLiteral("Pneus &hiver (M+S)"), this);
    chkWinter->setObjectName(QStringLiteral("chkWinter"));
    chkWinter->setToolTip(
        QStringLiteral("La règle TNPF des pneus hiver admet aussi %1.").arg(fromUtf8(winterAllowance())));
    cmdSave = new QPushButton(QStringLiteral("&Enregistrer en PDF…"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Enregistrer la fiche dans un fichier PDF (Ctrl+S)"));
    cmdPrint = new QPushButton(QStringLiteral("&Imprimer…"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Imprimer la fiche (Ctrl+P)"));
    // The buttons act on demand, never as the dialog's default on Enter.
    for (QPushButton *button : {cmdSave, cmdPrint})
        button->setAutoDefault(false);
    picSheet = new SheetPreview(this);
    picSheet->setObjectName(QStringLiteral("picSheet"));
}

void frmSheet::layOut()
{
    // The two tyres side by side, as on the page: the original on the left.
    auto *tyres = new QGridLayout;
    const std::array<QString, columnCount> headings
        = {QStringLiteral("Pneu d’origine"), QStringLiteral("Pneu de remplacement")};
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        auto *heading = new QLabel(headings[c], this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        tyres->addWidget(heading, 0, 1 + c);
        tyres->addWidget(txtMarking[c], 1, 1 + c);
        tyres->addWidget(txtRim[c], 2, 1 + c);
    }
    auto *lblMarking = new QLabel(QStringLiteral("&Marquage\u00A0:"), this);
    lblMarking->setBuddy(txtMarking[LeftColumn]);
    auto *lblRim = new QLabel(QStringLiteral("&Jante\u00A0:"), this);
    lblRim->setBuddy(txtRim[LeftColumn]);
    tyres->addWidget(lblMarking, 1, 0);
    tyres->addWidget(lblRim, 2, 0);
    auto *lblSpacer = new QLabel(QStringLiteral("&Cale\u00A0:"), this);
    lblSpacer->setBuddy(spnSpacer);
    auto *spacer = new QHBoxLayout;
    spacer->addWidget(lblSpacer);
    spacer->addWidget(spnSpacer);
    tyres->addLayout(spacer, 2, 3);
    tyres->setColumnStretch(1, 1);
    tyres->setColumnStretch(2, 1);

    auto *choices = new QHBoxLayout;
    choices->addWidget(chkWinter);
    choices->addStretch();
    choices->addWidget(cmdSave);
    choices->addWidget(cmdPrint);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tyres);
    layout->addWidget(lblTyped);
    layout->addLayout(choices);
    layout->addWidget(picSheet, 1);

    setTabOrder(txtMarking[LeftColumn], txtMarking[RightColumn]);
    setTabOrder(txtMarking[RightColumn], txtRim[LeftColumn]);
    setTabOrder(txtRim[LeftColumn], txtRim[RightColumn]);
    setTabOrder(txtRim[RightColumn], spnSpacer);
    setTabOrder(spnSpacer, chkWinter);
    setTabOrder(chkWinter, cmdSave);
    setTabOrder(cmdSave, cmdPrint);
    setTabOrder(cmdPrint, picSheet);
}

void frmSheet::connectControls()
{
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        connect(txtMarking[c], &QLineEdit::editingFinished, this, [this, c] { readTyre(c); });
        connect(txtRim[c], &QLineEdit::editingFinished, this, [this, c] { readTyre(c); });
    }
    connect(spnSpacer, &QSpinBox::valueChanged, this, &frmSheet::refresh);
    connect(chkWinter, &QCheckBox::toggled, this, &frmSheet::refresh);
    connect(cmdSave, &QPushButton::clicked, this, &frmSheet::saveAsPdf);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSheet::print);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &frmSheet::saveAsPdf);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &frmSheet::print);
}

// Sizes from the main window: a marking of another size gives way to the
// new size alone (its load index and speed were another tyre's).
void frmSheet::showSizes(const TyreSize &left, const TyreSize &right)
{
    const std::array<TyreSize, columnCount> sizes = {left, right};
    bool changed = m_content.text.title.empty();
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        if (sizes[c] == m_tyres[c].size)
            continue;
        m_tyres[c].size = sizes[c];
        m_tyres[c].marking = sizeMarking(designationOf(sizes[c]));
        // A wheel of the old diameter no longer takes the tyre.
        if (m_tyres[c].wheel && !sameDiameter(*m_tyres[c].wheel, m_tyres[c].marking.size))
            m_tyres[c].wheel.reset();
        m_markingErrors[c].clear();
        changed = true;
    }
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const QString shown = fromUtf8(markingText(m_tyres[c].marking));
        if (txtMarking[c]->text() != shown && m_markingErrors[c].isEmpty())
            txtMarking[c]->setText(shown);
    }
    if (changed)
        refresh();
}

void frmSheet::readTyre(SizeColumn column)
{
    SheetTyre &tyre = m_tyres[column];
    const MarkingReading marking = readMarking(txtMarking[column]->text().toStdString());
    std::optional<TyreSize> size;
    m_markingErrors[column].clear();
    if (!marking) {
        m_markingErrors[column] = fromUtf8(marking.error);
    } else {
        size = sizeFor(marking.marking->size, SizeTables::filled());
        if (!size)
            m_markingErrors[column] = QStringLiteral("« %1 » n’est pas une dimension que les barres de la fenêtre "
                                                     "principale peuvent choisir.")
                                          .arg(txtMarking[column]->text().trimmed());
    }

    m_wheelErrors[column].clear();
    std::optional<Wheel> wheel;
    if (!txtRim[column]->text().trimmed().isEmpty()) {
        const WheelReading reading = readWheel(txtRim[column]->text().toStdString());
        const SizeDesignation &designation = size ? marking.marking->size : tyre.marking.size;
        if (!reading)
            m_wheelErrors[column] = fromUtf8(reading.error);
        else if (!sameDiameter(*reading.wheel, designation))
            m_wheelErrors[column]
                = fromUtf8(diameterMismatchText(*reading.wheel, designation, viewOf(m_decimalSeparator)));
        else
            wheel = reading.wheel;
    }
    tyre.wheel = wheel;
    showErrors();

    if (size) {
        tyre.marking = *marking.marking;
        if (!(*size == tyre.size)) {
            // The main window moves its bars and comes back with the size.
            tyre.size = *size;
            emit sizeTyped(column, *size);
        }
    }
    refresh();
}

void frmSheet::showErrors()
{
    QStringList errors;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        for (const QString &error : {m_markingErrors[c], m_wheelErrors[c]}) {
            if (!error.isEmpty())
                errors << error;
        }
        const auto mark = [](QLineEdit *field, const QString &error) {
            field->setAccessibleDescription(error);
            QPalette palette = field->palette();
            palette.setColor(
                QPalette::Text, error.isEmpty() ? QPalette().color(QPalette::Text) : QColor(0xb7, 0x1c, 0x1c));
            field->setPalette(palette);
        };
        mark(txtMarking[c], m_markingErrors[c]);
        mark(txtRim[c], m_wheelErrors[c]);
    }
    lblTyped->setText(errors.join(QLatin1Char('\n')));
    lblTyped->setVisible(!errors.isEmpty());
}

void frmSheet::setSeason(Season season)
{
    chkWinter->setChecked(season == Season::Winter);
}

void frmSheet::refresh()
{
    m_content = sheetContent(m_tyres[LeftColumn], m_tyres[RightColumn],
        chkWinter->isChecked() ? Season::Winter : Season::Summer, spnSpacer->value(), viewOf(m_decimalSeparator),
        QDate::currentDate());
    picSheet->setContent(m_content);
}

void frmSheet::present(const QWidget *beside)
{
    if (m_content.text.title.empty())
        refresh();
    if (!m_placed) {
        // As large as the screen allows beside the other window, up to the
        // page at its printed size; the page scales to the room it gets.
        const QRect screen = beside->screen()->availableGeometry();
        const QRect other = beside->frameGeometry();
        const QRect inner = beside->geometry();
        const QMargins frame(inner.left() - other.left(), inner.top() - other.top(), other.right() - inner.right(),
            other.bottom() - inner.bottom());
        const int gap = fontMetrics().height();
        const int room = std::max(screen.right() - other.right(), other.left() - screen.left()) - gap - frame.left()
            - frame.right();
        // What the window needs around the page.
        const QSize chrome = sizeHint() - picSheet->sizeHint();
        QSize page = picSheet->sizeHint();
        page.scale(QSize(room, screen.height() - frame.top() - frame.bottom()) - chrome, Qt::KeepAspectRatio);
        resize(chrome + page.expandedTo(picSheet->minimumSizeHint()));
        placeBeside(this, beside);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    // Where people type the tyre they consider buying.
    txtMarking[RightColumn]->setFocus();
    txtMarking[RightColumn]->selectAll();
}

QString frmSheet::suggestedFileName() const
{
    QString name
        = QStringLiteral("fiche %1 %2.pdf")
              .arg(QString::fromStdString(m_content.text.leftSize), QString::fromStdString(m_content.text.rightSize));
    // No slash in a file name.
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_'));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

void frmSheet::saveAsPdf()
{
    QString path = m_chooseFile(this, suggestedFileName());
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const QString failure = writeSheetPdf(path, m_content);
    if (!failure.isEmpty())
        QMessageBox::warning(
            this, windowTitle(), QStringLiteral("La fiche n’a pas été enregistrée : %1.").arg(failure));
}

void frmSheet::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!m_choosePrinter(this, printer))
        return;
    if (!printSheet(printer, m_content))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("La fiche n’a pas pu être imprimée."));
}

void frmSheet::setWindowsHint(const QString &hint)
{
    picSheet->setToolTip(
        QStringLiteral("Ctrl++, Ctrl+- et Ctrl+0 ou Ctrl+molette\u00A0: agrandir, réduire, ajuster la page\n") + hint);
}

} // namespace tyrecompare
