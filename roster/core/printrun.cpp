/*
 * Lists the pages to print: chosen pages within 1..pageCount, filtered by parity, optionally
 * reversed, then repeated per copy, so copies below 1 give nothing.
 */
#include "roster/core/printrun.h"

#include <algorithm>

QList<int> PrintRun::jobs(int pageCount) const
{
    QList<int> once;
    for (int page = 1; page <= pageCount; ++page) {
        if (!pages.contains(page))
            continue;
        if ((pageSet == PageSet::Odd && page % 2 == 0) ||
            (pageSet == PageSet::Even && page % 2 == 1))
            continue;
        once.append(page);
    }
    if (reverse)
        std::reverse(once.begin(), once.end());
    QList<int> all;
    for (int copy = 0; copy < copies; ++copy)
        all.append(once);
    return all;
}
