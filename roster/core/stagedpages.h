#pragma once

#include <QString>

#include <functional>
#include <vector>

/// The files of one multi-page export, written as a whole or not at all. Every
/// page first goes to a temporary file beside its final name; commit() puts
/// them into place only when all are written. Until then, and when the set goes
/// away uncommitted, what stood under the final names stays as it was and the
/// temporaries are removed.
///
/// A temporary carries the program's mark and its process number in its name
/// (".camp1.JPG.patrolia-<pid>-<random>.part"); a run that was killed leaves
/// them behind, and the next set made in the same folder removes those older
/// than its own run whose process is gone.
class StagedPages {
public:
    /// Removes what a killed run left in the folder of \a chosen, then creates
    /// one empty temporary file for each of \a count pages named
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

    /// Puts every page into place. First every final name is checked (one taken
    /// by a folder or anything else that is no file fails the page, and nothing
    /// is renamed); then each page takes its place in one step, exchanged with
    /// the old page, which stays under the temporary name until all are in
    /// place. Should a step fail midway, the pages already put in place are put
    /// back, so the old set stands as before. Only a kill between the first and
    /// the last step (a few microseconds a page, nothing written meanwhile)
    /// leaves old and new pages together. Throws Failure naming the page.
    void commit();

    /// The failure "Cannot save page <n> as "<full path>". <reason>".
    [[noreturn]] void failPage(int index, const QString& reason) const;

    /// For tests: called with each page's index just before it is put in place.
    static std::function<void(int)>& beforePlacing();

private:
    struct Page {
        QString final;
        QString temporary;
    };
    enum class Placed { Exchanged, Created, Replaced };
    void putBack(const std::vector<Placed>& placed);

    std::vector<Page> m_pages;
};
