/*
 * Runs the file dialog with the component's settings and updates FileName only when not cancelled.
 */
#include "roster/savedialog.h"

#include "common/dialogs.h"

bool TSaveDialog::exec(QWidget* parent)
{
    const std::optional<QString> name =
        Dialogs::instance().saveFileName(parent, {Filter, DefaultExt, FileName, false});
    if (!name)
        return false;
    FileName = *name;
    return true;
}
