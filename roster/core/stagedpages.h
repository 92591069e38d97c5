#pragma once

#include <QString>

#include <vector>

/// The files of one multi-page export, written as a whole or not at all. Every
/// page first goes to a temporary file beside its final name; commit() renames
/// them into place in page order once all are written. Until then, and when the
/// set goes away uncommitted, what stood under the final names stays as it was
/// and the temporaries are removed.
class StagedPages {
public:
    /// Creates one empty temporary file for each of \a count pages named
    /// pageFileName(\a chosen, n, \a extension). Throws Failure
    /// "Cannot create file "<page's full path>". <reason>" for the first page
    /// whose folder does not take a new file.
    StagedPages(const QString& chosen, int count, const QString& extension);
    ~StagedPages();
    StagedPages(const StagedPages&) = delete;
    StagedPages& operator=(const StagedPages&) = delete;

    int count() const { return int(m_pages.size()); }
    /// Where page \a index (from 0) is written before the commit.
    const QString& temporaryPath(int index) const { return m_pages[size_t(index)].temporary; }
    /// The page's final name.
    const QString& finalPath(int index) const { return m_pages[size_t(index)].final; }

    /// Renames every page into place, first to last. Throws Failure naming the
    /// page whose rename failed.
    void commit();

    /// The failure "Cannot save page <n> as "<full path>". <reason>".
    [[noreturn]] void failPage(int index, const QString& reason) const;

private:
    struct Page {
        QString final;
        QString temporary;
    };
    std::vector<Page> m_pages;
    bool m_committed = false;
};
