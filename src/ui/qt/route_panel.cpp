// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_panel.h"

#include "latin1.h"
#include "profile_view.h"
#include "ui/editor.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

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

void RoutePanel::refresh()
{
    m_stale = false;
    const std::vector<RouteFinding> &findings = m_model.findings();
    if (m_model.generation() == m_shownGeneration && m_check->count() > 0)
        return;
    m_shownGeneration = m_model.generation();
    m_rowGates.clear();
    QStringList texts;
    QStringList tips;
    for (const RouteFinding &finding : findings) {
        texts.append(toQString(finding.text));
        tips.append(QString::fromLatin1(findingKindName(finding.kind)));
        m_rowGates.push_back(finding.gates);
    }
    const bool none = findings.empty();
    if (none) {
        texts.append(QStringLiteral("No findings"));
        tips.append(QString());
        m_rowGates.emplace_back();
    }
    // As in a list built anew, nothing is chosen.
    m_check->clearSelection();
    // Rows that still say the same are left alone and the rest rewritten in place: a change of
    // a long track alters a row or two, and a list built anew lays all of them out again.
    const int wanted = static_cast<int>(texts.size());
    const int kept = std::min(m_check->count(), wanted);
    for (int row = 0; row < kept; ++row) {
        QListWidgetItem *item = m_check->item(row);
        if (item->text() != texts[row])
            item->setText(texts[row]);
        if (item->toolTip() != tips[row])
            item->setToolTip(tips[row]);
    }
    while (m_check->count() > kept)
        delete m_check->takeItem(m_check->count() - 1);
    if (kept < wanted) {
        m_check->addItems(texts.mid(kept));
        for (int row = kept; row < wanted; ++row)
            m_check->item(row)->setToolTip(tips[row]);
    }
    // "No findings" is a row to read, not to choose.
    const Qt::ItemFlags flags = none ? Qt::ItemFlags(Qt::ItemIsEnabled) : QListWidgetItem().flags();
    for (int row = 0; row < m_check->count(); ++row) {
        QListWidgetItem *item = m_check->item(row);
        if (item->flags() != flags)
            item->setFlags(flags);
    }
    m_profile->update();
}

void RoutePanel::chooseRow(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rowGates.size())
        return;
    const std::vector<GateRef> &gates = m_rowGates[static_cast<std::size_t>(row)];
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
