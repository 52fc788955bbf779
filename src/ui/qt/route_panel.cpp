// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_panel.h"

#include "core/edit_script.h"
#include "kept_rows.h"
#include "latin1.h"
#include "profile_view.h"
#include "steady_scroll_bar.h"
#include "ui/editor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <iterator>

namespace orvanel {

RoutePanel::RoutePanel(Editor &editor, RouteModel &model, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_model(model)
{
    setObjectName("routePanel");
    setAccessibleName(QStringLiteral("Route"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *checkLabel = new QLabel(QStringLiteral("Check"), this);
    checkLabel->setObjectName("routeCheckLabel");
    checkLabel->setAccessibleName(QStringLiteral("Check"));
    m_check = new QListWidget(this);
    m_check->setObjectName("routeCheck");
    m_check->setAccessibleName(QStringLiteral("Check"));
    m_check->setAccessibleDescription(QStringLiteral("The findings of the route, one a row"));
    m_check->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line a row: laying out only the first row keeps a rebuild of hundreds of rows cheap.
    m_check->setUniformItemSizes(true);
    m_check->setItemDelegate(new KeptRowDelegate(KeptRowDelegate::Width::View, m_check));
    m_check->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, m_check));
    m_check->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    checkLabel->setBuddy(m_check);
    auto *profileLabel = new QLabel(QStringLiteral("Profile"), this);
    profileLabel->setObjectName("routeProfileLabel");
    profileLabel->setAccessibleName(QStringLiteral("Profile"));
    m_profile = new ProfileView(model, this);
    profileLabel->setBuddy(m_profile);
    layout->addWidget(checkLabel);
    layout->addWidget(m_check, 1);
    layout->addWidget(profileLabel);
    layout->addWidget(m_profile, 1);

    // A click, or Enter on the current row, chooses it.
    connect(m_check, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { chooseRow(m_check->row(item)); });
    connect(m_check, &QListWidget::itemActivated, this,
        [this](QListWidgetItem *item) { chooseRow(m_check->row(item)); });
    connect(m_profile, &ProfileView::gateClicked, this, [this](int index) {
        chooseGate({ MapList::Race, index });
    });
    m_subscription = m_model.changed.connect([this] { modelChanged(); });
}

void RoutePanel::modelChanged()
{
    m_stale = true;
    // One refresh for all the changes of one user action, and none while hidden.
    if (!isVisible() || m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            if (m_stale && isVisible())
                refresh();
        },
        Qt::QueuedConnection);
}

void RoutePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void RoutePanel::keyPressEvent(QKeyEvent *event)
{
    // The keys that act on the map's gates (Enter plots, Delete deletes, the arrows move) end
    // here when the check or the profile lets them by: Enter on a row has chosen it, and an
    // arrow past the last row has nowhere to go.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void RoutePanel::refresh()
{
    m_stale = false;
    const std::vector<RouteFinding> &findings = m_model.findings();
    if (m_model.generation() == m_shownGeneration && m_check->count() > 0)
        return;
    m_shownGeneration = m_model.generation();

    // The rows wanted, read in place from the findings.
    struct Wanted
    {
        const std::string *text;
        std::optional<FindingKind> kind;
        const std::vector<GateRef> *gates;
    };
    static const std::string noFindings = "No findings";
    static const std::vector<GateRef> noGates;
    std::vector<Wanted> wanted;
    wanted.reserve(findings.size() + 1);
    for (const RouteFinding &finding : findings)
        wanted.push_back({ &finding.text, finding.kind, &finding.gates });
    const bool none = findings.empty();
    if (none)
        wanted.push_back({ &noFindings, std::nullopt, &noGates });
    // "No findings" is a row to read, not to choose.
    const Qt::ItemFlags flags = none ? Qt::ItemFlags(Qt::ItemIsEnabled) : QListWidgetItem().flags();
    const auto describe = [flags](QListWidgetItem &item, const Wanted &row) {
        item.setToolTip(row.kind ? toQString(findingKindTip(*row.kind)) : QString());
        if (item.flags() != flags)
            item.setFlags(flags);
    };
    const auto kept = [](const Wanted &row) { return Row { *row.text, row.kind, *row.gates }; };

    // As in a list built anew, nothing is chosen.
    m_check->clearSelection();
    // Only the rows that changed are touched: a change of a long track adds, drops or alters a
    // few rows, where rewriting them all converts and lays out hundreds.
    const std::vector<EditRun> runs
        = editScript<Row, Wanted>(m_rows, wanted, [](const Row &shown, const Wanted &row) {
              return shown.kind == row.kind && shown.text == *row.text;
          });
    int at = 0;
    std::size_t next = 0;
    for (const EditRun &run : runs) {
        const auto count = static_cast<int>(run.count);
        const auto rows = m_rows.begin() + at;
        switch (run.kind) {
        case EditRun::Kind::Keep:
            break;
        case EditRun::Kind::Replace:
            for (int i = 0; i < count; ++i) {
                const Wanted &row = wanted[next + static_cast<std::size_t>(i)];
                QListWidgetItem &item = *m_check->item(at + i);
                item.setText(toQString(*row.text));
                describe(item, row);
                rows[i] = kept(row);
            }
            break;
        case EditRun::Kind::Remove:
            for (int i = 0; i < count; ++i)
                delete m_check->takeItem(at);
            m_rows.erase(rows, rows + count);
            break;
        case EditRun::Kind::Insert: {
            QStringList texts;
            texts.reserve(count);
            std::vector<Row> added;
            added.reserve(run.count);
            for (std::size_t i = next; i < next + run.count; ++i) {
                texts.append(toQString(*wanted[i].text));
                added.push_back(kept(wanted[i]));
            }
            // One insertion for the run: the view lays its rows out once.
            m_check->insertItems(at, texts);
            for (int i = 0; i < count; ++i)
                describe(*m_check->item(at + i), wanted[next + static_cast<std::size_t>(i)]);
            m_rows.insert(
                rows, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
            break;
        }
        }
        if (run.kind != EditRun::Kind::Remove) {
            at += count;
            next += run.count;
        }
    }
    m_profile->profileChanged();
}

void RoutePanel::chooseRow(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    const std::vector<GateRef> &gates = m_rows[static_cast<std::size_t>(row)].gates;
    if (gates.empty())
        return;
    // Of a pair, the gate in the list that takes input, where the user can act on it.
    const GateRef *chosen = &gates.front();
    for (const GateRef &gate : gates) {
        const GateList &list
            = gate.list == MapList::Race ? m_editor.state().lstRace : m_editor.state().lstOther;
        if (list.isEnabled()) {
            chosen = &gate;
            break;
        }
    }
    chooseGate(*chosen);
}

void RoutePanel::chooseGate(const GateRef &gate)
{
    EditorState &s = m_editor.state();
    GateList &list = gate.list == MapList::Race ? s.lstRace : s.lstOther;
    m_editor.selectRow(list, gate.index);
    Q_EMIT gateChosen(gate.list, gate.index);
}

} // namespace orvanel
