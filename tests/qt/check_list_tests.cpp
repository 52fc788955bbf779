// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"
#include "ui/map_editor.h"
#include "ui/qt/check_list.h"
#include "ui/qt/kept_row_delegate.h"
#include "ui/qt/route_panel.h"
#include "ui/qt/steady_scroll_bar.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanel {
namespace {

// The gate with its middle at (x, 100), facing +X or, turned, away from the route.
std::string gate(double x, bool turned, const char *label)
{
    const double a = (turned ? 180.0 : 0.0) * std::numbers::pi / 180;
    const double dx = 2 * std::sin(a);
    const double dy = 2 * std::cos(a);
    return formatPattern(x - dx, "000.000") + ' ' + formatPattern(100 - dy, "000.000") + "  "
        + formatPattern(x + dx, "000.000") + ' ' + formatPattern(100 + dy, "000.000") + "  "
        + formatPattern(1, "00.00") + ' ' + label;
}

// A race of that many gates along +X from a start pole; those whose numbers are given face away,
// each a row.
std::vector<std::string> race(int gates, const std::vector<int> &turned)
{
    std::vector<std::string> entries;
    for (int i = 1; i <= gates; ++i)
        entries.push_back(
            gate(10 + 2 * i, std::find(turned.begin(), turned.end(), i) != turned.end(),
                i == 1 ? "BANNERS STRPOLE" : "BANNER3 CHKPOLE"));
    return entries;
}

std::vector<int> every(int first, int last, int step)
{
    std::vector<int> numbers;
    for (int i = first; i <= last; i += step)
        numbers.push_back(i);
    return numbers;
}

std::vector<int> operator+(std::vector<int> numbers, const std::vector<int> &more)
{
    numbers.insert(numbers.end(), more.begin(), more.end());
    return numbers;
}

// The route panel beside Qt's own list as the panel had it, laid over the panel's list: the same
// rows, selection, current row and first row shown, to compare what each shows and does.
class CheckListTest : public testing::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        setRace(race(3, {}));
        panel = std::make_unique<RoutePanel>(window->mapEditor().routeCheck());
        panel->resize(420, 520);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        qt = new QListWidget(panel.get());
        qt->setSelectionMode(QAbstractItemView::SingleSelection);
        qt->setUniformItemSizes(true);
        qt->setItemDelegate(new KeptRowDelegate(KeptRowDelegate::Width::View, qt));
        qt->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, qt));
        qt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        qt->setGeometry(list().geometry());
        qt->hide();
    }

    void TearDown() override
    {
        panel.reset();
        WindowTest::TearDown();
    }

    CheckList &list() const { return panel->check(); }

    void setRace(std::vector<std::string> entries)
    {
        state().RaceCount = static_cast<std::int16_t>(entries.size());
        state().lstRace.assign(std::move(entries));
        chkPrnt(state());
        QApplication::processEvents();
    }

    // Qt's list made to hold the panel's rows as they are now, as a list built anew would.
    void mirror()
    {
        qt->clear();
        const QAbstractItemModel &rows = *list().model();
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QModelIndex row = rows.index(i, 0);
            auto *item = new QListWidgetItem(row.data().toString(), qt);
            item->setToolTip(row.data(Qt::ToolTipRole).toString());
            if (!(row.flags() & Qt::ItemIsSelectable))
                item->setFlags(Qt::ItemIsEnabled);
        }
        qt->setGeometry(list().geometry());
        qt->doItemsLayout();
        QApplication::processEvents();
        if (list().currentIndex().isValid())
            qt->selectionModel()->setCurrentIndex(
                qt->model()->index(list().currentIndex().row(), 0), QItemSelectionModel::NoUpdate);
        for (const QModelIndex &selected : list().selectionModel()->selectedIndexes())
            qt->selectionModel()->select(
                qt->model()->index(selected.row(), 0), QItemSelectionModel::Select);
        // Last, as making a row current scrolls to it.
        qt->verticalScrollBar()->setValue(list().verticalScrollBar()->value());
    }

    // What the screen shows of the list's place in the panel, from the window's backing store,
    // so that rows moved on the screen rather than painted again count as they look.
    QImage shown() const
    {
        QApplication::processEvents();
        const QRect place = list().geometry();
        return panel->screen()
            ->grabWindow(panel->winId(), place.x(), place.y(), place.width(), place.height())
            .toImage();
    }

    // The panel's list as it is on the screen now, then Qt's list laid over it.
    void expectSameAsQt(const char *what, bool focusEach = false)
    {
        SCOPED_TRACE(what);
        if (focusEach)
            list().setFocus();
        else
            list().clearFocus();
        const QImage ours = shown();
        qt->show();
        qt->raise();
        mirror();
        if (focusEach)
            qt->setFocus();
        const QImage theirs = shown();
        qt->hide();
        if (focusEach)
            list().setFocus();
        QApplication::processEvents();
        ASSERT_EQ(list().count(), qt->count());
        EXPECT_EQ(list().verticalScrollBar()->maximum(), qt->verticalScrollBar()->maximum());
        EXPECT_EQ(list().verticalScrollBar()->pageStep(), qt->verticalScrollBar()->pageStep());
        EXPECT_EQ(list().verticalScrollBar()->value(), qt->verticalScrollBar()->value());
        EXPECT_FALSE(ours.isNull());
        EXPECT_TRUE(ours == theirs) << "the lists differ";
    }

    std::unique_ptr<RoutePanel> panel;
    QListWidget *qt = nullptr;
};

TEST_F(CheckListTest, RowsInsertedRemovedAndChangedShowAsInQtsList)
{
    // More rows than fit, the view scrolled down, then edits above, in and below the rows shown.
    setRace(race(120, every(2, 120, 2)));
    ASSERT_GT(list().count(), 50);
    expectSameAsQt("at first");
    list().verticalScrollBar()->setValue(10);
    expectSameAsQt("scrolled");
    // A row a gate turned: gates 22 to 54 are in view.
    const std::vector<int> base = every(2, 120, 2);
    const auto without = [](std::vector<int> numbers, const std::vector<int> &gone) {
        std::erase_if(numbers, [&](int n) { return std::ranges::find(gone, n) != gone.end(); });
        return numbers;
    };
    struct Case
    {
        const char *what;
        std::vector<int> turned;
    };
    const Case cases[] = {
        { "a row more in view", base + std::vector<int> { 31 } },
        { "two rows fewer in view", without(base, { 30, 40 }) },
        { "rows more in view and below it", base + std::vector<int> { 33, 35, 101 } },
        { "a row changed in view", without(base, { 44 }) + std::vector<int> { 45 } },
        { "rows fewer above the view", without(base, { 4, 6 }) },
        { "rows more above the view", base + std::vector<int> { 3, 5 } },
        { "rows fewer below the view", every(2, 90, 2) },
        { "rows fewer in and below the view", every(2, 40, 2) },
        { "back to many", every(1, 120, 1) },
    };
    for (const Case &c : cases) {
        setRace(race(120, c.turned));
        expectSameAsQt(c.what);
    }
    // At the top, at the end, and rows fewer than the view shows from its first row on.
    list().verticalScrollBar()->setValue(0);
    setRace(race(120, without(every(1, 120, 1), { 1 })));
    setRace(race(120, every(1, 120, 1)));
    expectSameAsQt("inserted at the top");
    list().verticalScrollBar()->setValue(list().verticalScrollBar()->maximum());
    setRace(race(120, every(1, 110, 1)));
    expectSameAsQt("fewer at the end");
    setRace(race(120, every(1, 120, 1)));
    expectSameAsQt("more at the end");
    // A taller panel shows more rows, and the first row shown moves up when the last fits.
    panel->resize(420, 900);
    expectSameAsQt("taller");
    setRace(race(3, {}));
    expectSameAsQt("no findings");
}

TEST_F(CheckListTest, SelectionAndFocusShowAsInQtsList)
{
    setRace(race(60, every(1, 60, 2)));
    activate(panel.get());
    list().verticalScrollBar()->setValue(4);
    clickRow(&list(), 6);
    expectSameAsQt("a row clicked", true);
    QTest::keyClick(&list(), Qt::Key_Down);
    expectSameAsQt("the current row moved", true);
    // The selected row moves with the rows above it.
    setRace(race(60, every(1, 60, 2) + std::vector<int> { 2 }));
    expectSameAsQt("after an edit", true);
}

TEST_F(CheckListTest, KeysMoveTheCurrentRowAndScrollAsInQtsList)
{
    setRace(race(100, every(1, 100, 2)));
    activate(panel.get());
    qt->show();
    mirror();
    const Qt::Key keys[] = { Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up,
        Qt::Key_End, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown,
        Qt::Key_Down, Qt::Key_End, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp,
        Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Up, Qt::Key_Home };
    qt->setCurrentRow(3);
    list().setCurrentRow(3);
    for (const Qt::Key key : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        QTest::keyClick(qt, key);
        QTest::keyClick(&list(), key);
        EXPECT_EQ(list().currentIndex().row(), qt->currentRow());
        EXPECT_EQ(list().verticalScrollBar()->value(), qt->verticalScrollBar()->value());
        EXPECT_EQ(rows(&list())[static_cast<std::size_t>(list().currentIndex().row())],
            qt->currentItem()->text());
        EXPECT_EQ(selectedRows(&list()), selectedRows(qt));
    }
    // The wheel scrolls both by the same rows.
    for (const int delta : { -120, -240, 120, -600 }) {
        SCOPED_TRACE(delta);
        for (QAbstractItemView *view :
            { static_cast<QAbstractItemView *>(&list()), static_cast<QAbstractItemView *>(qt) }) {
            const QPointF at(20, 20);
            QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, QPoint(0, delta),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
        }
        EXPECT_EQ(list().verticalScrollBar()->value(), qt->verticalScrollBar()->value());
    }
}

TEST_F(CheckListTest, HoveringARowShowsItsTip)
{
    setRace(race(10, { 3, 7 }));
    activate(panel.get());
    const QRect row = list().visualRect(list().model()->index(1, 0));
    QHelpEvent help(QEvent::ToolTip, row.center(), list().viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(list().viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), list().model()->index(1, 0).data(Qt::ToolTipRole).toString());
    EXPECT_FALSE(QToolTip::text().isEmpty());
    QToolTip::hideText();
}

TEST_F(CheckListTest, AScreenReaderReadsTheListAndItsRowsAsQtsList)
{
    setRace(race(40, every(1, 40, 3)));
    clickRow(&list(), 2);
    qt->show();
    mirror();
    QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(&list());
    QAccessibleInterface *theirs = QAccessible::queryAccessibleInterface(qt);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(ours->role(), theirs->role());
    EXPECT_EQ(ours->role(), QAccessible::List);
    EXPECT_EQ(ours->text(QAccessible::Name), "Check");
    ASSERT_EQ(ours->childCount(), list().count());
    ASSERT_EQ(ours->childCount(), theirs->childCount());
    for (int i = 0; i < ours->childCount(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface *row = ours->child(i);
        QAccessibleInterface *theirRow = theirs->child(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), theirRow->role());
        EXPECT_EQ(row->text(QAccessible::Name), theirRow->text(QAccessible::Name));
        EXPECT_EQ(row->text(QAccessible::Name), rows(&list())[static_cast<std::size_t>(i)]);
        EXPECT_EQ(row->state().selected, theirRow->state().selected);
        EXPECT_EQ(row->state().selectable, theirRow->state().selectable);
        EXPECT_EQ(row->state().invisible, theirRow->state().invisible);
        EXPECT_EQ(row->rect().size(), theirRow->rect().size());
        EXPECT_EQ(ours->indexOfChild(row), i);
        EXPECT_EQ(row->parent(), ours);
    }
    EXPECT_TRUE(ours->child(2)->state().selected);
    // A row that goes reads as gone.
    setRace(race(3, {}));
    EXPECT_EQ(ours->childCount(), 1);
    EXPECT_EQ(ours->child(0)->text(QAccessible::Name), "No findings");
    EXPECT_FALSE(ours->child(0)->state().selectable);
    EXPECT_EQ(ours->child(1), nullptr);
}

} // namespace
} // namespace orvanel
