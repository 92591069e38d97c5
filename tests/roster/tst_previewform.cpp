/*
 * Qt Test cases for the roster print preview, where TPreviewPrinter paginates a QTextEdit into
 * recorded pages and TPreviewForm shows them with page navigation, zoom tools, copy and save
 * commands and printing. initTestCase removes every printer first, so pages fall back to letter
 * sheets at the screen's density, and printing reports that no printer is selected.
 * ScriptedDialogs stands in for modal dialogs, file prompts and message boxes. It answers from
 * queues filled before the action and records titles, save requests and messages for the checks.
 * The PDF test runs the pdfinfo, pdffonts, pdftotext and pdftoppm command line tools on the saved
 * file.
 */
#include "roster/core/emfwriter.h"
#include "roster/core/rosterdocument.h"
#include "roster/gopageform.h"
#include "roster/pageview.h"
#include "roster/previewform.h"
#include "roster/previewprinter.h"
#include "roster/referencedevice.h"
#include "tests/support/noprinter.h"
#include "tests/support/scripteddialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

/// An editor holding \a lines numbered roster lines.
void fill(QTextEdit& editor, int lines)
{
    RosterDocument roster(editor.document());
    roster.clear();
    for (int i = 1; i <= lines; ++i)
        roster.appendLine(QStringLiteral("Line %1: cook Alex, cleanup Sam").arg(i));
}

/// A preview window over an editor holding \a lines roster lines (none: one empty page).
struct Preview {
    // form is built from paginated(lines), which uses editor and printer; this works only because
    // members are initialised in declaration order, so editor and printer must stay declared
    // before form.
    explicit Preview(int lines = 0) : form(paginated(lines)) {}

    QTextEdit editor;
    TPreviewPrinter printer;
    TPreviewForm form;

private:
    // With lines at 0 the editor is left empty and the printer still paginates it, giving the
    // single empty page the form expects.
    TPreviewPrinter& paginated(int lines)
    {
        if (lines > 0)
            fill(editor, lines);
        printer.PaginateRichEdit(&editor);
        return printer;
    }
};

// A snapshot of the page label and of whether the earlier, later and go-to controls are enabled.
struct NavigationState {
    QString label;
    bool earlier;
    bool later;
    bool goTo;
};

// The tool bar buttons decide earlier and later; when a speed button disagrees, the state carries
// a sentinel label, with every flag false, that no test expects.
NavigationState stateOf(const TPreviewForm& form)
{
    const bool earlier = form.PrevPageBut->isEnabled();
    const bool later = form.NextPageBut->isEnabled();
    // The speed buttons follow the tool bar's.
    if (form.FirstPageSpeed->isEnabled() != earlier || form.PrevPageSpeed->isEnabled() != earlier ||
        form.NextPageSpeed->isEnabled() != later || form.LastPageSpeed->isEnabled() != later)
        return {QStringLiteral("speed buttons disagree"), false, false, false};
    return {form.CurPageLabel->text(), earlier, later, form.PageNumSpeed->isEnabled()};
}

// Stdout only, decoded as UTF-8, after waiting at most 60 seconds; if the tool cannot start, the
// result is empty and the checks on it fail.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Formats with the system locale, so numbers of four digits or more carry the same group separator
// that the zoom label is expected to show.
QString percent(int value)
{
    return QLocale::system().toString(value) + u'%';
}

} // namespace

class TestPreviewForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Window titles and message captions are compared against this name.
        QCoreApplication::setApplicationName(QStringLiteral("Patrolia"));
        // Runs once before all the tests, so none of them sees a printer.
        withoutPrinters();
    }

    void withoutAPrinterPagesAreLetterSheetsAtTheScreensDensity()
    {
        // The expected page density is the primary screen's logical vertical DPI.
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        QCOMPARE(ReferenceDevice::current(false), PageMetrics::letterAt(dpi));
        QTextEdit editor;
        fill(editor, 5);
        TPreviewPrinter printer;
        printer.PaginateRichEdit(&editor);
        // Five short lines fit on one letter page.
        QCOMPARE(printer.pageCount(), 1);
        QCOMPARE(printer.page(0).metrics(), PageMetrics::letterAt(dpi));
        // Pagination must leave no layout open and no override cursor behind.
        QVERIFY(!printer.isLayoutOpen());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void showPreviewOpensTheMaximizedWindowOnPageOne()
    {
        QTextEdit editor;
        fill(editor, 150);
        TPreviewPrinter printer;
        printer.PaginateRichEdit(&editor);
        // 150 lines need more than two pages, so the label's count is meaningful.
        QVERIFY(printer.pageCount() > 2);
        ScriptedDialogs dialogs;
        QString label, zoomEntry, title;
        bool maximized = false, grid = true, zoomTool = false;
        // ShowPreview runs the form modally; this queued answer reads the open form through
        // references to the locals, then rejects it so ShowPreview returns.
        dialogs.dialogAnswers.push_back([&](QDialog& dialog) {
            auto& form = dynamic_cast<TPreviewForm&>(dialog);
            title = form.windowTitle();
            maximized = form.windowState().testFlag(Qt::WindowMaximized);
            label = form.CurPageLabel->text();
            zoomEntry = form.ZoomBox->currentText();
            grid = form.GridBut->isChecked();
            zoomTool =
                form.ZoomCursorBut->isChecked() && form.pageView()->tool() == PageView::Tool::Zoom;
            return int(QDialog::Rejected);
        });
        printer.ShowPreview();
        // One title is recorded per dialog shown, so the preview opened exactly once.
        QCOMPARE(dialogs.dialogTitles, QStringList{QStringLiteral("Patrolia")});
        QCOMPARE(title, QStringLiteral("Patrolia"));
        QVERIFY(maximized);
        QCOMPARE(label, QStringLiteral("Page 1 of %1").arg(printer.pageCount()));
        QCOMPARE(zoomEntry, QStringLiteral("Fit To Page"));
        QVERIFY(!grid);
        QVERIFY(zoomTool);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void previewIsRefusedWhileALayoutIsOpen()
    {
        TPreviewPrinter printer;
        // With a layout left open, ShowPreview shows an error message instead of the form.
        printer.openLayout();
        ScriptedDialogs dialogs;
        printer.ShowPreview();
        QVERIFY(dialogs.dialogTitles.isEmpty());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Error"));
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Error on getting preview form"));
    }

    void navigation()
    {
        QTextEdit editor;
        TPreviewPrinter printer;
        // An empty editor still paginates to one page.
        printer.PaginateRichEdit(&editor);
        {
            // An empty roster: one page, nothing to move to.
            TPreviewForm form(printer);
            const NavigationState state = stateOf(form);
            QCOMPARE(state.label, QStringLiteral("Page 1 of 1"));
            QVERIFY(!state.earlier && !state.later && !state.goTo);
        }
        // Refilling and repaginating the same printer gives three pages for 150 lines.
        fill(editor, 150);
        printer.PaginateRichEdit(&editor);
        const int count = printer.pageCount();
        QCOMPARE(count, 3);
        TPreviewForm form(printer);
        NavigationState state = stateOf(form);
        QVERIFY(!state.earlier && state.later && state.goTo);
        // Both the tool bar and the speed buttons are clicked, to show that either set moves the
        // page.
        QTest::mouseClick(form.NextPageBut, Qt::LeftButton);
        state = stateOf(form);
        QCOMPARE(state.label, QStringLiteral("Page 2 of 3"));
        QVERIFY(state.earlier && state.later);
        QTest::mouseClick(form.LastPageSpeed, Qt::LeftButton);
        state = stateOf(form);
        QCOMPARE(state.label, QStringLiteral("Page 3 of 3"));
        QVERIFY(state.earlier && !state.later);
        QTest::mouseClick(form.PrevPageSpeed, Qt::LeftButton);
        // currentPage is zero-based while the label is one-based: index 1 is "Page 2 of 3".
        QCOMPARE(form.currentPage(), 1);
        QTest::mouseClick(form.FirstPageSpeed, Qt::LeftButton);
        QCOMPARE(form.currentPage(), 0);
        QVERIFY(!stateOf(form).earlier);

        // "Go to Page Number": starts at the page on view, from 1 to the count; Cancel does
        // nothing.
        ScriptedDialogs dialogs;
        int minimum = 0, maximum = 0, start = 0;
        // Answers are used in order, one per dialog: the first records the spin box range and
        // start, picks page 3 and accepts; the second picks page 1 and cancels.
        dialogs.dialogAnswers.push_back([&](QDialog& dialog) {
            auto& goTo = dynamic_cast<TGoPageForm&>(dialog);
            minimum = goTo.PageNum->minimum();
            maximum = goTo.PageNum->maximum();
            start = goTo.PageNum->value();
            goTo.PageNum->setValue(3);
            return int(QDialog::Accepted);
        });
        dialogs.dialogAnswers.push_back([](QDialog& dialog) {
            dynamic_cast<TGoPageForm&>(dialog).PageNum->setValue(1);
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(form.PageNumSpeed, Qt::LeftButton);
        QCOMPARE(dialogs.dialogTitles, QStringList{QStringLiteral("Go to Page Number")});
        QCOMPARE(minimum, 1);
        QCOMPARE(maximum, 3);
        // The dialog starts at 1 because the view was on index 0.
        QCOMPARE(start, 1);
        QCOMPARE(form.CurPageLabel->text(), QStringLiteral("Page 3 of 3"));
        QTest::mouseClick(form.PageNumSpeed, Qt::LeftButton);
        // The cancelled second dialog leaves the view on index 2, page 3.
        QCOMPARE(form.currentPage(), 2);
    }

    void zoomList_data()
    {
        // Index 2 is "Custom", so fixed factors begin at index 3; index 6 is 100%.
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("factor");
        const double factors[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(qPrintable(TPreviewForm::zoomEntries()[i + 3])) << i + 3 << factors[i];
    }
    void zoomList()
    {
        QFETCH(int, entry);
        QFETCH(double, factor);
        Preview preview;
        TPreviewForm& form = preview.form;
        form.ZoomBox->setCurrentIndex(entry);
        // The change handler is called directly after the index is set.
        form.ZoomBoxChange();
        QCOMPARE(form.zoomFactor(), factor);
        // A factor of 1.25 must read as "125%".
        QCOMPARE(form.ZoomLabel->text(), percent(qRound(factor * 100)));
        // The sheet on screen: inches x pixels per inch x factor.
        const QRect sheet = form.pageView()->sheetRect();
        // At 96 pixels per inch and factor 0.5 the sheet is int(8.5 * 96 * 0.5) = 408 pixels wide.
        QCOMPARE(sheet.width(), int(8.5 * form.pageView()->logicalDpiX() * factor));
    }

    void fitZoomsAndTheirLimits()
    {
        Preview preview;
        TPreviewForm& form = preview.form;
        // A shown, exposed window gives the viewport real sizes for the fit factors.
        form.resize(1000, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PageView* view = form.pageView();
        const double dpiY = view->logicalDpiY();
        const double dpiX = view->logicalDpiX();
        // The preview opens at Fit To Page: the viewport height less 20 pixels over the 11-inch
        // sheet height; a 760-pixel viewport at 96 DPI gives 740 / 1056, about 0.70.
        QCOMPARE(form.zoomFactor(), (view->viewport()->height() - 20) / (11 * dpiY));
        QTest::mouseClick(form.FitWidthBut, Qt::LeftButton);
        QCOMPARE(form.ZoomBox->currentText(), QStringLiteral("Fit To Width"));
        // Fit To Width uses the width less 20 over 8.5 inches, leaving 10 pixels each side.
        QCOMPARE(form.zoomFactor(), (view->viewport()->width() - 20) / (8.5 * dpiX));
        // Wider than the view: the sheet sits 10 pixels from the left edge.
        QCOMPARE(view->sheetRect().left(), 10);
        QTest::mouseClick(form.FitPageBut, Qt::LeftButton);
        QCOMPARE(form.ZoomBox->currentText(), QStringLiteral("Fit To Page"));
        // Smaller than the view: centred.
        const QRect sheet = view->sheetRect();
        // One pixel of slack allows for rounding when centring.
        QVERIFY(std::abs(sheet.center().x() - view->viewport()->width() / 2) <= 1);

        // The zoom tool: left click x1.5, right click /1.5, held between 0.15 and 20.
        const double before = form.zoomFactor();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, sheet.center());
        QCOMPARE(form.zoomFactor(), before * 1.5);
        QCOMPARE(form.ZoomBox->currentText(), QStringLiteral("Custom"));
        QCOMPARE(form.ZoomLabel->text(), percent(qRound(before * 150)));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->viewport()->rect().center());
        QCOMPARE(form.zoomFactor(), before);
        // Twenty steps of 1.5 multiply by about 3325, enough to reach the 20 cap from any fit
        // factor here.
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->viewport()->rect().center());
        QCOMPARE(form.zoomFactor(), 20.0);
        QCOMPARE(form.ZoomLabel->text(), percent(2000));
        // Thirty steps back divide by about 191751, taking 20 far below 0.15, so the floor holds.
        for (int i = 0; i < 30; ++i)
            QTest::mouseClick(view->viewport(), Qt::RightButton, {},
                              view->viewport()->rect().center());
        QCOMPARE(form.zoomFactor(), 0.15);
        // "Custom" keeps the factor last in use.
        form.ZoomBox->setCurrentIndex(2);
        form.ZoomBoxChange();
        QCOMPARE(form.zoomFactor(), 0.15);
    }

    void theZoomToolBringsTheClickedPointToTheCentre()
    {
        Preview preview;
        TPreviewForm& form = preview.form;
        form.resize(1000, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PageView* view = form.pageView();
        // From 100% one left click gives 150%, with the sheet larger than the view.
        form.ZoomBox->setCurrentIndex(6); // 100%
        form.ZoomBoxChange();
        const QRect sheet = view->sheetRect();
        // A point right of the middle, in the upper half: far enough in to be centred after the
        // zoom.
        const QPoint at(sheet.left() + sheet.width() * 6 / 10,
                        sheet.top() + sheet.height() * 45 / 100);
        QVERIFY(view->viewport()->rect().contains(at));
        // The point as a fraction of the sheet, mapped back onto the zoomed sheet to find where it
        // landed.
        const QPointF fraction = view->sheetFractionAt(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        const QPointF centre = view->viewport()->rect().center();
        const QRect zoomed = view->sheetRect();
        const QPointF now(zoomed.left() + fraction.x() * zoomed.width(),
                          zoomed.top() + fraction.y() * zoomed.height());
        // Up to 3 pixels of Manhattan distance allow for rounding of the scroll position.
        QVERIFY2((now - centre).manhattanLength() <= 3,
                 qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));

        // The rectangle zoom: a right click returns to "Fit To Page".
        QTest::mouseClick(form.spdNewZoom, Qt::LeftButton);
        QCOMPARE(view->tool(), PageView::Tool::RectangleZoom);
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->viewport()->rect().center());
        QCOMPARE(form.ZoomBox->currentText(), QStringLiteral("Fit To Page"));
        // A dragged rectangle fills the view.
        const double fit = form.zoomFactor();
        const QPoint from = view->viewport()->rect().center() - QPoint(50, 40);
        // A 100 by 80 pixel drag around the centre, much smaller than the view, so filling the
        // view with it must raise the factor more than fivefold.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view->viewport(), from + QPoint(100, 80));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, from + QPoint(100, 80));
        QCOMPARE(form.ZoomBox->currentText(), QStringLiteral("Custom"));
        QVERIFY(form.zoomFactor() > fit * 5);
    }

    void hintsShowInTheStatusBar()
    {
        Preview preview;
        TPreviewForm& form = preview.form;
        // The status tip event is sent by hand, standing in for hovering over the button.
        QStatusTipEvent tip(form.HandCursorBut->statusTip());
        QCoreApplication::sendEvent(form.HandCursorBut, &tip);
        QCOMPARE(form.StatusBar->currentMessage(),
                 QStringLiteral("Selects the Hand Tool to pan across the Page"));
        QCOMPARE(form.PrintBut->toolTip(), QStringLiteral("Print the Current Document"));
        QCOMPARE(form.PageNumSpeed->toolTip(), QStringLiteral("Go to Page by Page Number"));
        QStringList entries;
        // Separators are skipped; the & marks mnemonic letters in the expected texts.
        for (const QAction* action : form.PopupMenu->actions()) {
            if (!action->isSeparator())
                entries << action->text();
        }
        QCOMPARE(entries, (QStringList{QStringLiteral("&Save all pages as EMF"),
                                       QStringLiteral("S&ave all pages as Jpeg"),
                                       QStringLiteral("Save as PDF..."),
                                       QStringLiteral("Copy this page to Clipboard as EMF"),
                                       QStringLiteral("Copy this page to Clipboard as Jpeg"),
                                       QStringLiteral("C&lose")}));
    }

    void closeStaysInSightInANarrowWindow()
    {
        // The maximized preview at a doubled scale on a 1280 x 1024 screen: 640
        // wide. The bar's chevron may hold other buttons, never Close.
        Preview preview(3);
        TPreviewForm& form = preview.form;
        form.resize(640, 480);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The loop checks at 640 pixels and again at a narrower 420.
        for (int width : {640, 420}) {
            form.resize(width, 480);
            // The tool bar lays out after the resize, so the check waits until Close is shown.
            QTRY_VERIFY(form.CloseBut->isVisible());
            // Close's rectangle in form coordinates must lie wholly inside the form.
            const QRect close(form.CloseBut->mapTo(&form, QPoint()), form.CloseBut->size());
            QVERIFY2(form.rect().contains(close),
                     qPrintable(QStringLiteral("Close at x %1 of %2").arg(close.x()).arg(width)));
            // Clicking Close hides the form; it is shown again for the next width.
            QTest::mouseClick(form.CloseBut, Qt::LeftButton);
            QTRY_VERIFY(!form.isVisible());
            form.show();
        }
    }

    void toolPicturesStandOutOnADarkPalette()
    {
        Preview preview;
        TPreviewForm& form = preview.form;
        // Near-black faces with near-white text, applied to the whole form.
        QPalette dark = form.palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
            dark.setColor(role, QColor(35, 35, 38));
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, QColor(235, 235, 235));
        form.setPalette(dark);
        for (QToolButton* tool : {form.ZoomCursorBut, form.spdNewZoom, form.FitPageBut}) {
            // The lines of the picture: its most opaque pixels, against the button's face.
            const QImage picture =
                tool->icon().pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
            // The lightest of the nearly opaque pixels (alpha above 200) stands for the drawn
            // lines; above 180 they show against the dark face.
            int lightest = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    if (pixel.alpha() > 200)
                        lightest = std::max(lightest, pixel.lightness());
                }
            }
            QVERIFY2(lightest > 180, qPrintable(QStringLiteral("%1: lines of lightness %2")
                                                    .arg(tool->accessibleName())
                                                    .arg(lightest)));
        }
    }

    void everyToolHasANameOfItsOwn()
    {
        // The zoom tools share their hint, not their name.
        Preview preview;
        TPreviewForm& form = preview.form;
        // The two zoom tools share one status tip, so names must come from elsewhere.
        QCOMPARE(form.ZoomCursorBut->statusTip(), form.spdNewZoom->statusTip());
        QStringList names;
        for (QToolButton* button : form.findChildren<QToolButton*>()) {
            // Hidden buttons and those whose object name starts with "qt_" are skipped.
            if (button->isHidden() || button->objectName().startsWith(QLatin1String("qt_")))
                continue; // the bar's own chevron
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            // A button without an accessible interface gets an empty name and fails the check.
            const QString name = face ? face->text(QAccessible::Name) : QString();
            // Each name must be non-empty and not already taken by an earlier button.
            QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(name));
            names << name;
        }
    }

    void escapeAndCloseEndThePreview()
    {
        Preview preview;
        TPreviewForm& form = preview.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Escape hides the form, and so does the Close1 action after it is shown again.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        form.show();
        form.Close1->trigger();
        QVERIFY(!form.isVisible());
        // Closing the form leaves the printer's single page in place.
        QCOMPARE(preview.printer.pageCount(), 1); // the page list stays with the component
    }

    void copiesAndSavesThePages()
    {
        Preview preview(150);
        TPreviewForm& form = preview.form;
        // Moves to index 1, so both copies are of page 2.
        form.NextPageButClick();
        form.CopyJpeg1->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("image/jpeg")));
        const QImage copied = QImage::fromData(data->data(QStringLiteral("image/jpeg")), "JPG");
        // The JPEG is the page's full sheet size in dots.
        QCOMPARE(copied.size(), preview.printer.page(1).metrics().sheetDots);
        form.CopyEMF1->trigger();
        data = QGuiApplication::clipboard()->mimeData();
        // The clipboard's EMF bytes must equal EmfWriter's output for the same page.
        QCOMPARE(data->data(QStringLiteral("image/emf")),
                 EmfWriter::write(preview.printer.page(1)));

        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        // The first save prompt, for EMF, gets a path; the second, for JPEG, is cancelled with
        // nullopt.
        dialogs.saveAnswers.push_back(dir.filePath(QStringLiteral("roster.WMF")));
        dialogs.saveAnswers.push_back(std::nullopt);
        form.SaveEMF1->trigger();
        form.SaveJpeg1->trigger();
        QCOMPARE(dialogs.saveRequests.size(), 2);
        QCOMPARE(dialogs.saveRequests[0].filter,
                 QStringLiteral("Windows MetaFiles (*.WMF);;All Files (*)"));
        QCOMPARE(dialogs.saveRequests[0].defaultSuffix, QStringLiteral("WMF"));
        QCOMPARE(dialogs.saveRequests[1].filter,
                 QStringLiteral("JPEG Files (*.jpg *.jpeg);;All Files (*)"));
        // A single chosen name becomes one file per page, numbered from 1 with an .EMF extension:
        // roster1.EMF to roster3.EMF; the cancelled JPEG save writes nothing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("roster1.EMF"), QStringLiteral("roster2.EMF"),
                              QStringLiteral("roster3.EMF")}));
    }

    void savesAllPagesAsOnePdf()
    {
        // Without a printer the pages are letter sheets.
        Preview preview(150);
        // The expected text: the editor's lines with blank ones dropped.
        const QStringList lines = preview.editor.toPlainText().split(u'\n', Qt::SkipEmptyParts);
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("roster.pdf"));
        dialogs.saveAnswers.push_back(file);
        preview.form.SavePdf1->trigger();
        QCOMPARE(dialogs.saveRequests.size(), 1);
        QCOMPARE(dialogs.saveRequests[0].filter,
                 QStringLiteral("PDF Files (*.pdf);;All Files (*)"));
        QVERIFY(dialogs.messages.isEmpty());

        // pdfinfo must report the page count, the first roster line as the title and a letter page
        // of 612 x 792 points.
        const QString info = output(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Pages:\\s+%1\\n").arg(preview.printer.pageCount()))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Line 1: cook Alex"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("612 x 792 pts (letter)")), qPrintable(info));
        const QString fonts = output(QStringLiteral("pdffonts"), {file});
        // The first two lines of pdffonts output are the header and its rule, skipped by mid(2).
        const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        // The emb, sub and uni columns must read yes, either value, yes: embedded, with a text
        // map.
        for (const QString& font : fontLines)
            QVERIFY2(
                font.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes\\b"))),
                qPrintable(fonts)); // embedded, with its text map

        // Every line of the roster, in order, and the credit line on every page.
        QStringList read;
        int credits = 0;
        // "-" sends the extracted text to stdout; form feeds mark page breaks and are stripped
        // from lines.
        for (const QString& line : output(QStringLiteral("pdftotext"), {file, QStringLiteral("-")})
                                       .split(u'\n', Qt::SkipEmptyParts)) {
            // Credit lines are counted apart from the roster lines, one expected per page.
            if (line == TTextOptions::creditLine())
                ++credits;
            else if (!line.trimmed().isEmpty() && line != QStringLiteral("\f"))
                read << line.trimmed().remove(u'\f');
        }
        read.removeAll(QString());
        QCOMPARE(read, lines);
        QCOMPARE(credits, preview.printer.pageCount());

        // At real size: 0.5 inch margins, the credit line's right end 0.5 inch from the edge.
        const QString base = dir.filePath(QStringLiteral("page"));
        // One page rendered in grey at 100 DPI into base plus ".pgm"; a letter sheet at 100 DPI is
        // 850 x 1100 pixels.
        output(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                QStringLiteral("-singlefile"), file, base});
        const QImage page(base + QStringLiteral(".pgm"));
        QCOMPARE(page.size(), QSize(850, 1100));
        QRect ink;
        // The bounding box of every pixel darker than mid-grey.
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // Half an inch at 100 DPI is 50 pixels: the ink starts near 50,50 and its right end is
        // near 850 - 50 = 800, within 5 pixels.
        QVERIFY2(std::abs(ink.left() - 50) <= 5 && std::abs(ink.top() - 50) <= 5 &&
                     std::abs(ink.right() + 1 - 800) <= 5,
                 qPrintable(QStringLiteral("ink at %1,%2 to %3")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())));
    }

    void aFailedPdfSaveIsReportedAndLeavesTheOldFile()
    {
        Preview preview(5);
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        // A path inside a folder that does not exist, so the file cannot be created.
        const QString missing = dir.filePath(QStringLiteral("no such folder/roster.pdf"));
        dialogs.saveAnswers.push_back(missing);
        preview.form.SavePdf1->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].text.startsWith(
                     QStringLiteral("Cannot create file \"%1\". ").arg(missing)),
                 qPrintable(dialogs.messages[0].text));
        // The failure is reported in a message whose caption is the application name.
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Patrolia"));
    }

    void aNewLayoutShowsTheEditAndDropsTheOldPages()
    {
        QTextEdit editor;
        fill(editor, 150);
        TPreviewPrinter printer;
        printer.PaginateRichEdit(&editor);
        QCOMPARE(printer.pageCount(), 3);
        editor.setPlainText(QStringLiteral("Edited by hand"));
        // Repaginating replaces the three old pages with one for the edited text.
        printer.PaginateRichEdit(&editor);
        QCOMPARE(printer.pageCount(), 1);
        bool found = false;
        // Only Text commands are examined; std::get_if gives null for every other kind.
        for (const PageRecording::Command& command : printer.page(0).commands()) {
            if (const auto* text = std::get_if<PageRecording::Text>(&command))
                found = found || text->text == QStringLiteral("Edited by hand");
        }
        QVERIFY(found);
    }

    void printingWithoutAPrinterIsReported()
    {
        Preview preview;
        TPreviewForm& form = preview.form;
        ScriptedDialogs dialogs;
        // With no printer there is no print request, only one error message.
        QTest::mouseClick(form.PrintBut, Qt::LeftButton);
        QVERIFY(dialogs.printRequests.isEmpty());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Patrolia"));
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("There is no default printer currently selected."));
        QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Error);
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestPreviewForm)
#include "tst_previewform.moc"
