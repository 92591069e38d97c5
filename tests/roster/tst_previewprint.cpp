// Printing through a real CUPS scheduler of the test's own, with a cups-pdf
// queue as the default printer; the PDFs it writes are read back with poppler.
#include "roster/core/pagefilename.h"
#include "roster/core/pagegeometry.h"
#include "roster/core/rosterdocument.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"
#include "roster/previewform.h"
#include "roster/previewprinter.h"
#include "roster/referencedevice.h"
#include "tests/support/rosterprogram.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testcups.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

constexpr int kRenderDpi = 150;

/// Acts in Qt's real print dialog as a user does once it opens (\a act), then
/// presses "Print".
void whenPrintDialogOpens(std::function<void(QPrintDialog&)> act)
{
    // The timer polls every 20 ms because clicking Print blocks in the dialog's own modal loop,
    // and timer ticks are still handled inside that loop. It has no parent and is freed only
    // through deleteLater, once a tick finds the dialog.
    auto* timer = new QTimer;
    timer->setInterval(20);
    // act is captured by value because whenPrintDialogOpens returns before the dialog exists. The
    // lambda must keep its own copy until the tick that finds the dialog.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        // Ticks that come before the dialog is created or shown return at once and wait for the
        // next tick.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping first keeps a later tick from acting a second time while act and the clicks
        // process events.
        timer->stop();
        timer->deleteLater();
        // typeInto and pick send keys to the focus widget, so the dialog must be the active window
        // before act runs. If it never becomes active, qFatal ends the run instead of letting keys
        // go astray.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            qFatal("the print dialog does not become active");
        act(*dialog);
        // Pressing OK accepts the dialog, which lets the blocked print click go on with the user's
        // choices.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    timer->start();
}

// Looks up a dialog widget by its object name. A missing name aborts the run with qFatal, so
// callers never get a null pointer.
template <class Widget> Widget* child(QPrintDialog& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("the print dialog has no %s", name);
    return widget;
}

/// Opens the dialog's options ("Options >>"), where the page choices are.
void openOptions(QPrintDialog& dialog)
{
    // Clicks only while the pages radio button is hidden. Calling this when the options already
    // show does not fold them away again. The "&Options" prefix includes the mnemonic ampersand of
    // the button text.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().startsWith(QLatin1String("&Options")) &&
            !child<QRadioButton>(dialog, "pagesRadioButton")->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    }
}

/// Clicks a field of the dialog and types into whatever took the focus.
void typeInto(QWidget* field, const QString& text)
{
    // The click moves the focus, and the keys then go to whatever widget took it, which need not
    // be field itself. Ctrl+A selects the current contents, so the typed text replaces them.
    QTest::mouseClick(field, Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
}

/// Picks entry \a text of a drop-down list: a click opens it, arrow keys go to
/// the entry, Enter takes it.
void pick(QComboBox* box, const QString& text)
{
    // findText gives -1 for an entry that is not in the list.
    const int target = box->findText(text);
    if (target < 0)
        qFatal("no entry %s", qPrintable(text));
    // Opening the popup moves the focus into its list view, which is why the keys below go to
    // focusWidget. QTRY_VERIFY waits until the popup shows.
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->view()->isVisible());
    // One arrow press per entry from the current index toward the target. For example, index 0 to
    // target 3 takes three Down presses, and index 4 to target 1 takes three Up presses.
    for (int i = box->currentIndex(); i != target; i += target > i ? 1 : -1)
        QTest::keyClick(QApplication::focusWidget(), target > i ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

/// A page rendered at kRenderDpi, and where the ink lies on it.
struct RenderedPage {
    // An 8-bit grayscale image, one byte per pixel, as render produces; ink relies on that byte
    // layout.
    QImage image;
    /// The ink's bounding box in inches within \a rows (inches from the top).
    QRectF ink(double fromY, double toY) const
    {
        // box starts null and grows by each dark pixel. If a band holds no ink, it stays null and
        // the result is an empty rectangle at zero.
        QRect box;
        // The end row is clamped to the image height, so toY may reach past the page. Rows are
        // inches times 150; for example, A4 with footerTop 10.69 starts at row 1603.
        for (int y = int(fromY * kRenderDpi); y < std::min(image.height(), int(toY * kRenderDpi));
             ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                // Pixels darker than half of 255 count as ink.
                if (line[x] < 128)
                    box |= QRect(x, y, 1, 1);
            }
        }
        // Pixels become inches by dividing by 150. A box from column 75 that is 1090 pixels wide
        // gives left 0.5 and width about 7.27 inches.
        return QRectF(box.x() / double(kRenderDpi), box.y() / double(kRenderDpi),
                      (box.width()) / double(kRenderDpi), box.height() / double(kRenderDpi));
    }
    // The sheet size implied by the render, for example 1275 x 1650 pixels gives 8.5 x 11 inches.
    QSizeF inches() const { return QSizeF(image.size()) / kRenderDpi; }
};

// pdftoppm renders only page 1, in gray, with -singlefile, so the output is base plus ".pgm" with
// no page number. The temporary directory goes away when render returns, after the image is
// loaded.
RenderedPage render(const QString& pdf)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRenderDpi),
                                            QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                            QStringLiteral("-f"), QStringLiteral("1"), pdf, base});
    return {QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8)};
}

/// Where the text commands of \a page leave ink, in inches: each glyph run's tight box.
QRectF inkOf(const PageRecording& page, const std::function<bool(const QString&)>& which)
{
    // Each text run is measured with a font at the recorded pixel size, rounded because QFont
    // takes whole pixel sizes. The metrics come from the page itself, so they use the page's dpi.
    // The tight box is relative to the baseline origin, so it is moved to the run's baseline
    // before being united. Dots are then divided by the page's dpi to give inches.
    QRectF box;
    for (const PageRecording::Command& command : page.commands()) {
        const auto* text = std::get_if<PageRecording::Text>(&command);
        if (!text || !which(text->text))
            continue;
        QFont font = text->font;
        font.setPixelSize(qRound(text->pixelSize));
        const QRectF tight = QFontMetricsF(font, &page).tightBoundingRect(text->text);
        box |= tight.translated(text->baseline);
    }
    const PageMetrics& metrics = page.metrics();
    return QRectF(box.x() / metrics.dpiX, box.y() / metrics.dpiY, box.width() / metrics.dpiX,
                  box.height() / metrics.dpiY);
}

/// The lines of a page as the preview shows them: its text runs gathered by
/// baseline, top to bottom, each line's words joined by one space.
QStringList linesOf(const PageRecording& page)
{
    // Keying on baseline y sorts the lines top to bottom. Runs on exactly the same baseline are
    // concatenated in command order, and any difference in y makes a separate line. simplified
    // collapses runs of whitespace into single spaces.
    std::map<double, QString> byBaseline;
    for (const PageRecording::Command& command : page.commands()) {
        if (const auto* text = std::get_if<PageRecording::Text>(&command))
            byBaseline[text->baseline.y()] += text->text;
    }
    QStringList lines;
    for (const auto& [y, text] : byBaseline)
        lines << text.simplified();
    return lines;
}

/// A word of a PDF page as pdftotext -bbox finds it, in points.
struct PdfWord {
    QString text;
    // Points measured from the page's top left; the word's yMax is not kept.
    double xMin, yMin, xMax;
};

/// The words of the first page of \a pdf and the page's width in points.
std::pair<QList<PdfWord>, double> wordsOf(const QString& pdf)
{
    // -bbox makes pdftotext write HTML with a page element and one word element per word, each
    // with its box. "-" sends it to standard output, which runProgram returns here.
    const QString html =
        runProgram(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                    QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // Only the first page element's width is read; the document has one page because of -f 1 -l 1.
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" "
                       "yMax=\"[\\d.-]+\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(4);
        // Turns the XML entities in a word back into characters, so the words compare equal to the
        // preview's text.
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"));
        words.append(
            {text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return {words, page.match(html).captured(1).toDouble()};
}

/// The lines of PDF words: words whose tops lie within a point of each other.
QStringList linesOf(QList<PdfWord> words)
{
    // A word comes first if its top is more than a point higher, or if the tops are within a point
    // and its left edge is further left. For example, tops 100.0 and 100.6 fall on one line and
    // are ordered by xMin.
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.yMin < b.yMin - 1 || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
    });
    QStringList lines;
    // A top far above any word's, so the first word always opens a new line.
    double lastTop = -100;
    for (const PdfWord& word : words) {
        // Each word is compared with the previous word's top, not the line's first word. Tops that
        // drift by under a point per word therefore stay on one line.
        if (std::abs(word.yMin - lastTop) > 1)
            lines << QString();
        else
            lines.last() += u' ';
        lines.last() += word.text;
        lastTop = word.yMin;
    }
    return lines;
}

// Removes all whitespace, so texts compare equal wherever their lines broke. For example,
// "Eagle\nRock" and "Eagle Rock" both become "EagleRock".
QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

class TestPreviewPrint : public QObject {
    Q_OBJECT
private slots:
    // Everything below needs the private scheduler, so the whole run is skipped unless it runs as
    // root. The queue name carries the process id, for example "patrolia4321". m_started is set
    // before the output directory is checked, so cleanup stops the scheduler even when start
    // reports no directory. A4 is set before paginating because the layout takes the queue's
    // paper.
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the private CUPS scheduler needs root");
        QCoreApplication::setApplicationName(QStringLiteral("Patrolia"));
        QVERIFY(m_cups.isValid());
        m_queue = QStringLiteral("patrolia%1").arg(getpid());
        m_pdfDir = TestCups::start(m_cups.path(), m_queue);
        m_started = true;
        QVERIFY(!m_pdfDir.isEmpty());
        setPaper(QStringLiteral("A4"));

        // A roster of three pages, each page's first line telling it apart.
        RosterDocument roster(m_editor.document());
        // 150 lines give exactly three pages, as the comparison below insists. The page-order
        // tests and pageOf depend on this.
        for (int i = 1; i <= 150; ++i)
            roster.appendLine(QStringLiteral("Roster line %1").arg(i));
        m_printer.PaginateRichEdit(&m_editor);
        QCOMPARE(m_printer.pageCount(), 3);
    }

    // Stops the scheduler only if initTestCase got as far as starting it.
    void cleanupTestCase()
    {
        if (m_started)
            runProgram(TestCups::kScript, {QStringLiteral("stop"), m_cups.path()});
    }

    // Empties the PDF directory before each test, so pdfFiles and the job counts see only that
    // test's output.
    void init()
    {
        QDir pdfs(m_pdfDir);
        for (const QString& name : pdfs.entryList(QDir::Files))
            pdfs.remove(name);
    }

    void theDefaultPrinterIsTheReferenceDevice()
    {
        // The reference device must match the default queue's paper at 300 dpi; for example, A4's
        // 8.27 x 11.69 inches give 2480 x 3508 dots. The shared roster's pages must have been laid
        // out against those same metrics.
        const PageMetrics metrics = ReferenceDevice::current(false);
        // cups-pdf's own density, not the 1200 dpi of Qt's PDF engine.
        QCOMPARE(metrics.dpiX, 300.0);
        QCOMPARE(metrics.dpiY, 300.0);
        QPrinter printer(QPrinterInfo::defaultPrinter());
        const QSizeF inches = printer.pageLayout().pageSize().size(QPageSize::Inch);
        QCOMPARE(metrics.sheetDots,
                 QSize(qRound(inches.width() * 300), qRound(inches.height() * 300)));
        QCOMPARE(m_printer.page(0).metrics(), metrics);
    }

    // Each row gives a paper name and its real sheet size in inches; A4's size comes from
    // millimetres divided by 25.4.
    void printedPagesKeepTheirRealSize_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("inches");
        QTest::newRow("Letter") << QStringLiteral("Letter") << QSizeF(8.5, 11);
        QTest::newRow("A4") << QStringLiteral("A4") << QSizeF(210 / 25.4, 297 / 25.4);
    }
    void printedPagesKeepTheirRealSize()
    {
        QFETCH(QString, paper);
        QFETCH(QSizeF, inches);
        // The paper is set before paginating, so the page is laid out for it. The other paper is
        // then made the default before printing, to show that the print follows the layout and not
        // the queue. A4 is restored afterwards for the tests that follow.
        setPaper(paper);
        QTextEdit editor;
        RosterDocument roster(editor.document());
        for (int i = 1; i <= 8; ++i)
            roster.appendLine(QStringLiteral("Roster line %1").arg(i));
        TPreviewPrinter printer;
        printer.PaginateRichEdit(&editor);
        QCOMPARE(printer.pageCount(), 1);
        // The print dialog offers the paper the pages were laid out for.
        setPaper(paper == QLatin1String("A4") ? QStringLiteral("Letter") : QStringLiteral("A4"));
        // Asks for all pages, from 1 to 1, one copy.
        const QList<int> printed = print(printer, {Dialogs::PrintChoice::Range::All, 1, 1, 1});
        setPaper(QStringLiteral("A4"));
        QCOMPARE(printed.size(), 1);

        // The rendered sheet must be within 0.02 inch, about 3 pixels at 150 dpi, of the paper's
        // real size.
        const RenderedPage rendered = render(pdfFiles().constFirst());
        QVERIFY2(std::abs(rendered.inches().width() - inches.width()) < 0.02 &&
                     std::abs(rendered.inches().height() - inches.height()) < 0.02,
                 qPrintable(QStringLiteral("%1 x %2 inches")
                                .arg(rendered.inches().width())
                                .arg(rendered.inches().height())));
        // Splits the sheet one inch above the bottom: the body's ink lies above that line and the
        // credit line's ink below it. On Letter the split is at 10 inches.
        const double footerTop = inches.height() - 1.0;
        const QRectF body = rendered.ink(0, footerTop);
        const QRectF credit = rendered.ink(footerTop, inches.height());
        const auto isCredit = [](const QString& text) {
            return text == TTextOptions::creditLine();
        };
        // The expected boxes come from the recorded page. std::not_fn selects every text run
        // except the credit line.
        const QRectF bodyExpected = inkOf(printer.page(0), std::not_fn(isCredit));
        const QRectF creditExpected = inkOf(printer.page(0), isCredit);
        // The layout itself: 0.5 inch margins, the credit line's box 0.5 inch from
        // the right edge and its top 0.75 inch above the bottom.
        QVERIFY(std::abs(bodyExpected.left() - 0.5) < 0.05);
        QVERIFY(std::abs(bodyExpected.top() - 0.5) < 0.05);
        QVERIFY(std::abs(creditExpected.right() - (inches.width() - 0.5)) < 0.05);
        QVERIFY(std::abs(creditExpected.top() - (inches.height() - 0.75)) < 0.05);
        // On paper, each within 0.05 inch of where the page puts it, at its size.
        const auto near = [](const QRectF& printed, const QRectF& expected) {
            return std::abs(printed.left() - expected.left()) < 0.05 &&
                   std::abs(printed.top() - expected.top()) < 0.05 &&
                   std::abs(printed.right() - expected.right()) < 0.05 &&
                   std::abs(printed.bottom() - expected.bottom()) < 0.05;
        };
        const auto show = [](const QRectF& r) {
            return QStringLiteral("(%1, %2)-(%3, %4)")
                .arg(r.left(), 0, 'f', 3)
                .arg(r.top(), 0, 'f', 3)
                .arg(r.right(), 0, 'f', 3)
                .arg(r.bottom(), 0, 'f', 3);
        };
        QVERIFY2(near(body, bodyExpected),
                 qPrintable(show(body) + QStringLiteral(" expected ") + show(bodyExpected)));
        QVERIFY2(near(credit, creditExpected),
                 qPrintable(show(credit) + QStringLiteral(" expected ") + show(creditExpected)));
    }

    void twoCopiesOfThreePagesGiveSixJobsInPageOrder()
    {
        // Three pages times two copies give six one-page jobs. The order shows each copy goes out
        // as a whole set: 1, 2, 3, then again.
        const QList<int> pages = print(m_printer, {Dialogs::PrintChoice::Range::All, 1, 3, 2});
        QCOMPARE(pages, (QList<int>{1, 2, 3, 1, 2, 3}));
    }

    void selectionPrintsThePageOnView()
    {
        // onView 1 presses Next once, so page 2 is on view, and Selection prints just that page.
        const QList<int> pages =
            print(m_printer, {Dialogs::PrintChoice::Range::Selection, 1, 3, 1}, 1);
        QCOMPARE(pages, QList<int>{2});
    }

    void pageRangePrintsThePagesTyped()
    {
        // Pages 2 to 3 make print() wait for 3 - 2 + 1 = 2 jobs.
        const QList<int> pages = print(m_printer, {Dialogs::PrintChoice::Range::Pages, 2, 3, 1});
        QCOMPARE(pages, (QList<int>{2, 3}));
    }

    void thePrintDialogsPageChoices_data()
    {
        // What the user does in Qt's print dialog: the "Pages" field, the page
        // set, reverse order, copies.
        QTest::addColumn<QString>("pagesTyped");
        QTest::addColumn<QString>("pageSet");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QList<int>>("jobs");
        // Expected jobs per row: "3,1" still prints in ascending order, and two copies repeat the
        // set. Odd pages of 2-3 leave only page 3. Reverse with odd pages prints 3 before 1.
        QTest::newRow("pages 1,3")
            << QStringLiteral("1,3") << QString() << false << 1 << QList<int>{1, 3};
        QTest::newRow("pages 3,1 twice")
            << QStringLiteral("3,1") << QString() << false << 2 << QList<int>{1, 3, 1, 3};
        QTest::newRow("even pages")
            << QString() << QStringLiteral("Even Pages") << false << 1 << QList<int>{2};
        QTest::newRow("odd pages, last first")
            << QString() << QStringLiteral("Odd Pages") << true << 1 << QList<int>{3, 1};
        QTest::newRow("odd pages of 2-3")
            << QStringLiteral("2-3") << QStringLiteral("Odd Pages") << false << 1 << QList<int>{3};
    }
    void thePrintDialogsPageChoices()
    {
        QFETCH(QString, pagesTyped);
        QFETCH(QString, pageSet);
        QFETCH(bool, reverse);
        QFETCH(int, copies);
        QFETCH(QList<int>, jobs);
        // The callback runs inside the dialog's modal loop, while the click below is still
        // blocked. That is why capturing the fetched values by reference is sound.
        whenPrintDialogOpens([&](QPrintDialog& dialog) {
            openOptions(dialog);
            if (!pagesTyped.isEmpty()) {
                // The Pages radio button must be chosen before the typed range counts.
                QTest::mouseClick(child<QRadioButton>(dialog, "pagesRadioButton"), Qt::LeftButton);
                typeInto(child<QLineEdit>(dialog, "pagesLineEdit"), pagesTyped);
            }
            if (!pageSet.isEmpty())
                pick(child<QComboBox>(dialog, "pageSetCombo"), pageSet);
            if (reverse)
                QTest::mouseClick(child<QCheckBox>(dialog, "reverse"), Qt::LeftButton);
            // The copies box starts at 1, so it is typed into only for other counts.
            if (copies != 1)
                typeInto(child<QSpinBox>(dialog, "copies"), QString::number(copies));
        });
        // The click blocks until the dialog closes; the timer set up above answers the dialog.
        TPreviewForm form(m_printer);
        QTest::mouseClick(form.PrintBut, Qt::LeftButton);
        // Waits for as many jobs as the row expects, then compares their pages in job order.
        QCOMPARE(printedPages(jobs.size()), jobs);
    }

    void theNextLayoutFollowsThePrinterChosenInTheDialog()
    {
        // A second queue with Letter as its paper, named after the first; a status of 0 means the
        // script succeeded.
        const QString letter = m_queue + QStringLiteral("letter");
        int status = 0;
        runProgram(TestCups::kScript,
                   {QStringLiteral("add"), m_cups.path(), letter, QStringLiteral("Letter")},
                   &status);
        QCOMPARE(status, 0);
        QTextEdit editor;
        RosterDocument(editor.document()).appendLine(QStringLiteral("Roster line 1"));
        TPreviewPrinter printer;
        printer.PaginateRichEdit(&editor);
        // Letter at 300 dpi is 8.5 x 300 by 11 x 300 dots. The layout made against the default A4
        // queue must differ from it.
        const QSize letterSheet(2550, 3300); // at 300 dpi
        QVERIFY(printer.page(0).metrics().sheetDots != letterSheet);

        whenPrintDialogOpens(
            [&](QPrintDialog& dialog) { pick(child<QComboBox>(dialog, "printers"), letter); });
        TPreviewForm form(printer);
        QTest::mouseClick(form.PrintBut, Qt::LeftButton);
        runProgram(TestCups::kScript, {QStringLiteral("wait"), m_cups.path(), QStringLiteral("1")},
                   &status);
        QCOMPARE(status, 0);
        // After printing to the queue chosen in the dialog, the printer keeps that name, and the
        // next pagination is measured against that queue's Letter paper.
        QCOMPARE(printer.currentPrinterName(), letter);
        printer.PaginateRichEdit(&editor);
        QCOMPARE(printer.page(0).metrics().sheetDots, letterSheet);
    }

    void landscapeInTheDialogStillPrintsPortrait()
    {
        // m_landscape makes print() turn the printer landscape before the dialog. It is cleared
        // before any check, so a failed check does not leave later tests printing landscape.
        m_landscape = true;
        const QList<int> pages =
            print(m_printer, {Dialogs::PrintChoice::Range::Selection, 1, 3, 1});
        m_landscape = false;
        QCOMPARE(pages, QList<int>{1});
        // pdfinfo reports "Page size: W x H pts". A width below the height means portrait, and a
        // rotation of 0 means the page is not turned by a rotate entry either.
        const QString info = runProgram(QStringLiteral("pdfinfo"), {pdfFiles().constFirst()});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QVERIFY2(size.captured(1).toDouble() < size.captured(2).toDouble(), qPrintable(info));
        QVERIFY(QRegularExpression(QStringLiteral("Page rot:\\s+0\\b")).match(info).hasMatch());
    }

    void glyphDrawingsComeFromTheQueueNotTheProgram()
    {
        // With the queue's default PostScript renderer, cups-pdf gives back text
        // as Type 3 glyph drawings; a document Qt prints itself comes back the
        // same way, so the program's real text is lost by the queue's filters.
        runProgram(QStringLiteral("lpadmin"), {QStringLiteral("-p"), m_queue, QStringLiteral("-R"),
                                               QStringLiteral("pdftops-renderer-default")});
        // Two jobs: the program's page 1, and a plain QTextDocument that Qt prints directly to the
        // default printer as a control. Afterwards the queue is set back to pdftocairo, and the
        // test waits for both files.
        print(m_printer, {Dialogs::PrintChoice::Range::Selection, 1, 3, 1});
        QTextDocument control;
        control.setPlainText(QStringLiteral("Roster line 1"));
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        control.print(&printer);
        runProgram(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), m_queue, QStringLiteral("-o"),
                    QStringLiteral("pdftops-renderer-default=pdftocairo")});
        int status = 0;
        runProgram(TestCups::kScript, {QStringLiteral("wait"), m_cups.path(), QStringLiteral("2")},
                   &status);
        QCOMPARE(status, 0);
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 2);
        // For both files, pdffonts must list Type 3 fonts, and pdftotext must not find the roster
        // text.
        for (const QString& file : files) {
            const QString fonts = runProgram(QStringLiteral("pdffonts"), {file});
            QVERIFY2(fonts.contains(QStringLiteral("Type 3")), qPrintable(fonts));
            QVERIFY(!runProgram(QStringLiteral("pdftotext"), {file, QStringLiteral("-")})
                         .contains(QStringLiteral("Roster line 1")));
        }
        // Through the same queue with pdftocairo, the program's lines come back as text.
        init();
        QCOMPARE(print(m_printer, {Dialogs::PrintChoice::Range::Selection, 1, 3, 1}),
                 QList<int>{1});
        const QString text =
            runProgram(QStringLiteral("pdftotext"), {pdfFiles().constFirst(), QStringLiteral("-")});
        // The first two roster lines must come back as consecutive lines of text.
        QVERIFY(text.contains(QStringLiteral("Roster line 1\nRoster line 2\n")));
    }

    void longLinesWrapAtTheBodyWidthOnEveryOutput()
    {
        // A scout's name of the longest length the prompt takes, and a long
        // line typed into the snacks memo, composed through the wizard, whose
        // roster editor does not wrap.
        QString name;
        // The phrase repeats until it reaches at least 255 characters, then is cut to exactly 255,
        // so the name may end mid-word.
        while (name.size() < 255)
            name += QStringLiteral("Maximilian Bartholomew Featherstonehaugh-"
                                   "Wolfeschlegelsteinhausenbergerdorff ");
        name.truncate(255);
        const QString snack = QStringLiteral(
            "Trail mix, apples and granola bars for the hike to Eagle Rock; cocoa and "
            "marshmallows by the campfire at the lake on Saturday afternoon, please.");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("roster.pdf"));
        const QString jpeg = dir.filePath(QStringLiteral("roster.jpg"));
        const QString emf = dir.filePath(QStringLiteral("roster.emf"));
        // The scripted answers are used in order: the name prompt gets the long name, then "Soup".
        // The save prompts get the PDF, JPEG and EMF paths, in the order the preview's save
        // actions are triggered below.
        ScriptedDialogs dialogs;
        dialogs.inputAnswers = {name, QStringLiteral("Soup")};
        dialogs.saveAnswers = {pdf, jpeg, emf};
        // Paired with endRosterProgram at the end of the test.
        startRosterProgram();
        Form1->Notebook1->setPageIndex(1);
        Form1->CheckBox2->setChecked(true); // Monday
        Form1->CheckBox9->setChecked(true); // Lunch
        Form1->Notebook1->setPageIndex(2);
        Form1->SpeedButton3->click();
        // The button asked for the name through the first input answer, and the list holds all 255
        // characters unchanged.
        QCOMPARE(Form1->ListBox1->entries(), QStringList{name});
        Form1->Notebook1->setPageIndex(3);
        Form1->SpeedButton7->click();
        Form1->Memo1->setFocus();
        QTest::keyClicks(Form1->Memo1, snack);
        QCOMPARE(Form1->Memo1->toPlainText(), snack);
        // Composing writes the roster, which must then contain the name.
        QTest::mouseClick(Form1->SpeedButton12, Qt::LeftButton);
        QVERIFY(Form1->JvxRichEdit1->toPlainText().contains(name));

        // The user previews, saves the pages as PDF, JPEG and EMF and prints them.
        int printedJobs = 0;
        // Runs when the preview opens as a dialog. It saves all three formats, counts the pages,
        // and queues a print answer covering them all just before the click that asks for it. It
        // then returns Rejected to close the preview.
        dialogs.dialogAnswers.push_back([&](QDialog& dialog) {
            auto& form = dynamic_cast<TPreviewForm&>(dialog);
            form.SavePdf1->trigger();
            form.SaveJpeg1->trigger();
            form.SaveEMF1->trigger();
            printedJobs = Form1->PreviewPrinter1->pageCount();
            dialogs.printAnswers.push_back(
                Dialogs::PrintChoice{Dialogs::PrintChoice::Range::All, 1, printedJobs, 1});
            QTest::mouseClick(form.PrintBut, Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        // An empty message list means no error box came up while saving or printing.
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.value(0).text));
        // The composed roster fits on one page, so one print job is expected.
        QCOMPARE(printedJobs, 1);
        int status = 0;
        runProgram(TestCups::kScript, {QStringLiteral("wait"), m_cups.path(), QStringLiteral("1")},
                   &status);
        QCOMPARE(status, 0);

        // The preview: every line within the body, every word there.
        const PageRecording& page = Form1->PreviewPrinter1->page(0);
        const PageMetrics& metrics = page.metrics();
        // The body rectangle is in device dots; its right edge divided by dpiX gives inches.
        const QRectF body = PageGeometry(metrics, TTextOptions()).bodyDots();
        const double bodyRightInches = body.right() / metrics.dpiX;
        // Every glyph's tight box may reach at most 0.02 inch, 6 dots at 300 dpi, past the body.
        const QRectF ink = inkOf(page, [](const QString&) { return true; });
        QVERIFY2(ink.right() <= bodyRightInches + 0.02,
                 qPrintable(QStringLiteral("ink to %1 inches, the body ends at %2")
                                .arg(ink.right())
                                .arg(bodyRightInches)));
        const QStringList previewLines = linesOf(page);
        const QString previewText = withoutSpaces(previewLines.join(QString()));
        QVERIFY(previewText.contains(withoutSpaces(name)));
        QVERIFY(previewText.contains(withoutSpaces(snack)));
        // The long name and the memo line must wrap, giving at least eight lines.
        QVERIFY2(previewLines.size() >= 8, qPrintable(previewLines.join(u'\n')));

        // The saved PDF and the printed one: the preview's lines, none past the margin.
        const QString printed = pdfFiles().value(0);
        for (const QString& file : {pdf, printed}) {
            const auto [words, width] = wordsOf(file);
            // Rejects a failed parse, where the width reads as 0. A4 is about 595 points wide and
            // Letter 612.
            QVERIFY2(width > 500, qPrintable(file));
            // 72 points to the inch. The check below works out to xMax at most the body's right
            // edge plus 1.5 points; for example, a body ending at 7.77 inches allows up to about
            // 560.9 points.
            const double rightMargin = width - bodyRightInches * 72;
            for (const PdfWord& word : words) {
                QVERIFY2(word.xMax <= width - rightMargin + 1.5,
                         qPrintable(QStringLiteral("%1: \"%2\" ends at %3 pt of %4")
                                        .arg(file, word.text)
                                        .arg(word.xMax)
                                        .arg(width)));
            }
            // The lines rebuilt from word tops must equal the preview's lines, so every output
            // breaks at the same words.
            QCOMPARE(linesOf(words), previewLines);
        }

        // The JPEG page: no ink right of the body.
        const QImage image = QImage(pageFileName(jpeg, 1, QStringLiteral(".JPG")))
                                 .convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!image.isNull());
        // The body's right edge is scaled from sheet dots to JPEG pixels and rounded up. For
        // example, 2330 dots on a 2480-dot sheet rendered 1240 pixels wide gives 1165.
        const int marginX =
            int(std::ceil(body.right() * image.width() / metrics.sheetDots.width()));
        int inkRight = 0;
        // Only the top nine tenths of the rows are scanned; the bottom tenth, which holds the
        // credit line, is left out.
        for (int y = 0; y < image.height() * 9 / 10; ++y) {
            const uchar* line = image.constScanLine(y);
            // Each row is scanned from the right edge only down to the ink found so far, so
            // inkRight ends as the rightmost dark pixel of any row.
            for (int x = image.width() - 1; x > inkRight; --x) {
                if (line[x] < 128)
                    inkRight = x;
            }
        }
        // Allows 3 pixels of slack for the scaling and the JPEG's blur.
        QVERIFY2(
            inkRight <= marginX + 3,
            qPrintable(
                QStringLiteral("ink to x = %1, the body ends at %2").arg(inkRight).arg(marginX)));

        // The metafile: the preview's text runs, each ending within the body.
        QFile metafile(pageFileName(emf, 1, QStringLiteral(".EMF")));
        QVERIFY(metafile.open(QIODevice::ReadOnly));
        const QByteArray bytes = metafile.readAll();
        // Reads a little-endian 32-bit value at a byte offset, the byte order EMF uses. For
        // example, the bytes 54 00 00 00 read as 84.
        const auto u32 = [&bytes](qsizetype at) {
            quint32 value = 0;
            for (int i = 3; i >= 0; --i)
                value = value << 8 | uchar(bytes.at(at + i));
            return value;
        };
        QStringList metafileRuns;
        // EMF records each begin with their type at +0 and their size at +4, and the next record
        // starts size bytes on. The check requires a size of at least 8, so the loop always
        // advances, and each record must end within the file.
        for (qsizetype at = 0; at + 8 <= bytes.size(); at += qsizetype(u32(at + 4))) {
            QVERIFY(u32(at + 4) >= 8 && at + qsizetype(u32(at + 4)) <= bytes.size());
            if (u32(at) != 84) // EMR_EXTTEXTOUTW
                continue;
            // In this record, offsets from its start give the reference x at 36, the character
            // count at 44, the UTF-16LE string's offset at 48, and the offset of the per-character
            // advances at 72.
            const int chars = int(u32(at + 44));
            const qsizetype textAt = at + qsizetype(u32(at + 48));
            const qsizetype advancesAt = at + qsizetype(u32(at + 72));
            QString text;
            // end starts at the reference x and, after each non-space character, becomes the
            // reference plus the advances so far. For reference 150 and advances 40, 40 and 20 for
            // a trailing space, end is 230.
            qint64 end = qint32(u32(at + 36)), advance = 0;
            for (int i = 0; i < chars; ++i) {
                text += QChar(char16_t(uchar(bytes.at(textAt + 2 * i)) |
                                       uchar(bytes.at(textAt + 2 * i + 1)) << 8));
                advance += qint32(u32(advancesAt + 4 * i));
                if (!text.back().isSpace()) // a space that ends a line leaves no ink
                    end = qint32(u32(at + 36)) + advance;
            }
            // The credit line stands by its advance at the margin, its last glyph's
            // bearing beyond; the document's lines end within the body.
            QVERIFY2(text == TTextOptions::creditLine() || end <= body.right() + 2,
                     qPrintable(QStringLiteral("\"%1\" ends at %2 dots, the body at %3")
                                    .arg(text)
                                    .arg(end)
                                    .arg(body.right())));
            metafileRuns << text;
        }
        // The metafile holds the page's text runs in the page's order: the same breaks.
        QStringList recordedRuns;
        // Empty runs are skipped because they leave no text to compare. Equal lists mean the
        // metafile holds the same runs in the same order, so the lines break in the same places.
        for (const PageRecording::Command& command : page.commands()) {
            const auto* text = std::get_if<PageRecording::Text>(&command);
            if (text && !text->text.isEmpty())
                recordedRuns << text->text;
        }
        QCOMPARE(metafileRuns, recordedRuns);
        endRosterProgram();
    }

    // An empty answer stands for cancelling the dialog. The dialog must have been asked once, for
    // pages 1 to 3. Afterwards, lpstat must show no job in any state, and no PDF may have been
    // written.
    void cancellingTheDialogPrintsNothing()
    {
        ScriptedDialogs dialogs;
        dialogs.printAnswers.push_back(std::nullopt);
        TPreviewForm form(m_printer);
        form.PrintButClick();
        QCOMPARE(dialogs.printRequests.size(), 1);
        QCOMPARE(dialogs.printRequests[0].minPage, 1);
        QCOMPARE(dialogs.printRequests[0].maxPage, 3);
        QCOMPARE(runProgram(QStringLiteral("lpstat"),
                            {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}),
                 QString());
        QVERIFY(pdfFiles().isEmpty());
    }

private:
    /// The default paper of the queue, which the next layout takes.
    void setPaper(const QString& size)
    {
        // Sets the queue's default page size; a status other than 0 fails the test.
        int status = 0;
        runProgram(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), m_queue, QStringLiteral("-o"),
                    QStringLiteral("PageSize=") + size},
                   &status);
        QCOMPARE(status, 0);
    }

    /// The PDFs written, in job order.
    QStringList pdfFiles() const
    {
        // Files are sorted by the number after "job_", compared as integers, so job 10 follows job
        // 9. A name without that pattern sorts as 0.
        static const QRegularExpression job(QStringLiteral("job_(\\d+)"));
        QStringList files;
        for (const QString& name : QDir(m_pdfDir).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            files << QDir(m_pdfDir).filePath(name);
        std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
            return job.match(a).captured(1).toInt() < job.match(b).captured(1).toInt();
        });
        return files;
    }

    /// Prints from \a printer's preview with page \a onView on view, the print
    /// dialog answered with \a choice; the page numbers of the jobs written.
    QList<int> print(TPreviewPrinter& printer, const Dialogs::PrintChoice& choice, int onView = 0)
    {
        ScriptedDialogs dialogs;
        dialogs.printAnswers.push_back(choice);
        if (m_landscape)
            dialogs.printSetup = [](QPrinter& printer) {
                printer.setPageOrientation(QPageLayout::Landscape);
            };
        TPreviewForm form(printer);
        // Each press moves one page on from the first, so onView 1 shows page 2.
        for (int i = 0; i < onView; ++i)
            form.NextPageButClick();
        QTest::mouseClick(form.PrintBut, Qt::LeftButton);
        if (!dialogs.messages.isEmpty())
            qWarning() << dialogs.messages[0].text;
        // The expected job count is copies times the pages chosen: the page count for All, the
        // span for Pages, and one page for Selection. For example, Pages 2 to 3 with one copy
        // gives 2.
        int expected = choice.copies;
        if (choice.range == Dialogs::PrintChoice::Range::All)
            expected *= printer.pageCount();
        else if (choice.range == Dialogs::PrintChoice::Range::Pages)
            expected *= choice.toPage - choice.fromPage + 1;
        return printedPages(expected);
    }

    /// Waits for \a expected jobs; the page numbers of the jobs written, in job order.
    QList<int> printedPages(int expected)
    {
        int status = 0;
        // If the wait fails, an empty list is returned, so the caller's comparison fails.
        runProgram(TestCups::kScript,
                   {QStringLiteral("wait"), m_cups.path(), QString::number(expected)}, &status);
        if (status != 0)
            return {};
        QList<int> pages;
        for (const QString& file : pdfFiles()) {
            // Each job must be a one-page PDF, or -1 is returned, and must carry the credit line,
            // or -2 is returned. Both values differ from every page number and from pageOf's 0.
            const QString info = runProgram(QStringLiteral("pdfinfo"), {file});
            if (!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
                return {-1};
            const QString text = runProgram(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-layout"), file, QStringLiteral("-")});
            if (!text.contains(TTextOptions::creditLine()))
                return {-2};
            pages << pageOf(text);
        }
        return pages;
    }

    /// Which page a printed text is: the page whose first line it begins with.
    int pageOf(const QString& text) const
    {
        // Takes the printed text's first non-blank line and matches it against the first block of
        // each shared page, using m_printer's page starts in m_editor. It returns 0 when no page
        // matches.
        const QString first = text.trimmed().section(u'\n', 0, 0).trimmed();
        for (int i = 0; i < m_printer.pageCount(); ++i) {
            if (m_editor.document()->findBlock(m_printer.pageStarts()[i]).text() == first)
                return i + 1;
        }
        return 0;
    }

    // The temporary directory given to the private scheduler as its path; it is removed when the
    // test object is destroyed.
    QTemporaryDir m_cups;
    bool m_started = false;
    bool m_landscape = false;
    QString m_queue;
    QString m_pdfDir;
    // The shared three-page roster: m_printer is paginated from m_editor in initTestCase, and
    // pageOf reads both.
    QTextEdit m_editor;
    TPreviewPrinter m_printer;
};

QTEST_MAIN(TestPreviewPrint)
#include "tst_previewprint.moc"
