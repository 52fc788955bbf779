/*
 * Each click runs one Editor command through act.
 */
#include "command_binding.h"

#include <QPushButton>

namespace orvanel {

CommandBinding::CommandBinding(
    QPushButton &button, void (Editor::*command)(), Editor &editor, const Act &act)
{
    // act is copied, but editor is referenced and must outlive the connection.
    connectQt(&button, &QPushButton::clicked,
        [act, &editor, command] { act([&] { (editor.*command)(); }); });
}

} // namespace orvanel
