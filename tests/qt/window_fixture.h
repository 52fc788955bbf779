// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_prompts.h"
#include "ui/qt/main_window.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvanel::testing {

// The real window on the offscreen platform, its dialogs answered by a FakePrompts.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(prompts);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        // Deferred deletions and posted events of this test end here.
        QApplication::processEvents();
    }

    template <typename T> T *find(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *field(const char *name) const { return find<QLineEdit>(name); }
    QRadioButton *option(const char *name) const { return find<QRadioButton>(name); }
    QListWidget *list(const char *name) const { return find<QListWidget>(name); }
    QMenu *popup() const { return find<QMenu>("mnuEditRC"); }
    EditorState &state() { return window->editor().state(); }

    static QWidget *focused() { return QApplication::focusWidget(); }

    // Makes the window the active one, as the user's click on its frame does.
    static void activate(QWidget *which)
    {
        which->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(which));
    }

    // Gives the field the keyboard focus the way the user's Tab does, which selects its text;
    // a field that has the focus already is left and entered again.
    void tabInto(QLineEdit *edit)
    {
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            if (focused() == edit)
                return;
        }
        FAIL() << "Tab never reaches " << edit->objectName().toStdString();
    }

    // Replaces a field's text by typing, as a user who selects it all first.
    void retype(const char *name, const char *keys)
    {
        QLineEdit *edit = field(name);
        tabInto(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, keys);
    }

    // Types the left post X and presses Enter in that field; returns the new entry line.
    QString plotAt(int x)
    {
        retype("X1val", std::to_string(x).c_str());
        QTest::keyClick(field("X1val"), Qt::Key_Return);
        QListWidget *target = option("optRace")->isChecked() ? list("lstRace") : list("lstOther");
        return target->count() ? target->item(target->count() - 1)->text() : QString();
    }

    static std::vector<QString> rows(const QAbstractItemView *widget)
    {
        std::vector<QString> texts;
        const QAbstractItemModel &model = *widget->model();
        for (int i = 0; i < model.rowCount(); ++i)
            texts.push_back(model.index(i, 0).data().toString());
        return texts;
    }

    // The rows the widget shows selected; the list's current row does not count.
    static std::vector<int> selectedRows(const QAbstractItemView *widget)
    {
        std::vector<int> selected;
        for (const QModelIndex &index : widget->selectionModel()->selectedRows())
            selected.push_back(index.row());
        return selected;
    }

    void clickRow(QAbstractItemView *widget, int row)
    {
        const QRect box = widget->visualRect(widget->model()->index(row, 0));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, box.center());
    }

    void rightClickRow(QListWidget *widget, int row)
    {
        const QRect box = widget->visualItemRect(widget->item(row));
        QTest::mouseClick(widget->viewport(), Qt::RightButton, {}, box.center());
    }

    // Opens the popup over a row with a right click and chooses an entry by its access key.
    void choose(QListWidget *widget, int row, Qt::Key accessKey)
    {
        rightClickRow(widget, row);
        QMenu *menu = popup();
        ASSERT_TRUE(menu->isVisible()) << "no popup over " << widget->objectName().toStdString();
        QTest::keyClick(menu, accessKey);
        EXPECT_FALSE(menu->isVisible());
    }

    QColor pixel(int x, int y) const { return window->grab().toImage().pixelColor(x, y); }

    FakePrompts prompts;
    std::unique_ptr<MainWindow> window;
};

// The real window and its track map, opened as the user opens it: at the start, after what
// the fixture does in the main window first, or later with openTrackMap().
class TrackMapTest : public WindowTest
{
protected:
    enum class Open { AtStart, Later };
    explicit TrackMapTest(Open open = Open::AtStart)
        : m_open(open)
    { }

    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(beforeMap());
        if (m_open == Open::AtStart) {
            ASSERT_NO_FATAL_FAILURE(openTrackMap());
            ASSERT_NO_FATAL_FAILURE(afterMap());
        }
    }
    virtual void beforeMap() { }
    virtual void afterMap() { }

    // Ctrl+M in the window that has the focus, until the map is shown.
    void openTrackMap()
    {
        QTest::keyClick(focused(), Qt::Key_M, Qt::ControlModifier);
        map = window->trackMap();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
        canvas = &map->canvas();
    }

    MapWindow *map = nullptr;
    MapCanvas *canvas = nullptr;

private:
    Open m_open;
};

} // namespace orvanel::testing
