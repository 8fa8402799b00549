// SPDX-License-Identifier: GPL-3.0-or-later
#include "example_field.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tyrecompare {

ExampleField::ExampleField(const QString &example, QWidget *parent)
    : QLineEdit(parent)
    , m_hints(hintsFor(example))
{
    showFittingHint();
}

QStringList ExampleField::hintsFor(const QString &example)
{
    if (example.isEmpty())
        return {};
    QStringList hints{QStringLiteral("ex. ") + example, example};
    if (const qsizetype comma = example.indexOf(QStringLiteral(", ")); comma > 0)
        hints << example.left(comma);
    return hints;
}

int ExampleField::hintChrome() const
{
    // As QLineEdit places its text: in the style's contents, less the text
    // margins and two pixels either side.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    constexpr int probe = 1000;
    panel.rect.setWidth(probe);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QMargins margins = textMargins();
    constexpr int textMargin = 2;
    return probe - (contents.width() - margins.left() - margins.right() - 2 * textMargin);
}

QSize ExampleField::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    // The example is what the field holds: as wide as its whole hint.
    if (!m_hints.isEmpty())
        size.setWidth(
            std::max(minimumSizeHint().width(), fontMetrics().horizontalAdvance(m_hints.front()) + hintChrome()));
    return size;
}

QSize ExampleField::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    if (!m_hints.isEmpty())
        size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance(m_hints.back()) + hintChrome()));
    return size;
}

void ExampleField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    showFittingHint();
}

void ExampleField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        showFittingHint();
    }
}

void ExampleField::showFittingHint()
{
    if (m_hints.isEmpty())
        return;
    const int room = width() - hintChrome();
    const auto fits = std::find_if(m_hints.cbegin(), m_hints.cend(),
        [this, room](const QString &hint) { return fontMetrics().horizontalAdvance(hint) <= room; });
    const QString &shown = fits == m_hints.cend() ? m_hints.back() : *fits;
    if (placeholderText() != shown)
        setPlaceholderText(shown);
}

} // namespace tyrecompare
