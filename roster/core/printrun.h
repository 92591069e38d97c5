#pragma once

#include <QList>
#include <QPageRanges>

/// What one use of the print dialog asks for, in the roster's page numbers
/// (from 1): the pages chosen, narrowed to odd or even numbers, in ascending
/// or reverse order, once for every copy. Each page becomes a job of its own.
class PrintRun {
public:
    enum class PageSet { All, Odd, Even };

    QPageRanges pages; ///< the pages chosen; numbers beyond the roster are left out
    PageSet pageSet = PageSet::All;
    bool reverse = false;
    int copies = 1;

    /// The page of each job in printing order, for a roster of \a pageCount pages:
    /// every chosen page once per copy (none when copies is below 1).
    QList<int> jobs(int pageCount) const;
};
