// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "line_control.h"
#include "readout_label.h"
#include "vertical_scroll_bar.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QStyle>

#include <functional>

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

// The interfaces a document's tables and their cells are read through,
// made when first asked for and registered, so that each keeps its
// identity while a screen reader walks them; their owner deletes them.
class OwnedChildren
{
public:
    ~OwnedChildren()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface *at(int index, const std::function<QAccessibleInterface *()> &make)
    {
        if (const auto found = m_ids.constFind(index); found != m_ids.cend())
            return QAccessible::accessibleInterface(*found);
        QAccessibleInterface *child = make();
        m_ids.insert(index, QAccessible::registerAccessibleInterface(child));
        return child;
    }

private:
    QHash<int, QAccessible::Id> m_ids;
};

// A part of a document that is no widget of its own: it reads what its
// document holds now, and is no longer valid once that is gone.
class DocumentPart : public QAccessibleInterface
{
public:
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

class TableAccessible;

// A cell of a table, or of its heading (row -1): said with its column's
// name, and its row's.
class CellAccessible : public DocumentPart, public QAccessibleTableCellInterface
{
public:
    CellAccessible(TableAccessible *table, int row, int column)
        : m_table(table)
        , m_row(row)
        , m_column(column)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isValid() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    TableAccessible *m_table;
    int m_row;
    int m_column;
};

// A table of the document, its heading's cells first among its children,
// then its rows' cells.
class TableAccessible : public DocumentPart, public QAccessibleTableInterface
{
public:
    TableAccessible(QAccessibleInterface *document, const AccessibleDocument *source, int index)
        : m_document(document)
        , m_source(source)
        , m_index(index)
    { }

    AccessibleTable data() const { return m_source->documentTables().value(m_index); }
    QAccessibleInterface *document() const { return m_document; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return nullptr;
    }

    bool isValid() const override { return m_index < m_source->documentTables().size(); }
    QAccessibleInterface *parent() const override { return m_document; }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= (rowCount() + 1) * columns)
            return nullptr;
        return cell(index / columns - 1, index % columns);
    }
    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessibleTableCellInterface *found
            = child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        return found ? (found->rowIndex() + 1) * columnCount() + found->columnIndex() : -1;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? data().name : QString(); }
    QRect rect() const override
    {
        const QRect local = data().rect;
        const QRect page = m_document->rect();
        return local.isNull() ? page : local.translated(page.topLeft());
    }
    QAccessible::Role role() const override { return QAccessible::Table; }

    // A cell, or the heading's with row -1.
    QAccessibleInterface *cell(int row, int column) const
    {
        return m_cells.at((row + 1) * 1000 + column,
            [this, row, column] { return new CellAccessible(const_cast<TableAccessible *>(this), row, column); });
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount() ? cell(row, column) : nullptr;
    }
    QString columnDescription(int column) const override { return data().heading.value(column); }
    QString rowDescription(int row) const override { return data().rows.value(row).value(0); }
    int columnCount() const override { return static_cast<int>(data().heading.size()); }
    int rowCount() const override { return static_cast<int>(data().rows.size()); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    QAccessibleInterface *m_document;
    const AccessibleDocument *m_source;
    int m_index;
    mutable OwnedChildren m_cells;
};

bool CellAccessible::isValid() const
{
    const AccessibleTable table = m_table->data();
    return m_column < table.heading.size() && m_row < table.rows.size();
}

QAccessibleInterface *CellAccessible::parent() const
{
    return m_table;
}

QAccessibleInterface *CellAccessible::table() const
{
    return m_table;
}

QString CellAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return {};
    const AccessibleTable table = m_table->data();
    return m_row < 0 ? table.heading.value(m_column) : table.rows.value(m_row).value(m_column);
}

QRect CellAccessible::rect() const
{
    return m_table->rect();
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    if (m_row < 0)
        return {};
    return {m_table->cell(-1, m_column)};
}

QList<QAccessibleInterface *> CellAccessible::rowHeaderCells() const
{
    if (m_row < 0 || m_column == 0)
        return {};
    return {m_table->cell(m_row, 0)};
}

// A page the widget paints itself, read as a document of lines, with its
// tables as its children.
class DocumentAccessible : public TextAccessible
{
public:
    DocumentAccessible(QWidget *widget, const AccessibleDocument *document)
        : TextAccessible(widget, QAccessible::Document)
        , m_document(document)
    { }

    QString content() const override { return m_document->documentText(); }

    int childCount() const override { return static_cast<int>(m_document->documentTables().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return m_tables.at(index,
            [this, index] { return new TableAccessible(const_cast<DocumentAccessible *>(this), m_document, index); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }

private:
    const AccessibleDocument *m_document;
    mutable OwnedChildren m_tables;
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
