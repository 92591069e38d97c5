/*
 * Makes a palette button checkable, with its text under the icon, and starts it disabled.
 */
#include "campsite/dsnbutton.h"

TDsnButton::TDsnButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setEnabled(false);
}
