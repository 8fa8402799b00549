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

// A read-out label: its name says what the number is, its text is the number.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadoutAccessible(ReadoutLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return label()->text();
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // Read-only text: no selection, no cursor to move.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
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

} // namespace tyrecompare
