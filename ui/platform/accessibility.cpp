// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "line_control.h"
#include "readout_label.h"
#include "vertical_scroll_bar.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeySequence>
#include <QStyle>

namespace tyrecompare {

namespace {

// A size selector reads as a spin button whose value is the chosen size.
class SelectorAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SelectorAccessible(VerticalScrollBar *bar)
        : QAccessibleWidget(bar, QAccessible::SpinBox)
    { }

    VerticalScrollBar *bar() const { return static_cast<VerticalScrollBar *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return bar()->presentedText(bar()->position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->presentedNumber(bar()->position()); }
    QVariant maximumValue() const override { return bar()->largestPresented(); }
    QVariant minimumValue() const override { return bar()->smallestPresented(); }
    QVariant minimumStepSize() const override { return {}; } // the steps are irregular

    // Chooses the entry nearest to the requested size.
    void setCurrentValue(const QVariant &value) override
    {
        bar()->setPosition(bar()->positionPresenting(value.toDouble()));
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames()
            << QAccessibleActionInterface::increaseAction() << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString &name) override
    {
        if (name == QAccessibleActionInterface::increaseAction())
            bar()->stepTowardsLarger();
        else if (name == QAccessibleActionInterface::decreaseAction())
            bar()->stepTowardsSmaller();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == QAccessibleActionInterface::increaseAction())
            return {QKeySequence(bar()->keyTowardsLarger()).toString()};
        if (name == QAccessibleActionInterface::decreaseAction())
            return {QKeySequence(bar()->keyTowardsSmaller()).toString()};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// Read-only text for assistive technology: no selection, no cursor to move.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    TextAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    { }

    virtual QString content() const = 0;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return content();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return content();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }
    // Where a character is drawn; unknown unless a subclass knows it.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A read-out label: its name says what the number is, its text is the number.
class ReadoutAccessible : public TextAccessible
{
public:
    explicit ReadoutAccessible(ReadoutLabel *label)
        : TextAccessible(label, QAccessible::StaticText)
    { }

    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    QString content() const override { return label()->text(); }

    QRect characterRect(int offset) const override
    {
        const QString text = label()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const QRect drawn = QStyle::alignedRect(label()->layoutDirection(), label()->alignment(),
            QSize(metrics.horizontalAdvance(text), metrics.height()), label()->contentsRect());
        const int left = drawn.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, drawn.top(), metrics.horizontalAdvance(text.at(offset)), drawn.height());
        return QRect(label()->mapToGlobal(local.topLeft()), local.size());
    }
};

// A page the widget paints itself, read as a document of lines.
class DocumentAccessible : public TextAccessible
{
public:
    DocumentAccessible(QWidget *widget, const AccessibleDocument *document)
        : TextAccessible(widget, QAccessible::Document)
        , m_document(document)
    { }

    QString content() const override { return m_document->documentText(); }

private:
    const AccessibleDocument *m_document;
};

constexpr const char *roleProperty = "tyrecompare.accessibleRole";

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<VerticalScrollBar *>(object))
        return new SelectorAccessible(bar);
    if (auto *label = qobject_cast<ReadoutLabel *>(object))
        return new ReadoutAccessible(label);
    if (auto *line = qobject_cast<LineControl *>(object))
        return new QAccessibleWidget(line, QAccessible::Separator);
    // A plain QWidget would otherwise read as a mere filler; Qt's own
    // widgets, the popup menu above all, carry no mark and keep their own
    // interfaces.
    auto *widget = qobject_cast<QWidget *>(object);
    if (const auto *document = dynamic_cast<const AccessibleDocument *>(widget))
        return new DocumentAccessible(widget, document);
    if (widget) {
        const QVariant role = widget->property(roleProperty);
        if (role.isValid())
            return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    installAccessibility();
    widget->setProperty(roleProperty, static_cast<int>(role));
}

void announceTextChange(QWidget *widget, const QString &before, const QString &after)
{
    if (QAccessible::isActive() && before != after) {
        QAccessibleTextUpdateEvent event(widget, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tyrecompare
