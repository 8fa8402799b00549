// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

namespace tyrecompare {

// Window geometry is designed in twips: 1440 per inch, 15 per pixel at 96 dpi.
// Converting to device-independent pixels leaves high-DPI scaling to Qt.
inline constexpr int twipsPerInch = 1440;
inline constexpr int pixelsPerInch = 96;

constexpr int twipsToPixels(int twips)
{
    return (twips * pixelsPerInch + twipsPerInch / 2) / twipsPerInch;
}

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const
    {
        return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
    }
};

// Point sizes are turned into pixel sizes at the same 96 dpi as the geometry,
// so text and the boxes it must fit in always scale together.
int pointsToPixels(qreal points);

// The faces asked for, in order of preference: the system's own preference
// (on Linux FreeSans, whose digits and line height fit the designed labels;
// on Windows the design face, "Microsoft Sans Serif", the scalable successor
// of the bitmap "MS Sans Serif"), then faces of similar widths.
// Whatever face the system resolves in the end, fittingPixelSize keeps the
// texts whole.
QStringList interfaceFontFamilies();
QFont interfaceFont(qreal points);

// A box and the texts it must show whole, each on one line.
struct TextBox
{
    QSize size;
    QStringList texts;
};

// The smallest size text is ever shrunk to.
inline constexpr int minimumFittedPixelSize = 6;

// The largest pixel size, from the font's own down to
// minimumFittedPixelSize, at which the face the font resolves to shows every
// text inside its box, measured as on the given device. A result may show
// other digits in the places of a sample's, so every digit counts as the
// face's widest; ink that overhangs the advance counts on both sides, as a
// centred text may overhang either way.
int fittingPixelSize(QFont font, const QList<TextBox> &boxes, const QPaintDevice *device);

} // namespace tyrecompare
