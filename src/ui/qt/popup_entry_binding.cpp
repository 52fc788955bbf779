/*
 * Triggering the action runs its entry in the editor, through act.
 */
#include "popup_entry_binding.h"

#include <QAction>

namespace orvanel {

PopupEntryBinding::PopupEntryBinding(
    QAction &action, PopupEntry entry, Editor &editor, const Act &act)
{
    connectQt(&action, &QAction::triggered,
        [act, &editor, entry] { act([&] { editor.choosePopupEntry(entry); }); });
    // Only undo follows the editor's state; other actions keep their enabled state.
    if (entry == PopupEntry::mnuUndo) {
        const MenuEntry &undo = editor.state().mnuUndo;
        action.setEnabled(undo.isEnabled());
        // Captured by reference: action and undo must outlive this subscription.
        m_subscriptions
            += undo.changed.connect([&action, &undo] { action.setEnabled(undo.isEnabled()); });
    }
}

} // namespace orvanel
