/*
 * Tests that paginating a roster document yields page recordings with the right body rectangle,
 * text positions, fonts, shaped glyphs, wrapping and page breaks. Each test builds a
 * QTextDocument, often through RosterDocument, and runs PageLayout::paginate through layOut() with
 * fixed PageMetrics. It then reads back the recorded Text commands with textsOf() or bodyText().
 * Positions are checked in page pixels for letter-size sheets at 96 or 300 dpi, and the credit
 * line is told apart from body text by comparing against TTextOptions::creditLine().
 */
#include "roster/core/pagelayout.h"
#include "roster/core/rosterdocument.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Collects the Text commands of a page in recording order and skips every other command kind, so
// index 0 is the first text drawn.
QList<const PageRecording::Text*> textsOf(const PageRecording& page)
{
    QList<const PageRecording::Text*> texts;
    for (const PageRecording::Command& command : page.commands()) {
        if (const auto* text = std::get_if<PageRecording::Text>(&command))
            texts.append(text);
    }
    return texts;
}

/// The body's text of a page, lines joined by "\n" (the credit line left out).
QString bodyText(const PageRecording& page)
{
    QStringList lines;
    // No baseline sits at -1, so the first text always opens a new line.
    double lastY = -1;
    for (const PageRecording::Text* text : textsOf(page)) {
        if (text->text == TTextOptions::creditLine())
            continue;
        // Runs on the same baseline are joined into one line, and a change of baseline y starts
        // the next line. A wrapped paragraph therefore yields one line per wrap.
        if (text->baseline.y() != lastY)
            lines.append(QString());
        lines.last() += text->text;
        lastY = text->baseline.y();
    }
    return lines.join(u'\n');
}

/// A roster of \a lines lines "Line n: ..." in turning styles.
void fillRoster(QTextDocument& document, int lines)
{
    RosterDocument roster(&document);
    // Empties the document first, so the roster holds exactly the requested lines.
    roster.clear();
    for (int i = 1; i <= lines; ++i) {
        // Every third line (3, 6, 9, …) is bold and the rest take the default style, so pages mix
        // two line heights of the same family.
        roster.setStyle(i % 3 == 0 ? RosterDocument::Bold : RosterDocument::Style{});
        roster.appendLine(
            QStringLiteral("Line %1: Saturday dinner, cook Alex, cleanup Sam").arg(i));
    }
}

// Every layout in these tests uses default TTextOptions and one fixed set of metrics. The lambda
// captures by reference, which is fine because paginate returns before \a metrics goes out of
// scope.
PageLayout::Result layOut(const QTextDocument& document, const PageMetrics& metrics)
{
    return PageLayout::paginate(document, TTextOptions(), [&] { return metrics; });
}

} // namespace

// Needed so PageMetrics and TwipRect can be data-table columns fetched with QFETCH.
Q_DECLARE_METATYPE(PageMetrics)
Q_DECLARE_METATYPE(TwipRect)

class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A font that every machine of ours has, so line heights are known.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(12);
        // Tests that set this as the document's default font can predict line heights from
        // QFontMetricsF of the same font.
        m_font = font;
    }

    // The body is the sheet less 720 twips, half an inch, on each side, computed from the pixel
    // size and density. Letter is 12240 by 15840 twips, giving 720..11520 across and 720..15120
    // down. headerY is half an inch in pixels (48 at 96 dpi, 150 at 300). footerY is 0.75 inch
    // above the bottom edge (1056 − 72 = 984; 3300 − 225 = 3075).
    void bodyRectangle_data()
    {
        QTest::addColumn<PageMetrics>("metrics");
        QTest::addColumn<TwipRect>("body");
        QTest::addColumn<int>("headerY");
        QTest::addColumn<int>("footerY");
        QTest::newRow("letter, 96 dpi")
            << PageMetrics::letterAt(96) << TwipRect{720, 720, 11520, 15120} << 48 << 984;
        QTest::newRow("letter, 300 dpi")
            << PageMetrics::letterAt(300) << TwipRect{720, 720, 11520, 15120} << 150 << 3075;
        // A4 at 300 dpi: 2480 px is 11904 twips, less 720 gives 11184. 3508 px is 16838 twips,
        // less 720 gives 16118. The footer sits at 3508 − 225 = 3283.
        QTest::newRow("A4, 300 dpi") << PageMetrics{300, 300, QSize(2480, 3508)}
                                     << TwipRect{720, 720, 11184, 16118} << 150 << 3283;
        // 5100 px at 600 dpi across and 3300 px at 300 dpi down is still letter, so the twips
        // match the letter rows. The header and footer follow the 300 dpi vertical density.
        QTest::newRow("unequal densities") << PageMetrics{600, 300, QSize(5100, 3300)}
                                           << TwipRect{720, 720, 11520, 15120} << 150 << 3075;
    }
    void bodyRectangle()
    {
        QFETCH(PageMetrics, metrics);
        QFETCH(TwipRect, body);
        QFETCH(int, headerY);
        QFETCH(int, footerY);
        const TTextOptions options;
        const PageGeometry geometry(metrics, options);
        QCOMPARE(geometry.bodyTwips(), body);
        QCOMPARE(geometry.headerY(), headerY);
        QCOMPARE(geometry.footerY(), footerY);
    }

    // Letter at 300 dpi is 2550 px wide. Left puts text at the 150 px margin, and right ends it at
    // 2550 − 150 = 2400, so x = 2300 for width 100. Centre places it at 1275 minus half the width.
    void textPlacement_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("x");
        QTest::newRow("left") << int(taLeftJustify) << 100.0 << 150;
        QTest::newRow("right") << int(taRightJustify) << 100.0 << 2300;
        QTest::newRow("centre on the sheet") << int(taCenter) << 100.0 << 1225;
        // Both widths expect 1225, so a half width of 50.5 is cut to 50 rather than rounded up.
        QTest::newRow("centre, halves rounded toward zero") << int(taCenter) << 101.0 << 1225;
    }
    void textPlacement()
    {
        QFETCH(int, align);
        QFETCH(double, width);
        QFETCH(int, x);
        const TTextOptions options;
        QCOMPARE(PageGeometry(PageMetrics::letterAt(300), options).textX(TAlignment(align), width),
                 x);
    }

    // Even with no body text a page is produced, starting at document position 0 and holding only
    // the credit line.
    void anEmptyDocumentGivesOnePageWithTheCreditLineOnly()
    {
        QTextDocument document;
        const PageLayout::Result result = layOut(document, PageMetrics::letterAt(300));
        QCOMPARE(result.pages.size(), size_t(1));
        QCOMPARE(result.pageStarts, QList<int>{0});
        const auto texts = textsOf(*result.pages[0]);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0]->text, TTextOptions::creditLine());
    }

    void theCreditLineStandsAtTheFootOfTheSheet()
    {
        // Letter at 300 dpi: top edge 0.75 inch above the bottom, right edge 0.5 inch from the
        // right.
        const PageMetrics metrics = PageMetrics::letterAt(300);
        QTextDocument document;
        fillRoster(document, 5);
        const PageLayout::Result result = layOut(document, metrics);
        const PageRecording& page = *result.pages[0];
        const PageRecording::Text* credit = nullptr;
        for (const PageRecording::Text* text : textsOf(page)) {
            if (text->text == TTextOptions::creditLine())
                credit = text;
        }
        QVERIFY(credit);
        const TTextOptions options;
        QCOMPARE(credit->font.family(), QStringLiteral("Times New Roman"));
        QVERIFY(credit->font.italic());
        // 10 points at 300 dpi is 10 × 300 / 72 ≈ 41.67 px, recorded as a pixel size rather than
        // points.
        QCOMPARE(credit->pixelSize, 10 * 300 / 72.0);
        const QFontMetricsF measure(options.PageNumFont, &page);
        // The top of the credit text is its baseline less the ascent of the page-number font. It
        // must land on footerY, 3300 − 225.
        QCOMPARE(qRound(credit->baseline.y() - measure.ascent()), 3300 - 225);
        // The right end of the text, baseline x plus its advance, must meet the right margin at
        // 2550 − 150 = 2400.
        QCOMPARE(qRound(credit->baseline.x() + measure.horizontalAdvance(credit->text)),
                 2550 - 150);
        // It is drawn before the body.
        QCOMPARE(textsOf(page).constFirst(), credit);
    }

    void pagesStartWhereThePreviousPageStopped_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("dpi");
        QTest::newRow("one page, 96 dpi") << 10 << 96.0;
        QTest::newRow("many pages, 96 dpi") << 300 << 96.0;
        QTest::newRow("many pages, 300 dpi") << 300 << 300.0;
    }
    void pagesStartWhereThePreviousPageStopped()
    {
        QFETCH(int, lines);
        QFETCH(double, dpi);
        QTextDocument document;
        document.setDefaultFont(m_font);
        fillRoster(document, lines);
        const PageMetrics metrics = PageMetrics::letterAt(dpi);
        const PageLayout::Result result = layOut(document, metrics);
        const int pages = int(result.pages.size());
        // pageStarts holds one document position per page.
        QCOMPARE(result.pageStarts.size(), pages);

        // Each page holds whole lines, starting with the first one that did not fit before.
        QStringList all;
        for (int i = 0; i < pages; ++i) {
            const QString text = bodyText(*result.pages[size_t(i)]);
            const int start = result.pageStarts[i];
            // Each start is the first position of a block, so no page begins in the middle of a
            // line.
            QCOMPARE(document.findBlock(start).position(), start);
            QVERIFY2(text.startsWith(document.findBlock(start).text()), qPrintable(text.left(60)));
            all.append(text);
            // Every page carries the credit line, the same on all.
            QCOMPARE(textsOf(*result.pages[size_t(i)]).constFirst()->text,
                     TTextOptions::creditLine());
        }
        // The pages' lines joined together, plus the final newline of the document's plain text,
        // must reproduce the whole document. Nothing is lost or repeated across a page break.
        QCOMPARE(all.join(u'\n') + u'\n', document.toPlainText());

        // The page count follows from the body's height and the line height.
        const double lineHeight = QFontMetricsF(m_font, result.pages[0].get()).height();
        // The body is 10 inches tall, so its height in pixels is 10 × dpi.
        const double bodyHeight = 10 * dpi;
        const int perPage = int(bodyHeight / lineHeight);
        QVERIFY(perPage > 0);
        // Allows one page of slack against ceil(lines / perPage), because every third line is bold
        // and somewhat taller than the plain line height measured here.
        QVERIFY2(std::abs(pages - (lines + perPage - 1) / perPage) <= 1,
                 qPrintable(QStringLiteral("%1 pages for %2 lines").arg(pages).arg(lines)));
        if (lines > perPage)
            QVERIFY(pages > 1);
        else
            QCOMPARE(pages, 1);
    }

    // A block taller than the body must still take a page of its own rather than stall or be
    // skipped.
    void aLineTallerThanTheBodyStillMakesProgress()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat huge;
        huge.setFontPointSize(900); // 12.5 inches: taller than the 10-inch body
        cursor.insertText(QStringLiteral("A"), huge);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("B"), huge);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("small"), QTextCharFormat());
        const PageLayout::Result result = layOut(document, PageMetrics::letterAt(96));
        QCOMPARE(result.pages.size(), size_t(3));
        // Blocks start at 0 ("A"), 2 ("B") and 4 ("small"): each huge block fills one page and the
        // small one gets the third.
        QCOMPARE(result.pageStarts, (QList<int>{0, 2, 4}));
    }

    void fontsKeepTheirFamilyAndTheirSizeOnThePage()
    {
        // The editor's own font, its height in screen pixels, and no family in the formats.
        QTextDocument document;
        QFont serif(QStringLiteral("Liberation Serif"));
        serif.setPixelSize(13);
        document.setDefaultFont(serif);
        RosterDocument roster(&document);
        roster.setStyle(RosterDocument::Underline);
        roster.appendLine(QStringLiteral("Meals"));
        const PageLayout::Result result = layOut(document, PageMetrics::letterAt(300));
        const auto texts = textsOf(*result.pages[0]);
        // One credit line plus the single "Meals" line. The credit line is drawn first, so the
        // body text is at index 1.
        QCOMPARE(texts.size(), 2);
        const PageRecording::Text* meals = texts[1];
        // Played onto a painter with another font, the text keeps its own family.
        QCOMPARE(meals->font.resolve(QFont(QStringLiteral("Liberation Mono"))).family(),
                 QStringLiteral("Liberation Serif"));
        QVERIFY(meals->underline);
        const double screenDpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        // 13 screen pixels become 13 × 72 / screenDpi points, then that many points at 300 dpi. At
        // a 96 dpi screen this is 9.75 pt, or about 40.6 px.
        QCOMPARE(meals->pixelSize, 13 * 72.0 / screenDpi * 300 / 72.0);
    }

    void textKeepsTheGlyphsTheLayoutShaped_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::newRow("screen") << 96.0;
        QTest::newRow("printer") << 300.0;
    }

    // Recorded glyph runs must match what a fresh QTextLayout produces for the same text and font
    // on the page device, at both densities.
    void textKeepsTheGlyphsTheLayoutShaped()
    {
        // Kerning pairs in plain, bold, italic and underlined runs, and a line that wraps.
        QTextDocument document;
        RosterDocument roster(&document);
        const RosterDocument::Style styles[] = {RosterDocument::Style{}, RosterDocument::Bold,
                                                RosterDocument::Italic, RosterDocument::Underline};
        for (const RosterDocument::Style style : styles) {
            roster.setStyle(style);
            roster.appendLine(QStringLiteral("AVATAR Wave To Yvonne: LT, VA, P.J. AWAY"));
        }
        roster.setStyle(RosterDocument::Style{});
        roster.appendLine(QStringLiteral("Tea, Water and Yoghurt ").repeated(12));
        QFETCH(double, dpi);
        const PageLayout::Result result = layOut(document, PageMetrics::letterAt(dpi));
        const PageRecording& page = *result.pages[0];
        int kept = 0;
        for (const PageRecording::Text* text : textsOf(page)) {
            // Texts without glyphs (the credit line) are shaped at playback and are not compared.
            if (text->glyphs.isEmpty())
                continue;
            ++kept;
            // The same glyphs, at the same places, as the text shaped anew in its
            // font on the page: what playback would otherwise draw.
            QFont font = text->font;
            // Turns the recorded pixel size back into points at this dpi, so the fresh layout uses
            // the same size.
            font.setPointSizeF(text->pixelSize * 72.0 / dpi);
            QTextLayout shaped(text->text, font, const_cast<PageRecording*>(&page));
            shaped.beginLayout();
            shaped.createLine();
            shaped.endLayout();
            const QList<QGlyphRun> runs = shaped.glyphRuns();
            QCOMPARE(runs.size(), 1);
            QCOMPARE(text->glyphs.glyphIndexes(), runs[0].glyphIndexes());
            const QList<QPointF> places = text->glyphs.positions();
            const QList<QPointF> anew = runs[0].positions();
            // The fresh layout puts its first baseline at the ascent. Subtracting that y makes its
            // positions relative to the baseline, as the recorded ones are.
            const double ascent = anew[0].y();
            for (qsizetype i = 0; i < places.size(); ++i) {
                QVERIFY2(std::abs(places[i].x() - anew[i].x()) < 0.01 &&
                             std::abs(places[i].y() - (anew[i].y() - ascent)) < 0.01,
                         qPrintable(QStringLiteral("%1: glyph %2 at %3, shaped anew at %4")
                                        .arg(text->text)
                                        .arg(i)
                                        .arg(places[i].x())
                                        .arg(anew[i].x())));
            }
            // Underlining is recorded on the Text (text->underline), not baked into the glyph run.
            QVERIFY(!text->glyphs.underline());
        }
        // Every body line, the credit line aside (drawn by itself, shaped on playback).
        QCOMPARE(kept, textsOf(page).size() - 1);
        // Four styled lines plus at least two wrapped lines of the long repeated sentence.
        QVERIFY(kept >= 6);
    }

    // Rows cover both wrap modes of the editor, plus a single 280-letter word that has no break
    // point and must be split mid-word.
    void longLinesWrapToTheBodyWidth_data()
    {
        // The editor's own wrap mode travels with its document; the page wraps
        // whatever it is, and breaks a word longer than the line where it ends.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("editorWrap"); // QTextOption::WrapMode
        const QString words = QStringLiteral("word ").repeated(200).trimmed();
        const QString oneWord = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff").repeated(8);
        QTest::newRow("words, editor wrapping") << words << int(QTextOption::WordWrap);
        QTest::newRow("words, editor not wrapping") << words << int(QTextOption::NoWrap);
        QTest::newRow("one long word, editor not wrapping") << oneWord << int(QTextOption::NoWrap);
        QTest::newRow("words, editor wrapping at words only")
            << QStringLiteral("Cook: ") + oneWord << int(QTextOption::WordWrap);
    }
    void longLinesWrapToTheBodyWidth()
    {
        QFETCH(QString, line);
        QFETCH(int, editorWrap);
        QTextDocument document;
        document.setDefaultFont(m_font);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapMode(editorWrap));
        document.setDefaultTextOption(option);
        RosterDocument(&document).appendLine(line);
        const PageMetrics metrics = PageMetrics::letterAt(96);
        const PageLayout::Result result = layOut(document, metrics);
        const PageRecording& page = *result.pages[0];
        const QFontMetricsF measure(m_font, &page);
        int bodyLines = 0;
        QString text;
        for (const PageRecording::Text* run : textsOf(page)) {
            if (run->text == TTextOptions::creditLine())
                continue;
            ++bodyLines;
            text += run->text;
            // At 96 dpi the body runs from the 48 px margin to 48 + 7.5 × 96 = 768 px, with half a
            // pixel of slack on each side.
            QVERIFY(run->baseline.x() >= 48 - 0.5);
            // Trailing spaces are trimmed before measuring, since a space at a break may hang past
            // the edge.
            QVERIFY2(run->baseline.x() + measure.horizontalAdvance(run->text.trimmed()) <=
                         48 + 7.5 * 96 + 0.5,
                     qPrintable(run->text));
        }
        QVERIFY(bodyLines > 1);
        // Spaces are dropped from both sides because wrapping may remove a space at each break.
        // Every other character must appear exactly once, in order.
        text.remove(u' ');
        QCOMPARE(text, QString(line).remove(u' ')); // every character, once
    }

private:
    QFont m_font;
};

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
