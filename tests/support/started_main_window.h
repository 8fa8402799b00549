// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frm_main.h"
#include "startup.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <chrono>
#include <memory>

namespace testsupport {

// The main window after its start-up, with the welcome box cut short.
inline std::unique_ptr<tyrecompare::frmMain> startedWindow()
{
    auto window = std::make_unique<tyrecompare::frmMain>();
    tyrecompare::loadMainWindow(*window, {std::chrono::milliseconds(0), {}});
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    return window;
}

inline QString labelText(const QWidget &window, const QString &name)
{
    const auto *label = window.findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

} // namespace testsupport
