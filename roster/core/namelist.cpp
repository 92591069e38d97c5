#include "roster/core/namelist.h"

#include <QCoreApplication>

Failure listIndexError(int position)
{
    //: %1 is the position asked for, counted from 0
    return Failure(
        QCoreApplication::translate("NameList", "List index out of bounds (%1)").arg(position));
}
