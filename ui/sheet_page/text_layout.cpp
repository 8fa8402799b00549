// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_layout.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <numeric>

namespace tyrecompare {

PageFace::PageFace(const QFont &face, const QPaintDevice &on)
    : font(face)
    , metrics(font, &on)
    , device(&on)
{ }

QString frenchSpacesHeld(QString text, QChar held)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool beforeMark = i + 1 < text.size() && QStringView(u"»:;?!").contains(text[i + 1]);
        const bool afterQuote = i > 0 && text[i - 1] == u'«';
        if (text[i] == u' ' && (beforeMark || afterQuote))
            text[i] = held;
    }
    return text;
}

TextLines::TextLines(const QString &text, const PageFace &face, const QColor &c, qreal width)
    : layout(std::make_shared<QTextLayout>(frenchSpacesHeld(text), face.font, face.device))
    , colour(c)
    , lineHeight(face.metrics.height())
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lineHeight * static_cast<qreal>(advances.size())));
        advances.push_back(line.naturalTextWidth());
    }
    layout->endLayout();
}

qreal TextLines::widest() const
{
    return advances.empty() ? 0 : *std::max_element(advances.begin(), advances.end());
}

void TextLines::draw(QPainter &painter, const QRectF &box, Qt::Alignment alignment) const
{
    painter.setPen(colour);
    for (int i = 0; i < layout->lineCount(); ++i) {
        const qreal advance = advances[static_cast<std::size_t>(i)];
        qreal x = box.left();
        if (alignment.testFlag(Qt::AlignRight))
            x = box.right() - advance;
        else if (alignment.testFlag(Qt::AlignHCenter))
            x = box.center().x() - advance / 2;
        layout->lineAt(i).draw(&painter, QPointF(x, box.top()));
    }
}

qreal naturalWidth(const QString &text, const PageFace &face, qreal slack)
{
    return TextLines(text, face, QColor(), std::numeric_limits<qreal>::max() / 4).widest() + slack;
}

qreal widestWord(const QString &text, const PageFace &face, qreal slack)
{
    qreal widest = 0;
    // The words as the lines hold them: "« Jantes »" is one.
    for (const QString &word : frenchSpacesHeld(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, face.metrics.horizontalAdvance(word));
    return widest + slack;
}

std::vector<qreal> columnWidths(const std::vector<ColumnRoom> &columns, qreal available)
{
    std::vector<qreal> widths;
    for (const ColumnRoom &column : columns)
        widths.push_back(column.least);
    const qreal least = std::accumulate(widths.begin(), widths.end(), qreal(0));
    if (least >= available) {
        for (qreal &width : widths)
            width = least > 0 ? width * std::max<qreal>(0, available) / least : 0;
        return widths;
    }
    qreal spare = available - least;
    const auto grow = [&](auto &&takes, auto &&upTo) {
        for (;;) {
            std::vector<std::size_t> lacking;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (takes(c) && upTo(c) > widths[c])
                    lacking.push_back(c);
            }
            // What is left after a round is the rounding of the shares.
            if (lacking.empty() || spare <= 1e-6)
                return;
            const qreal share = spare / static_cast<qreal>(lacking.size());
            for (const std::size_t c : lacking) {
                const qreal more = std::min(share, upTo(c) - widths[c]);
                widths[c] += more;
                spare -= more;
            }
        }
    };
    const auto wraps = [&](std::size_t c) { return columns[c].wraps; };
    const auto any = [](std::size_t) { return true; };
    const auto oneLine = [&](std::size_t c) { return columns[c].wanted; };
    grow(wraps, oneLine);
    grow(any, oneLine);
    const bool anyWraps = std::any_of(columns.begin(), columns.end(), [](const ColumnRoom &c) { return c.wraps; });
    std::vector<std::size_t> takers;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!anyWraps || columns[c].wraps)
            takers.push_back(c);
    }
    for (const std::size_t c : takers)
        widths[c] += spare / static_cast<qreal>(takers.size());
    return widths;
}

} // namespace tyrecompare
