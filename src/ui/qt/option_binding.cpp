#include "option_binding.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace orvanel {

namespace {

void mirrorOption(QRadioButton &button, const Option &option)
{
    const QSignalBlocker blocker(&button);
    button.setChecked(option.isOn());
    button.setEnabled(option.isEnabled());
    setBold(button, option.isBold());
}

} // namespace

OptionBinding::OptionBinding(QRadioButton &button, Option &option, Editor &editor, const Act &act)
{
    mirrorOption(button, option);
    m_subscriptions += option.changed.connect([&button, &option] { mirrorOption(button, option); });
    // Qt has checked the button already; the editor runs the click handling, and every option
    // it changes shows itself through its own binding.
    connectQt(&button, &QAbstractButton::clicked,
        [act, &editor, &option] { act([&] { editor.chooseOption(option); }); });
}

} // namespace orvanel
