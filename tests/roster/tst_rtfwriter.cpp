/*
 * Checks RtfWriter by writing documents and reading the RTF back with outside programs. pandoc's
 * JSON output is reduced to paragraphs of styled words and compared with the same reduction of the
 * QTextDocument. LibreOffice's flat ODF conversion gives each paragraph's font and size. compose
 * builds the shared roster, and both readers put style letters in the same b, i, u, s order so
 * that the lists compare equal. The remaining tests check the bytes of toRtf, escape's output per
 * character, and how save treats an existing file or a name it cannot create. pandoc and soffice
 * must be on the path.
 */
#include "common/core/failure.h"
#include "roster/core/rosterdocument.h"
#include "roster/core/rtfwriter.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace {

/// A word and the styles it carries: "b" bold, "i" italic, "u" underline, "s" strikeout.
using StyledWord = QPair<QString, QString>;
using Paragraphs = QList<QList<StyledWord>>;

// Letters are appended in the order b, i, u, s, the same order sorted() gives pandoc's styles, so
// equal styles compare as equal strings. Any weight from Bold upward counts as bold.
QString styleOf(const QTextCharFormat& format)
{
    QString style;
    if (format.fontWeight() >= QFont::Bold)
        style += u'b';
    if (format.fontItalic())
        style += u'i';
    if (format.fontUnderline())
        style += u'u';
    if (format.fontStrikeOut())
        style += u's';
    return style;
}

/// The document's non-empty lines as styled words (empty lines read back as nothing).
Paragraphs wordsOf(const QTextDocument& document)
{
    // Blocks with no words are skipped because pandoc emits no paragraph for an empty line. For
    // compose's seven lines this gives six paragraphs.
    Paragraphs paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QList<StyledWord> words;
        QString word, style;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            for (const QChar c : fragment.text()) {
                // A blank ends the current word, and runs of blanks produce no empty words.
                if (c == u' ' || c == u'\t') { // pandoc reads a tab as a blank
                    if (!word.isEmpty())
                        words.append({word, style});
                    word.clear();
                    continue;
                }
                const QString here = styleOf(fragment.charFormat());
                // A word takes the style of its first character. "Extra" typed bold after plain
                // text is therefore "b", even though the blank before it is plain.
                style = word.isEmpty() ? here : style;
                word += c;
            }
        }
        // The last word of a block has no blank after it, so it is flushed here.
        if (!word.isEmpty())
            words.append({word, style});
        if (!words.isEmpty())
            paragraphs.append(words);
    }
    return paragraphs;
}

/// Walks pandoc's JSON inlines, collecting words with the styles around them.
void collect(const QJsonValue& node, const QString& style, QList<StyledWord>& words, bool& open)
{
    // Inline lists, and the inline list inside a style node, are walked in order with the style
    // inherited so far.
    if (node.isArray()) {
        for (const QJsonValue& child : node.toArray())
            collect(child, style, words, open);
        return;
    }
    const QJsonObject object = node.toObject();
    const QString type = object.value(QStringLiteral("t")).toString();
    const QJsonValue content = object.value(QStringLiteral("c"));
    if (type == QLatin1String("Str")) {
        // open is true while the previous Str has not been ended by a Space or SoftBreak. pandoc
        // can split one word into several Str nodes, for example at a style change, and those
        // pieces are joined into one word that keeps the first piece's style.
        if (open && !words.isEmpty())
            words.last().first += content.toString();
        else
            words.append({content.toString(), style});
        open = true;
    } else if (type == QLatin1String("Space") || type == QLatin1String("SoftBreak")) {
        open = false;
    } else if (type == QLatin1String("Strong")) {
        // Nesting appends a letter per level, so Emph inside Strong yields "bi" and the reverse
        // yields "ib". sorted() later makes both "bi".
        collect(content, style + u'b', words, open);
    } else if (type == QLatin1String("Emph")) {
        collect(content, style + u'i', words, open);
    } else if (type == QLatin1String("Underline")) {
        collect(content, style + u'u', words, open);
    } else if (type == QLatin1String("Strikeout")) {
        collect(content, style + u's', words, open);
    } else if (type == QLatin1String("Span")) {
        // A Span's content is [attributes, inlines], so only element 1 holds text. Node types not
        // listed here add nothing.
        collect(content.toArray().at(1), style, words, open);
    }
}

QString sorted(QString style)
{
    // Orders letters by their position in "bius", so "ub" becomes "bu" and "sib" becomes "bis".
    std::sort(style.begin(), style.end(), [](QChar a, QChar b) {
        return QStringLiteral("bius").indexOf(a) < QStringLiteral("bius").indexOf(b);
    });
    return style;
}

/// What pandoc's RTF reader makes of \a fileName.
Paragraphs readWithPandoc(const QString& fileName)
{
    QProcess pandoc;
    pandoc.start(QStringLiteral("pandoc"),
                 {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                  QStringLiteral("json"), fileName});
    // Waits up to 60 seconds. A failure is only warned about: the empty or partial output then
    // parses to fewer paragraphs and the comparison fails with the warning as the reason.
    if (!pandoc.waitForFinished(60000) || pandoc.exitCode() != 0)
        qWarning() << "pandoc failed:" << pandoc.readAllStandardError();
    const QJsonObject root = QJsonDocument::fromJson(pandoc.readAllStandardOutput()).object();
    Paragraphs paragraphs;
    for (const QJsonValue block : root.value(QStringLiteral("blocks")).toArray()) {
        const QJsonObject object = block.toObject();
        // Only Para and Plain blocks hold running text. Any other block type is left out of the
        // comparison.
        if (object.value(QStringLiteral("t")).toString() != QLatin1String("Para") &&
            object.value(QStringLiteral("t")).toString() != QLatin1String("Plain"))
            continue;
        QList<StyledWord> words;
        bool open = false;
        collect(object.value(QStringLiteral("c")), {}, words, open);
        // pandoc's nesting order differs from styleOf's fixed order, so each word's letters are
        // sorted before comparing.
        for (StyledWord& word : words)
            word.second = sorted(word.second);
        paragraphs.append(words);
    }
    return paragraphs;
}

/// The font and size of each paragraph as LibreOffice Writer reads \a fileName
/// ("Times New Roman 10pt"): the size its text shows at, or for a blank line the
/// size of the paragraph itself, which sets the line's height. Writer drops a
/// trailing empty paragraph.
QStringList readFontsWithLibreOffice(const QString& fileName)
{
    QTemporaryDir out;
    QProcess office;
    // A fresh user profile inside the temporary folder keeps the conversion from using or changing
    // a shared LibreOffice profile. It also lets the folder's removal clean the profile up.
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + out.filePath("profile"),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                  QStringLiteral("fodt"), QStringLiteral("--outdir"), out.path(), fileName});
    if (!office.waitForFinished(180000) || office.exitCode() != 0)
        qWarning() << "soffice failed:" << office.readAllStandardError();
    // The converted file keeps the input's base name: "blank lines.rtf" becomes "blank lines.fodt"
    // in the output folder.
    QFile converted(out.filePath(QFileInfo(fileName).completeBaseName() + ".fodt"));
    if (!converted.open(QIODevice::ReadOnly))
        return {QStringLiteral("no converted file")};

    // Styles by name, with what they set themselves. The default paragraph
    // style stands under the empty name: every paragraph's chain ends there.
    struct Font {
        QString name, size;
        // Only empty fields are filled, so whichever definition is met first, the innermost, wins.
        void fillFrom(const Font& other)
        {
            name = name.isEmpty() ? other.name : name;
            size = size.isEmpty() ? other.size : size;
        }
        QString text() const { return name + u' ' + size; }
    };
    QHash<QString, QPair<QString, Font>> styles; // name: parent, own font
    // Walks from a style through its parents, with each parent filling only what is still unset.
    // The walk stops after 16 steps or when the parent name is empty, so a loop in the parent
    // links cannot hang it. An empty starting name returns an empty Font, which is why the default
    // style is filled in separately below.
    const auto chain = [&](QString name) {
        Font font;
        for (int depth = 0; depth < 16 && !name.isEmpty(); ++depth) {
            font.fillFrom(styles.value(name).second);
            name = styles.value(name).first;
        }
        return font;
    };
    QStringList paragraphs;
    QString defining, paragraphStyle;
    Font paragraphFont;
    QStringList spanStyles; // innermost last
    QSet<QString> shown;    // what the paragraph's text shows at
    QXmlStreamReader xml(&converted);
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView tag = xml.qualifiedName();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.isStartElement()) {
            if (tag == u"style:style") {
                defining = attributes.value("style:name").toString();
                styles[defining].first = attributes.value("style:parent-style-name").toString();
            } else if (tag == u"style:default-style") {
                // The default paragraph style goes under the empty name. Default styles of other
                // families go under "-", so their fonts never reach a paragraph.
                defining = attributes.value("style:family") == u"paragraph" ? QString()
                                                                            : QStringLiteral("-");
            } else if (tag == u"style:text-properties") {
                // The style being defined when a text-properties element appears gets that font
                // and size. Attributes that are absent read as empty and are later inherited.
                Font& own = styles[defining].second;
                own.name = attributes.value("style:font-name").toString();
                own.size = attributes.value("fo:font-size").toString();
            } else if (tag == u"text:p") {
                paragraphStyle = attributes.value("text:style-name").toString();
                paragraphFont = chain(paragraphStyle);
                // The chain ends at an empty parent name without visiting the default style, so
                // its font and size are added last as the fallback.
                paragraphFont.fillFrom(styles.value(QString()).second);
                shown.clear();
            } else if (tag == u"text:span") {
                spanStyles.append(attributes.value("text:style-name").toString());
            }
        } else if (xml.isCharacters() && !paragraphStyle.isEmpty() && !xml.isWhitespace()) {
            // The innermost span style decides first, and the paragraph font fills what the span
            // leaves unset.
            Font font = spanStyles.isEmpty() ? Font() : chain(spanStyles.last());
            font.fillFrom(paragraphFont);
            shown.insert(font.text());
        } else if (xml.isEndElement()) {
            if (tag == u"text:span") {
                spanStyles.removeLast();
            } else if (tag == u"text:p") {
                // Zero fonts shown means a blank line, so the paragraph's own font is reported.
                // One font is reported as it is, and several collapse to "mixed" so that the
                // test's single expected value fails visibly.
                paragraphs.append(shown.isEmpty()     ? paragraphFont.text()
                                  : shown.size() == 1 ? *shown.begin()
                                                      : QStringLiteral("mixed"));
                paragraphStyle.clear();
            }
        }
    }
    return paragraphs;
}

/// A composed roster: a title, plain and styled lines, characters beyond ASCII.
void compose(QTextDocument& document)
{
    RosterDocument roster(&document);
    // clear() comes first so the document holds only the lines below. Each setStyle applies to the
    // lines appended after it.
    roster.clear();
    roster.setStyle(RosterDocument::Bold | RosterDocument::Underline);
    roster.appendLine(QStringLiteral("Eagle Patrol Roster"));
    roster.setStyle({});
    // The blank second line is what blankLinesKeepTheFontAndSizeOfTheirStyle checks, and what
    // wordsOf and pandoc both drop.
    roster.appendLine(QString());
    roster.setStyle(RosterDocument::Bold);
    roster.appendLine(QStringLiteral("Saturday"));
    roster.setStyle({});
    roster.appendLine(
        QStringLiteral("Breakfast: Zoë cooks, Jörg cleans up (ß, é, “quotes” — dash, €5)"));
    roster.setStyle(RosterDocument::Italic);
    // Cyrillic and CJK have no ANSI fallback, and braces and the backslash must be escaped as RTF
    // control characters.
    roster.appendLine(QStringLiteral("Lunch: Жора и Ли 李 cook; {braces} and back\\slash"));
    roster.setStyle(RosterDocument::StrikeOut);
    roster.appendLine(QStringLiteral("Dinner: cancelled"));
    roster.setStyle(RosterDocument::Italic | RosterDocument::Underline | RosterDocument::StrikeOut);
    // All three styles at once, plus a tab that pandoc reads as a blank.
    roster.appendLine(QStringLiteral("Snacks:\tapples"));
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT
private slots:
    void composedRosterReadsBackThroughPandoc()
    {
        QTextDocument document;
        compose(document);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("roster.rtf"));
        RtfWriter::save(document, name);
        const Paragraphs expected = wordsOf(document);
        // compose writes seven lines, and one is blank, leaving six paragraphs with words.
        QCOMPARE(expected.size(), 6);
        QCOMPARE(readWithPandoc(name), expected);
    }

    void userEditsAreSaved()
    {
        QTextDocument document;
        compose(document);
        // The user types a bold word into the breakfast line and strikes out a word of the title.
        QTextCursor cursor(document.findBlockByNumber(3));
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral(" Extra"), bold);
        QTextCursor title(document.findBlockByNumber(0));
        // From the start of the title, NextWord with KeepAnchor selects "Eagle" and the blank
        // after it. The merge keeps bold and underline and adds strikeout, giving "bus".
        title.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        QTextCharFormat struck;
        struck.setFontStrikeOut(true);
        title.mergeCharFormat(struck);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("edited.rtf"));
        RtfWriter::save(document, name);
        const Paragraphs read = readWithPandoc(name);
        QCOMPARE(read, wordsOf(document));
        QCOMPARE(read[0][0], StyledWord(QStringLiteral("Eagle"), QStringLiteral("bus")));
        // The breakfast line is paragraph 2 here because the blank line produces no paragraph.
        QCOMPARE(read[2].last(), StyledWord(QStringLiteral("Extra"), QStringLiteral("b")));
    }

    void blankLinesKeepTheFontAndSizeOfTheirStyle()
    {
        // The editor's font: Times New Roman at 13 pixels, written as 10 pt.
        QTextDocument document;
        QFont editorFont(QStringLiteral("Times New Roman"));
        editorFont.setPixelSize(13);
        document.setDefaultFont(editorFont);
        // The expected "10pt" matches 13 pixels at 96 per inch, which is 9.75 points, rounded to
        // 10.
        compose(document); // its second line is blank
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("blank lines.rtf"));
        RtfWriter::save(document, name);
        const QStringList read = readFontsWithLibreOffice(name);
        // LibreOffice drops the trailing empty paragraph, so one entry fewer than blockCount is
        // expected. The blank second line must still report the same font and size.
        QCOMPARE(read.size(), document.blockCount() - 1); // the closing empty block is dropped
        QCOMPARE(read, QStringList(read.size(), QStringLiteral("Times New Roman 10pt")));
    }

    void fontsAndLineBreaksAreWritten()
    {
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
        QTextCursor cursor(&document);
        QTextCharFormat times;
        times.setFontFamilies({QStringLiteral("Liberation Serif")});
        times.setFontPointSize(12);
        // The cursor's format after this insert is Liberation Serif 12, and the two insertBlock
        // calls carry it into the new blocks.
        cursor.insertText(QStringLiteral("serif"), times);
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("sans"), QTextCharFormat());
        const QByteArray rtf = RtfWriter::toRtf(document);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        // The document default font takes \f0, and other fonts follow in the order they are first
        // used.
        QVERIFY(rtf.contains(
            "{\\f0\\fnil\\fcharset0 Liberation Sans;}{\\f1\\fnil\\fcharset0 Liberation Serif;}"));
        // \fs counts half-points: 10 pt is \fs20 and 12 pt is \fs24. Each paragraph resets with
        // \plain to its block's font, and text in a different font sits in its own group. The
        // empty middle line still carries Serif 12, and "sans", inserted with an empty format,
        // falls back to the default f0 size 20.
        QVERIFY(rtf.contains("\\plain\\f0\\fs20 {\\f1\\fs24 serif}\\par\n"
                             "\\plain\\f1\\fs24 \\par\n"
                             "\\plain\\f1\\fs24 {\\f0\\fs20 sans}"));
    }

    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("ascii") << "Cook: Sam" << QByteArray("Cook: Sam");
        QTest::newRow("control words") << "a\\b{c}" << QByteArray("a\\\\b\\{c\\}");
        QTest::newRow("latin-1") << QStringLiteral("ü") << QByteArray("\\u252\\'fc");
        // The euro sign is U+20AC, 8364, and its Windows-1252 byte is 80.
        QTest::newRow("windows-1252 only") << QStringLiteral("€") << QByteArray("\\u8364\\'80");
        // U+674E, 26446, has no Windows-1252 byte, so the fallback is a question mark, 3f.
        QTest::newRow("no ansi fallback") << QStringLiteral("李") << QByteArray("\\u26446\\'3f");
        QTest::newRow("beyond 32767 is negative")
            << QStringLiteral("\uFF01") << QByteArray("\\u-255\\'3f");
        // The blank after \tab and \line ends the control word, so the next letter is not read as
        // part of it.
        QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QByteArray("a\\line b");
        QTest::newRow("other controls dropped") << QStringLiteral("a\x01"
                                                                  "b")
                                                << QByteArray("ab");
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        QCOMPARE(RtfWriter::escape(text), rtf);
    }

    // The name has no extension, and save adds none.
    void savesUnderTheExactNameAndReplacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("roster"));
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new RTF. A file that was overwritten but not
        // truncated would keep a tail, and the byte comparison below would catch it.
        old.write("an older and much longer file that must be gone entirely afterwards");
        old.close();
        QTextDocument document;
        compose(document);
        RtfWriter::save(document, name);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("roster")});
        QFile saved(name);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), RtfWriter::toRtf(document));
    }

    void aFileThatCannotBeCreatedIsReportedAndNothingIsLost()
    {
        QTemporaryDir dir;
        // A folder stands under the chosen name: it is left as it was.
        const QString name = dir.filePath(QStringLiteral("taken.rtf"));
        // A folder already takes the chosen name, so creating the file must fail.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.rtf")));
        QTextDocument document;
        compose(document);
        try {
            RtfWriter::save(document, name);
            QFAIL("saved over a folder");
        } catch (const Failure& failure) {
            // The message starts with the quoted name. The reason the system gives follows it, and
            // no final full stop is added.
            QVERIFY2(failure.message().startsWith(
                         QStringLiteral("Cannot create file \"%1\". ").arg(name)),
                     qPrintable(failure.message()));
            // The full stop is left off here, and the message box in the output test ends with
            // one.
            QVERIFY(!failure.message().endsWith(u'.'));
        }
        // The folder under the name is left in place.
        QVERIFY(QFileInfo(name).isDir());

        const QString missing = dir.filePath(QStringLiteral("no/such/folder/roster.rtf"));
        try {
            RtfWriter::save(document, missing);
            QFAIL("saved into a missing folder");
        } catch (const Failure& failure) {
            // A missing parent folder gives the system's "No such file or directory" reason, with
            // no final full stop.
            QCOMPARE(failure.message(),
                     QStringLiteral("Cannot create file \"%1\". No such file or directory")
                         .arg(missing));
        }
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
