// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"

#include "build_info.h"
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

} // namespace

frmAbout::frmAbout(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // The box has no title; assistive technology still needs a name for it.
    setAccessibleName(QStringLiteral("Bienvenue"));
    setModal(true);
    setFont(interfaceFont(8.25));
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
    tmrReadingTime->setInterval(1000);
    connect(tmrReadingTime, &QTimer::timeout, this, &frmAbout::tmrReadingTime_Timer);

    Load(applicationIcon, readingTime);
}

frmAbout::~frmAbout() = default;

void frmAbout::Load(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime)
{
    centreOnScreen(this);
    imaApplicationIcon->setPixmap(applicationIcon);
    setWindowTitle(QString());

    const std::string name = programNameFromPath(QCoreApplication::applicationFilePath().toStdString());
    const std::string version = versionText(buildinfo::versionMajor, buildinfo::versionMinor, buildinfo::versionPatch);
    lblMessage->setText(QString::fromStdString(welcomeMessage(name, version, buildinfo::makerLine)));

    tmrReadingTime->setInterval(static_cast<int>(readingTime.count()));
    tmrReadingTime->start();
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
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tyrecompare
