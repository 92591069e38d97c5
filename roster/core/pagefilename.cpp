/*
 * Builds one page's file name from the chosen name: everything before the first dot of its file
 * part, then the page number and extension.
 */
#include "roster/core/pagefilename.h"

QString pageFileName(const QString& chosen, int page, const QString& extension)
{
    const qsizetype slash = chosen.lastIndexOf(u'/');
    // Searching from after the last slash skips dots in folder names: "a.b/list.v2.jpg", page 3,
    // ".JPG" gives "a.b/list3.JPG".
    const qsizetype dot = chosen.indexOf(u'.', slash + 1);
    const QString stem = dot < 0 ? chosen : chosen.left(dot);
    return stem + QString::number(page) + extension;
}
