// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_sheet.h"

#include "core_text.h"
#include "screen_placement.h"
#include "sheet_output.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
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

    auto *choices = new QHBoxLayout;
    choices->addWidget(chkWinter);
    choices->addStretch();
    choices->addWidget(cmdSave);
    choices->addWidget(cmdPrint);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(picSheet, 1);

    connect(chkWinter, &QCheckBox::toggled, this, &frmSheet::refresh);
    connect(cmdSave, &QPushButton::clicked, this, &frmSheet::saveAsPdf);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSheet::print);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &frmSheet::saveAsPdf);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &frmSheet::print);

    m_left = m_right = SizeTables::filled().defaultSize();
}

frmSheet::~frmSheet() = default;

void frmSheet::showSizes(const TyreSize &left, const TyreSize &right)
{
    if (left == m_left && right == m_right && !m_content.text.title.empty())
        return;
    m_left = left;
    m_right = right;
    refresh();
}

void frmSheet::setSeason(Season season)
{
    chkWinter->setChecked(season == Season::Winter);
}

void frmSheet::refresh()
{
    m_content = sheetContent(m_left, m_right, chkWinter->isChecked() ? Season::Winter : Season::Summer,
        viewOf(m_decimalSeparator), QDate::currentDate());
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
    chkWinter->setFocus();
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

} // namespace tyrecompare
