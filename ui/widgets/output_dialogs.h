// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tyrecompare {

// The PDF file a window writes, asked with a save dialog titled `title`
// that starts at `suggested`; empty when the person cancels.
QString askPdfFile(QWidget *parent, const QString &title, const QString &suggested);

// The printer's dialog titled `title`; false when the person cancels.
bool askPrinter(QWidget *parent, const QString &title, QPrinter &printer);

} // namespace tyrecompare
