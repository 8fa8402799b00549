// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tyrecompare {

// A label showing a computed value. Assistive technology sees its accessible
// name (what the number is) and its text (the number) separately, so that a
// screen reader says "Diamètre", the tyre, then "606.5".
class ReadoutLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Like setText, and tells assistive technology that the text changed.
    void setReadout(const QString &text);
};

} // namespace tyrecompare
