#include "control_binding.h"

#include <QFont>
#include <QWidget>

namespace orvanel {

void setBold(QWidget &widget, bool bold)
{
    QFont font = widget.font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    widget.setFont(font);
}

} // namespace orvanel
