#pragma once

#include <QFont>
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

// The classic dialog face is not on Linux; these stand in for it, in order of
// preference. FreeSans comes first: its digits and line height fit the
// designed labels, where DejaVu Sans, the usual fallback, is too wide.
QStringList interfaceFontFamilies();
QFont interfaceFont(qreal points);

} // namespace tyrecompare
