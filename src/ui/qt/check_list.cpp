// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_list.h"

#include "latin1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace orvanel {

namespace {

// What an item of a list widget allows unless told otherwise.
constexpr Qt::ItemFlags choosableFlags
    = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;

// One row of the list for a screen reader: its text, where it is and whether it is chosen, as
// the rows of Qt's own list read.
class RowInterface final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    RowInterface(CheckList *view, int row)
        : m_view(view)
        , m_row(row)
    { }

    bool isValid() const override { return m_view && m_row < m_view->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return index().data(Qt::DisplayRole).toString();
        case QAccessible::Description:
            return index().data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect shown = m_view->visualRect(index());
        return shown.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        QRect global = m_view->rect();
        global.translate(m_view->mapToGlobal(QPoint(0, 0)));
        if (!global.intersects(rect()))
            st.invisible = true;
        const QModelIndex at = index();
        if (m_view->selectionModel()->isSelected(at))
            st.selected = true;
        if (m_view->selectionModel()->currentIndex() == at)
            st.focused = true;
        if (at.flags() & Qt::ItemIsSelectable) {
            st.selectable = true;
            st.focusable = true;
        }
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return { toggleAction() }; }
    void doAction(const QString &name) override
    {
        if (name != toggleAction() || !isValid())
            return;
        // Selecting a row marks it as a click would, without choosing its gate; a single
        // selection is never emptied this way.
        const QModelIndex at = index();
        if (!m_view->selectionModel()->isSelected(at))
            m_view->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QModelIndex index() const { return m_view->model()->index(m_row, 0); }

    QPointer<CheckList> m_view;
    int m_row;
};

// The list for a screen reader: named as the widget is, with one child a row, and the scroll
// bars left out as Qt's own list leaves them.
class ListInterface final : public QAccessibleWidget
{
public:
    explicit ListInterface(CheckList *view)
        : QAccessibleWidget(view, QAccessible::List)
    { }

    ~ListInterface() override
    {
        for (const QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list() ? list()->count() : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (!list() || index < 0 || index >= list()->count())
            return nullptr;
        if (const auto kept = m_rows.constFind(index); kept != m_rows.constEnd())
            return QAccessible::accessibleInterface(*kept);
        auto *row = new RowInterface(list(), index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto kept = m_rows.constBegin(); kept != m_rows.constEnd(); ++kept) {
            if (QAccessible::accessibleInterface(kept.value()) == child)
                return kept.key() < childCount() ? kept.key() : -1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!list())
            return nullptr;
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(at);
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        if (!list())
            return nullptr;
        const QModelIndex current = list()->currentIndex();
        return current.isValid() ? child(current.row()) : nullptr;
    }

private:
    CheckList *list() const { return static_cast<CheckList *>(widget()); }

    // The rows asked for, by row: a row's interface reads the row now at its place.
    mutable QHash<int, QAccessible::Id> m_rows;
};

QAccessibleInterface *checkListInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("orvanel::CheckList") && object && object->isWidgetType())
        return new ListInterface(static_cast<CheckList *>(object));
    return nullptr;
}

void sendAccessible(CheckList *list, QAccessible::Event kind, int row)
{
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessibleEvent event(list, kind);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

CheckRows::CheckRows(QObject *parent)
    : QAbstractListModel(parent)
{ }

CheckRows::Row CheckRows::shown(const RouteCheck::Row &row)
{
    return { toQString(row.text), toQString(row.tip()), row.choosable() };
}

void CheckRows::follow(const RouteCheck &check)
{
    const std::vector<RouteCheck::Row> &rows = check.rows();
    int at = 0;
    for (const EditRun &run : check.runs()) {
        const auto count = static_cast<int>(run.count);
        switch (run.kind) {
        case EditRun::Kind::Keep:
            break;
        case EditRun::Kind::Replace:
            for (int i = at; i < at + count; ++i) {
                m_rows[i] = shown(rows[static_cast<std::size_t>(i)]);
                // Row by row, so that the view repaints only those rows.
                const QModelIndex changed = index(i, 0);
                Q_EMIT dataChanged(changed, changed);
            }
            break;
        case EditRun::Kind::Remove: {
            beginRemoveRows({}, at, at + count - 1);
            m_rows.remove(at, count);
            endRemoveRows();
            continue;
        }
        case EditRun::Kind::Insert: {
            beginInsertRows({}, at, at + count - 1);
            m_rows.insert(at, count, Row {});
            for (int i = at; i < at + count; ++i)
                m_rows[i] = shown(rows[static_cast<std::size_t>(i)]);
            endInsertRows();
            break;
        }
        }
        at += count;
    }
}

int CheckRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CheckRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.text;
    case Qt::ToolTipRole:
        return row.tip;
    default:
        return {};
    }
}

Qt::ItemFlags CheckRows::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::ItemIsDropEnabled;
    return m_rows[index.row()].choosable ? choosableFlags : Qt::ItemIsEnabled;
}

CheckList::CheckList(QWidget *parent)
    : QAbstractItemView(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(checkListInterface);
        return true;
    }();
    (void)installed;
    setSelectionMode(SingleSelection);
    setAttribute(Qt::WA_MacShowFocusRect);
    m_rows = new CheckRows(this);
    setModel(m_rows);
}

void CheckList::follow(const RouteCheck &check)
{
    m_following = true;
    m_rows->follow(check);
    m_following = false;
    updateRange();
}

int CheckList::count() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

void CheckList::setCurrentRow(int row)
{
    setCurrentIndex(model()->index(row, 0, rootIndex()));
}

int CheckList::rowHeight() const
{
    if (m_rowHeight < 0 && count() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first = model()->index(0, 0, rootIndex());
        m_rowHeight = std::max(0, itemDelegateForIndex(first)->sizeHint(option, first).height());
    }
    return count() > 0 ? m_rowHeight : 0;
}

void CheckList::setModel(QAbstractItemModel *model)
{
    QAbstractItemView::setModel(model);
    m_rowHeight = -1;
    if (model) {
        // The rows below the removed ones have been moved up already; only the range is left.
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
            if (!m_following)
                updateRange();
        });
    }
}

int CheckList::firstShown() const
{
    return verticalScrollBar()->value();
}

int CheckList::rowAt(int y) const
{
    const int height = rowHeight();
    if (height <= 0 || y < 0)
        return -1;
    const int row = firstShown() + y / height;
    return row < count() ? row : -1;
}

QRect CheckList::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    const int height = rowHeight();
    return { 0, (index.row() - firstShown()) * height, viewport()->width(), height };
}

QModelIndex CheckList::indexAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const int row = rowAt(point.y());
    return row < 0 ? QModelIndex() : model()->index(row, 0, rootIndex());
}

void CheckList::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect shown = visualRect(index);
    if (!shown.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(shown)) {
        viewport()->update(shown);
        return;
    }
    if (hint == EnsureVisible) {
        if (shown.top() < area.top())
            hint = PositionAtTop;
        else if (shown.bottom() > area.bottom())
            hint = PositionAtBottom;
        else
            return;
    }
    // The rows that fit whole above and with the row; at least the row itself.
    const int row = index.row();
    const int fit = std::max(1, std::min(row + 1, area.height() / shown.height()));
    switch (hint) {
    case PositionAtTop:
        verticalScrollBar()->setValue(row);
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(row - fit + 1);
        break;
    case PositionAtCenter:
        verticalScrollBar()->setValue(row - fit / 2);
        break;
    case EnsureVisible:
        break;
    }
}

QModelIndex CheckList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = count();
    const auto enabled = [this](int row) {
        return (model()->flags(model()->index(row, 0, rootIndex())) & Qt::ItemIsEnabled) != 0;
    };
    const auto at = [this](int row) { return model()->index(row, 0, rootIndex()); };
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        for (int row = 0; row < rows; ++row) {
            if (enabled(row))
                return at(row);
        }
        return {};
    }
    const int row = current.row();
    const int height = rowHeight();
    const int page = height > 0 ? viewport()->height() / height : 0;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        for (int up = row - 1; up >= 0; --up) {
            if (enabled(up))
                return at(up);
        }
        return current;
    case MoveDown:
    case MoveNext:
        for (int down = row + 1; down < rows; ++down) {
            if (enabled(down))
                return at(down);
        }
        return current;
    case MovePageUp:
        if (height >= viewport()->height())
            return moveCursor(MoveUp, modifiers);
        return at(std::max(0, row + 1 - page));
    case MovePageDown:
        if (height >= viewport()->height())
            return moveCursor(MoveDown, modifiers);
        return at(std::min(rows - 1, row + page - 1));
    case MoveHome:
        return at(0);
    case MoveEnd:
        return at(rows - 1);
    case MoveLeft:
    case MoveRight:
        return current;
    }
    return current;
}

int CheckList::horizontalOffset() const
{
    return 0;
}

int CheckList::verticalOffset() const
{
    return firstShown() * rowHeight();
}

bool CheckList::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void CheckList::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    QItemSelection selection;
    const QRect box = rect.normalized();
    const QModelIndex first = indexAt(QPoint(0, box.top()));
    const QModelIndex last = indexAt(QPoint(0, box.bottom()));
    const auto usable = [this](const QModelIndex &index) {
        return index.isValid() && (model()->flags(index) & Qt::ItemIsEnabled);
    };
    if (box.width() == 1 && box.height() == 1) {
        if (usable(first))
            selection.select(first, first);
    } else if (usable(first) && usable(last)) {
        selection.select(first, last);
    }
    selectionModel()->select(selection, command);
}

QRegion CheckList::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const QRect shown(visualRect(range.topLeft()).topLeft(),
            visualRect(model()->index(range.bottom(), 0, rootIndex())).bottomRight());
        if (area.intersects(shown))
            region += shown;
    }
    return region;
}

void CheckList::initViewItemOption(QStyleOptionViewItem *option) const
{
    // As a list view in its list mode sets it up.
    QAbstractItemView::initViewItemOption(option);
    if (!iconSize().isValid()) {
        const int side = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
        option->decorationSize = QSize(side, side);
    }
    option->showDecorationSelected
        = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option->decorationPosition = QStyleOptionViewItem::Left;
}

void CheckList::updateRange()
{
    QScrollBar *bar = verticalScrollBar();
    const int rows = count();
    const int height = rowHeight();
    if (rows <= 0 || height <= 0 || geometry().isEmpty()) {
        bar->setRange(0, 0);
        return;
    }
    // One step a row; a page is the rows that fit whole, or as Qt's list has it when all fit,
    // one more than there are.
    const int page
        = rows * height <= viewport()->height() ? rows + 1 : viewport()->height() / height;
    bar->setSingleStep(1);
    bar->setPageStep(page);
    bar->setRange(0, std::max(0, rows - page));
}

void CheckList::updateGeometries()
{
    updateRange();
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void CheckList::scrollContentsBy(int, int dy)
{
    viewport()->scroll(0, dy * rowHeight());
}

void CheckList::shift(int y, int dy)
{
    const QRect area = viewport()->rect();
    if (y >= area.height())
        return;
    const QRect moved(0, y, area.width(), area.height() - y);
    viewport()->scroll(0, dy, moved);
}

void CheckList::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    if (count() == end - start + 1) {
        // The first rows: their height is measured anew.
        m_rowHeight = -1;
        viewport()->update();
    } else if (start < firstShown()) {
        viewport()->update();
    } else {
        // The rows from the first inserted one move down; the inserted rows come into view.
        shift((start - firstShown()) * rowHeight(), (end - start + 1) * rowHeight());
    }
    // Only the range: the rows have no editors to place, and none are fetched.
    if (!m_following)
        updateRange();
}

void CheckList::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent != rootIndex())
        return;
    if (start < firstShown()) {
        viewport()->update();
        return;
    }
    // The rows below the removed ones move up; those that come into view at the bottom are
    // painted.
    const int top = (start - firstShown()) * rowHeight();
    shift(top, -(end - start + 1) * rowHeight());
}

void CheckList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (current.isValid() && hasFocus())
        sendAccessible(this, QAccessible::Focus, current.row());
    QAbstractItemView::currentChanged(current, previous);
}

void CheckList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        if (const QModelIndex added = selected.indexes().value(0); added.isValid())
            sendAccessible(this, QAccessible::SelectionAdd, added.row());
        if (const QModelIndex removed = deselected.indexes().value(0); removed.isValid())
            sendAccessible(this, QAccessible::SelectionRemove, removed.row());
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

void CheckList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_rowHeight = -1;
    QAbstractItemView::changeEvent(event);
}

bool CheckList::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hover = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void CheckList::paintEvent(QPaintEvent *event)
{
    // Only the rows under the area to paint, each drawn as Qt's list view draws its items.
    const int height = rowHeight();
    if (height <= 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int first = std::max(0, firstShown() + area.top() / height);
    const int last = std::min(count() - 1, firstShown() + area.bottom() / height);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QAbstractItemView::State viewState = this->state();
    const int width = viewport()->width();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = QRect(0, (row - firstShown()) * height, width, height);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (viewState == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        option.features.setFlag(QStyleOptionViewItem::Alternate, false);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

} // namespace orvanel
