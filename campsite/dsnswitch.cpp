/*
 * Makes the design switch a checkable button that starts up, with design mode off.
 */
#include "campsite/dsnswitch.h"

TDsnSwitch::TDsnSwitch(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setChecked(false);
}
