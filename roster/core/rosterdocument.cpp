/*
 * Keeps the current style as the character format of the last, empty block, which the end cursor
 * reads and writes, so each appended line takes the style current at that moment. Every change
 * runs inside an UndoPause, which switches undo and redo off and back to what they were.
 * appendLine() checks the capacity before touching the document, so an append that does not fit
 * changes nothing.
 */
#include "roster/core/rosterdocument.h"

#include "common/core/failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Each flag maps to one font property, and a cleared flag writes the plain value, so the format
// replaces the old style rather than adding to it.
QTextCharFormat formatFor(RosterDocument::Style style)
{
    QTextCharFormat format;
    format.setFontWeight(style.testFlag(RosterDocument::Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.testFlag(RosterDocument::Italic));
    format.setFontUnderline(style.testFlag(RosterDocument::Underline));
    format.setFontStrikeOut(style.testFlag(RosterDocument::StrikeOut));
    return format;
}

QTextCursor endCursor(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

/// Turns the document's undo off for its lifetime: switching it off empties
/// the undo and redo stacks, so the change made meanwhile cannot be undone,
/// nor anything before it.
class UndoPause {
public:
    explicit UndoPause(QTextDocument* document)
        : m_document(document), m_wasEnabled(document->isUndoRedoEnabled())
    {
        m_document->setUndoRedoEnabled(false);
    }
    ~UndoPause() { m_document->setUndoRedoEnabled(m_wasEnabled); }
    UndoPause(const UndoPause&) = delete;
    UndoPause& operator=(const UndoPause&) = delete;

private:
    QTextDocument* m_document;
    bool m_wasEnabled;
};

} // namespace

RosterDocument::RosterDocument(QTextDocument* document, qsizetype capacity)
    : m_document(document), m_capacity(capacity)
{
}

void RosterDocument::clear()
{
    const UndoPause pause(m_document);
    m_document->clear();
    // clear() leaves one empty block; giving it the plain format makes the next line plain.
    endCursor(m_document).setBlockCharFormat(formatFor({}));
}

void RosterDocument::appendLine(const QString& text)
{
    // Line breaks of any platform's kind split the text into lines.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    qsizetype added = 0;
    // Each line costs its characters plus one for its block break: "ab\ncd" adds 3 + 3 = 6.
    for (const QString& line : lines)
        added += line.size() + 1;
    if (m_document->characterCount() + added > m_capacity)
        throw Failure(
            QCoreApplication::translate("RosterDocument", "RichEdit line insertion error"));

    const UndoPause pause(m_document);
    QTextCursor cursor = endCursor(m_document);
    // The last block's style goes both to each line's text and to each new block, so the empty
    // block that ends up last carries the style on.
    const QTextCharFormat format = cursor.blockCharFormat();
    cursor.beginEditBlock();
    for (const QString& line : lines) {
        cursor.insertText(line, format);
        cursor.insertBlock(QTextBlockFormat(), format);
    }
    cursor.endEditBlock();
}

void RosterDocument::setStyle(Style style)
{
    const UndoPause pause(m_document);
    endCursor(m_document).setBlockCharFormat(formatFor(style));
}

RosterDocument::Style RosterDocument::style() const
{
    const QTextCharFormat format = endCursor(m_document).blockCharFormat();
    Style style;
    if (format.fontWeight() >= QFont::Bold)
        style |= Bold;
    if (format.fontItalic())
        style |= Italic;
    if (format.fontUnderline())
        style |= Underline;
    if (format.fontStrikeOut())
        style |= StrikeOut;
    return style;
}
