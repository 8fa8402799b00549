// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"

#include "build_info.h"
#include "colours.h"
#include "metrics.h"
#include "screen_placement.h"
#include "welcome_text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace tyrecompare {

namespace {

constexpr TwipsRect clientArea{0, 0, 2655, 855};
constexpr TwipsRect iconRect{120, 120, 480, 480};
constexpr TwipsRect messageRect{600, 120, 2055, 735};
// A thin frame stands in for the tool-window border around the client area.
constexpr int borderWidth = 1;
constexpr qreal messagePoints = 8.25;
// Behind the icon on a dark face: the main window's light face, so that the
// dark tyre keeps its outline.
constexpr QColor iconBacking = faceGrey;

} // namespace

frmAbout::frmAbout(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime)
    : frmAbout(applicationIcon, readingTime, QString::fromUtf8(buildinfo::makerLine))
{ }

frmAbout::frmAbout(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime, const QString &makerLine)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // The box has no title; assistive technology still needs a name for it.
    setAccessibleName(QStringLiteral("Bienvenue"));
    setModal(true);
    setFont(interfaceFont(messagePoints));
    const QSize client = clientArea.toPixels().size();
    setFixedSize(client + QSize(2 * borderWidth, 2 * borderWidth));
    const QPoint clientOrigin(borderWidth, borderWidth);

    imaApplicationIcon = new QLabel(this);
    imaApplicationIcon->setObjectName(QStringLiteral("imaApplicationIcon"));
    imaApplicationIcon->setGeometry(iconRect.toPixels().translated(clientOrigin));
    imaApplicationIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(messageRect.toPixels().translated(clientOrigin));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setTextFormat(Qt::PlainText);

    tmrReadingTime = new QTimer(this);
    tmrReadingTime->setObjectName(QStringLiteral("tmrReadingTime"));
    // It ticks once: the box goes at the first tick.
    tmrReadingTime->setSingleShot(true);
    connect(tmrReadingTime, &QTimer::timeout, this, &frmAbout::tmrReadingTime_Timer);

    Load(applicationIcon, readingTime, makerLine);
}

frmAbout::~frmAbout() = default;

void frmAbout::Load(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime, const QString &makerLine)
{
    centreOnScreen(this);
    imaApplicationIcon->setPixmap(applicationIcon);
    setWindowTitle(QString());

    const std::string name = programNameFromPath(QCoreApplication::applicationFilePath().toStdString());
    const std::string version = versionText(buildinfo::versionMajor, buildinfo::versionMinor, buildinfo::versionPatch);
    m_name = QString::fromStdString(name);
    m_version = QString::fromStdString(version);
    m_makerLine = makerLine;
    lblMessage->setText(QString::fromStdString(welcomeMessage(name, version, makerLine.toStdString())));

    tmrReadingTime->setInterval(static_cast<int>(readingTime.count()));
    tmrReadingTime->start();
}

// Measuring the message reads the fonts for the first time in the run, which
// takes longer than all else before the box: done once the box is on its
// way to the screen, before it is first painted.
void frmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_fitted)
        QTimer::singleShot(0, this, &frmAbout::fitMessage);
}

void frmAbout::fitMessage()
{
    if (m_fitted)
        return;
    m_fitted = true;
    const QString &name = m_name;
    const QString &version = m_version;
    const QString &makerLine = m_makerLine;
    // The maker line whole, or cut at the space nearest its middle.
    QList<QStringList> layouts = {{makerLine}};
    qsizetype cut = -1;
    for (qsizetype i = 0; i < makerLine.size(); ++i) {
        if (makerLine.at(i) == u' ' && (cut < 0 || qAbs(2 * i - makerLine.size()) < qAbs(2 * cut - makerLine.size())))
            cut = i;
    }
    if (cut > 0)
        layouts.append({makerLine.left(cut), makerLine.mid(cut + 1)});

    const QRect box = lblMessage->contentsRect();
    const QFont design = interfaceFont(messagePoints);
    QFont font = design;
    QStringList best;
    int bestSize = 0;
    for (const QStringList &maker : std::as_const(layouts)) {
        const QStringList lines = QStringList{name, version} + maker;
        const auto count = static_cast<int>(lines.size());
        int size = fittingPixelSize(design, {{QSize(box.width(), box.height() / count), lines}}, this);
        // Lines follow each other at the line spacing, which may exceed the
        // height of one.
        for (; size > minimumFittedPixelSize; --size) {
            font.setPixelSize(size);
            if (count * QFontMetrics(font, this).lineSpacing() <= box.height())
                break;
        }
        if (size > bestSize) {
            bestSize = size;
            best = lines;
        }
    }
    font.setPixelSize(bestSize);
    lblMessage->setFont(font);
    const std::string maker = best.mid(2).join(QStringLiteral("\r\n")).toStdString();
    lblMessage->setText(
        QString::fromStdString(welcomeMessage(best.at(0).toStdString(), best.at(1).toStdString(), maker)));
}

void frmAbout::tmrReadingTime_Timer()
{
    m_unloading = true;
    accept();
}

void frmAbout::reject()
{
    // Escape must not cut the reading time short.
}

void frmAbout::closeEvent(QCloseEvent *event)
{
    // A close request from the window manager is ignored too: the box goes
    // only when its time is up, and start-up then continues as usual.
    if (!m_unloading)
        event->ignore();
}

void frmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    if (palette().color(QPalette::Window).lightness() < 128) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(iconBacking);
        const QRectF icon = imaApplicationIcon->geometry();
        const qreal radius = icon.width() / 2 + 2;
        painter.drawEllipse(icon.center(), radius, radius);
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tyrecompare
