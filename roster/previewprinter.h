#pragma once

#include "roster/core/pagelayout.h"
#include "roster/core/pagerecording.h"
#include "roster/core/textoptions.h"

#include <QList>
#include <QObject>
#include <QPageSize>
#include <QString>

#include <memory>
#include <vector>

class QPrinter;
class QTextEdit;
class QWidget;

enum TPrinterOrientation { poPortrait, poLandscape };
enum TUnits { unInches, unCentimeters };
enum TZoomOption { zoFitToPage, zoFitToWidth, zoTwoPages, zoCustom };

/// The print-preview component: lays a rich-text editor's content out on page
/// images (the page list), shows them in the modal preview window, and prints
/// them one job a page.
class TPreviewPrinter : public QObject {
    Q_OBJECT
public:
    explicit TPreviewPrinter(QObject* parent = nullptr);
    ~TPreviewPrinter() override;

    bool BundlePrint = false;
    TPrinterOrientation Orientation = poPortrait;
    QString Title;
    TUnits Units = unInches;
    bool ShowGrid = false;
    TZoomOption ZoomOption = zoFitToPage;
    int ZoomVal = 100;
    TTextOptions TextOptions;

    /// Lays the editor's whole content out onto a new page list, under the
    /// hourglass, against the current printer (or the screen).
    void PaginateRichEdit(QTextEdit* editor);
    /// Shows the preview window modally on the page list; returns when it is closed.
    void ShowPreview(QWidget* parent = nullptr);

    /// Opens a layout: the page list is emptied. Closed again by closeLayout.
    void openLayout();
    void closeLayout();
    bool isLayoutOpen() const { return m_layoutOpen; }

    int pageCount() const { return int(m_pages.size()); }
    const PageRecording& page(int index) const { return *m_pages.at(size_t(index)); }
    const PageLayout::Pages& pages() const { return m_pages; }
    /// The character each page of the latest layout begins with.
    const QList<int>& pageStarts() const { return m_pageStarts; }
    /// The roster's title: the first line of the document laid out last.
    const QString& rosterTitle() const { return m_rosterTitle; }

    /// The page printing starts from, 0-based (the page on view).
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int index) { m_currentPage = index; }
    /// The printer output goes to: the one chosen in the last print dialog of
    /// the run while it is installed, else the default printer; empty when none.
    QString currentPrinterName() const;

    /// Prints from the print dialog: checks the printers, asks for the pages and
    /// copies, then prints each page chosen as a job of its own, once per copy.
    void print(QWidget* parent);

private:
    bool landscape() const { return Orientation == poLandscape; }
    /// The text options with the margins in inches.
    TTextOptions optionsInInches() const;
    /// Prints page \a index (0-based) as one job, set up like \a chosen (the
    /// print dialog's printer) but for one copy of that one page.
    void printPage(int index, const QPrinter& chosen);

    PageLayout::Pages m_pages;
    QList<int> m_pageStarts;
    QString m_rosterTitle;
    bool m_layoutOpen = false;
    int m_currentPage = 0;
    QString m_printerName; ///< chosen in the last print dialog of the run
};
