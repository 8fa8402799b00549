// SPDX-License-Identifier: GPL-3.0-or-later
#include "metrics.h"

#include "bundled_fonts.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tyrecompare {

int pointsToPixels(qreal points)
{
    return static_cast<int>(std::lround(points * pixelsPerInch / 72.0));
}

QStringList interfaceFontFamilies()
{
    return preferredInterfaceFamilies()
        + QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Sans Serif")};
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

namespace {

QChar widestDigit(const QFontMetricsF &metrics)
{
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    return widest;
}

qreal neededWidth(const QString &text, const QFontMetricsF &metrics)
{
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF ink = metrics.boundingRect(text);
    const qreal overhang = std::max({0.0, -ink.left(), ink.right() - advance});
    return advance + 2 * overhang;
}

bool fitsAll(const QFont &font, const QList<TextBox> &boxes, const QPaintDevice *device)
{
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const QChar widest = widestDigit(metrics);
    for (const TextBox &box : boxes) {
        if (metrics.height() > box.size.height())
            return false;
        for (QString text : box.texts) {
            for (QChar &c : text) {
                if (c >= u'0' && c <= u'9')
                    c = widest;
            }
            if (neededWidth(text, metrics) > box.size.width())
                return false;
        }
    }
    return true;
}

} // namespace

int fittingPixelSize(QFont font, const QList<TextBox> &boxes, const QPaintDevice *device)
{
    int size = std::max(font.pixelSize(), minimumFittedPixelSize);
    for (; size > minimumFittedPixelSize; --size) {
        font.setPixelSize(size);
        if (fitsAll(font, boxes, device))
            break;
    }
    return size;
}

} // namespace tyrecompare
