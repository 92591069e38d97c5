#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <QTextCharFormat>

#include <array>
#include <optional>

/// What the roster program's recovery copy (RecoveryStore) holds: the roster
/// being edited, as RTF (what "Save" writes) and as the editor's own rich text
/// (which puts it back exactly), and the wizard's patrol and meal lists.
namespace RosterRecovery {

constexpr const char* kProgram = "dutyroll";

struct Content {
    QByteArray rtf;
    QString richText; ///< QTextDocument::toHtml()
    /// Each block's own character format (which its paragraph mark, and so a
    /// blank line, takes), which the rich text leaves out; blockFormat() reads one.
    QStringList blockFormats;
    QStringList patrol;
    std::array<QStringList, 3> candidates; ///< breakfast, lunch, dinner
};

/// \a format's plain properties (true or false, numbers, texts) as text.
QString describeBlockFormat(const QTextCharFormat& format);
/// The format that describeBlockFormat() described; what cannot be read is left out.
QTextCharFormat blockFormat(const QString& description);

QByteArray encode(const Content& content);
/// The content of a copy's bytes; nullopt when they are no roster copy.
std::optional<Content> decode(QByteArrayView bytes);
/// "Recover the unsaved roster from <time>?"
QString question(const QDateTime& written);

} // namespace RosterRecovery
