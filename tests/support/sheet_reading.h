// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equivalent_sizes.h"
#include "sheet_lines.h"
#include "sheet_page.h"

namespace testsupport {

// What a sheet says, read as its lines are.
struct SheetReading
{
    QStringList lines;

    explicit SheetReading(const tyrecompare::SheetContent &content)
        : lines(tyrecompare::sheetLines(content))
    { }

    // The one line that starts so; empty when there is none, or several.
    QString lineStarting(const QString &start) const { return testsupport::lineStarting(lines, start); }
    QString verdict() const { return lineStarting(QStringLiteral("Équivalence TNPF")); }
};

// A column's size as the tables form it, "205/55 R15".
inline QString sizeOn(const tyrecompare::SheetContent &content, tyrecompare::SizeColumn column)
{
    const std::string_view text = tyrecompare::sizeText(content.figures.comparison.tyres[column].size);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace testsupport
