// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_picture.h"

#include "accessibility.h"
#include "core_text.h"
#include "equivalent_sizes.h"
#include "number_text.h"
#include "tyre_drawing.h"
#include "units.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace tyrecompare {

namespace {

// Under the drawing, per tyre: its caption, then its dimensions.
constexpr int keyLines = 2;

} // namespace

TyrePicture::TyrePicture(QByteArray decimalSeparator, QWidget *parent)
    : QWidget(parent)
    , m_decimalSeparator(std::move(decimalSeparator))
{
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(QStringLiteral("Les deux pneus à l’échelle"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TyrePicture::setTyres(const TyreFigures &left, const TyreFigures &right)
{
    const std::string_view separator = viewOf(m_decimalSeparator);
    const int keyWidthBefore = keyWidth();
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        Tyre &tyre = m_tyres[c];
        tyre.figures = c == LeftColumn ? left : right;
        tyre.sizeText = fromUtf8(sizeText(tyre.figures.size));
        tyre.diameterText = fromUtf8(formatOneDecimal(tyre.figures.diameter, separator));
        tyre.sidewallText = fromUtf8(formatOneDecimal(tyre.figures.sidewallHeight, separator));
    }
    updateDescription();
    // The key's texts set the smallest size; the layout must hear of a change.
    if (keyWidth() != keyWidthBefore)
        updateGeometry();
    update();
}

void TyrePicture::setOverlaid(bool overlaid)
{
    if (overlaid == m_overlaid)
        return;
    m_overlaid = overlaid;
    update();
}

QString TyrePicture::caption(SizeColumn column) const
{
    return (column == LeftColumn ? QStringLiteral("Gauche\u00A0: ") : QStringLiteral("Droite\u00A0: "))
        + m_tyres[column].sizeText;
}

QString TyrePicture::dimensions(SizeColumn column) const
{
    return QStringLiteral("Ø\u00A0%1\u00A0mm, flanc\u00A0%2\u00A0mm")
        .arg(m_tyres[column].diameterText, m_tyres[column].sidewallText);
}

QString TyrePicture::description() const
{
    const Tyre &left = m_tyres[LeftColumn];
    const Tyre &right = m_tyres[RightColumn];
    // In tenths as "0.0" shows them, so that the gap stated in words always
    // equals the difference of the two shown diameters.
    const std::int64_t gap = tenthsShown(right.figures.diameter) - tenthsShown(left.figures.diameter);
    const QString leftSide = fromUtf8(tyreSide(LeftColumn));
    const QString rightSide = fromUtf8(tyreSide(RightColumn));
    QString text;
    if (gap == 0) {
        text = QStringLiteral("Les deux pneus ont le même diamètre, %1\u00A0mm (%2 à %3, %4 à %5).")
                   .arg(left.diameterText, left.sizeText, leftSide, right.sizeText, rightSide);
    } else {
        const std::string_view separator = viewOf(m_decimalSeparator);
        const QString difference = fromUtf8(formatOneDecimal(static_cast<float>(std::abs(gap)) / 10.0f, separator));
        text = QStringLiteral("Le %1, %2, est plus %3 de %4\u00A0mm que celui de %5, %6\u00A0: "
                              "%7\u00A0mm de diamètre contre %8\u00A0mm.")
                   .arg(fromUtf8(sideTyreName(RightColumn)), right.sizeText,
                       gap > 0 ? QStringLiteral("grand") : QStringLiteral("petit"), difference, leftSide, left.sizeText,
                       right.diameterText, left.diameterText);
    }
    return text
        + QStringLiteral(" Hauteur de flanc\u00A0: %1\u00A0mm à %2, %3\u00A0mm à %4.")
              .arg(left.sidewallText, leftSide, right.sidewallText, rightSide);
}

void TyrePicture::updateDescription()
{
    const QString text = description();
    setAccessibleDescription(text);
    setToolTip(text);
}

int TyrePicture::keyWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const SizeColumn c : {LeftColumn, RightColumn})
        widest = std::max({widest, metrics.horizontalAdvance(caption(c)), metrics.horizontalAdvance(dimensions(c))});
    return metrics.height() + widest; // swatch and gap, then the text
}

QSize TyrePicture::minimumSizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    return {keyWidth() + line, (columnCount * keyLines + 6) * line};
}

QSize TyrePicture::sizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    return {2 * keyWidth() + 2 * line, (columnCount * keyLines + 4) * line};
}

void TyrePicture::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

QStringList TyrePicture::keyTexts() const
{
    return {caption(LeftColumn), dimensions(LeftColumn), caption(RightColumn), dimensions(RightColumn)};
}

TyrePicture::Layout TyrePicture::layout() const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    Layout layout;
    layout.margin = metrics.height() / 2.0;
    const qreal margin = layout.margin;

    // The key beside the drawing when there is room, else under it.
    const qreal keyHeight = columnCount * keyLines * line;
    const qreal key = keyWidth();
    const QRectF inside = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const bool keyBeside = inside.width() >= key + margin + inside.height() * 1.5;
    layout.area = keyBeside ? inside.adjusted(0, 0, -key - margin, 0) : inside.adjusted(0, 0, 0, -keyHeight - margin);
    layout.keyAt = keyBeside ? QPointF(layout.area.right() + margin, layout.area.center().y() - keyHeight / 2)
                             : QPointF(layout.area.left(), layout.area.bottom() + margin);

    const TyrePlacement placed
        = placeTyres(layout.area, {m_tyres[LeftColumn].figures, m_tyres[RightColumn].figures}, m_overlaid, margin);
    layout.centres = placed.centres;
    layout.scale = placed.scale;
    return layout;
}

TyrePicture::Shape TyrePicture::shapeOf(SizeColumn column) const
{
    const Layout drawn = layout();
    const TyreFigures &figures = m_tyres[column].figures;
    return {drawn.centres[column], figures.diameter * drawn.scale / 2,
        static_cast<qreal>(figures.size.wheelSize) * millimetresPerInch * drawn.scale / 2};
}

void TyrePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TyreColours colours(palette());
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const Layout drawn = layout();
    const qreal margin = drawn.margin;

    // The key: a colour swatch, the caption and the dimensions of each tyre.
    QPointF keyAt = drawn.keyAt;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const qreal swatch = metrics.ascent() * 0.8;
        painter.fillRect(QRectF(keyAt.x(), keyAt.y() + (line - swatch) / 2, swatch, swatch), colours.accent[c]);
        painter.setPen(colours.text);
        const qreal textLeft = keyAt.x() + metrics.height();
        painter.drawText(QPointF(textLeft, keyAt.y() + metrics.ascent()), caption(c));
        painter.drawText(QPointF(textLeft, keyAt.y() + line + metrics.ascent()), dimensions(c));
        keyAt.ry() += keyLines * line;
    }
    drawTyres(
        painter, drawn.area, {m_tyres[LeftColumn].figures, m_tyres[RightColumn].figures}, m_overlaid, colours, margin);
}

} // namespace tyrecompare
