// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>

#include <chrono>

class QLabel;
class QTimer;

namespace tyrecompare {

// The title-less welcome box: the program's name, its version and the maker
// line for a reading time, after which it closes itself. The user has no
// way to close it early.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultReadingTime{2000};

    // applicationIcon is the main window's picture, borrowed for display.
    explicit frmAbout(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime = defaultReadingTime);
    // The same with another maker line than the build's own.
    frmAbout(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime, const QString &makerLine);
    ~frmAbout() override;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Load(const QPixmap &applicationIcon, std::chrono::milliseconds readingTime, const QString &makerLine);
    // The message in the largest font, up to the designed one, that shows
    // every line whole; a maker line too long for one line goes on two
    // where that lets the font stay larger.
    void fitMessage();
    void tmrReadingTime_Timer();

    QLabel *imaApplicationIcon = nullptr;
    QLabel *lblMessage = nullptr;
    QTimer *tmrReadingTime = nullptr;
    bool m_unloading = false;
    QString m_name;
    QString m_version;
    QString m_makerLine;
    bool m_fitted = false;
};

} // namespace tyrecompare
