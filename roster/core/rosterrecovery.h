#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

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
    QStringList patrol;
    std::array<QStringList, 3> candidates; ///< breakfast, lunch, dinner
};

QByteArray encode(const Content& content);
/// The content of a copy's bytes; nullopt when they are no roster copy.
std::optional<Content> decode(QByteArrayView bytes);
/// "Recover the unsaved roster from <time>?"
QString question(const QDateTime& written);

} // namespace RosterRecovery
