#include "metrics.h"

#include <QStringList>

#include <cmath>

namespace tyrecompare {

int pointsToPixels(qreal points)
{
    return static_cast<int>(std::lround(points * pixelsPerInch / 72.0));
}

QStringList interfaceFontFamilies()
{
    return {QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
        QStringLiteral("Sans Serif")};
}

QFont interfaceFont(qreal points)
{
    QFont font;
    font.setFamilies(interfaceFontFamilies());
    font.setPixelSize(pointsToPixels(points));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace tyrecompare
