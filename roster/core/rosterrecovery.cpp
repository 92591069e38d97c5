#include "roster/core/rosterrecovery.h"

#include "common/core/recoveryparts.h"

#include <QLocale>

namespace RosterRecovery {

namespace {

const QByteArray kKind = QByteArrayLiteral("Patrolia roster recovery 1");
const QByteArray kRtf = QByteArrayLiteral("rtf");
const QByteArray kRichText = QByteArrayLiteral("richtext");
const QByteArray kPatrol = QByteArrayLiteral("patrol");
const QByteArray kCandidates[] = {QByteArrayLiteral("breakfast"), QByteArrayLiteral("lunch"),
                                  QByteArrayLiteral("dinner")};

} // namespace

QByteArray encode(const Content& content)
{
    RecoveryParts parts(kKind);
    parts.add(kRtf, content.rtf);
    parts.addText(kRichText, content.richText);
    parts.addList(kPatrol, content.patrol);
    for (size_t meal = 0; meal < content.candidates.size(); ++meal)
        parts.addList(kCandidates[meal], content.candidates[meal]);
    return parts.encode();
}

std::optional<Content> decode(QByteArrayView bytes)
{
    const std::optional<RecoveryParts> parts = RecoveryParts::decode(bytes, kKind);
    if (!parts || !parts->part(kRichText))
        return std::nullopt;
    Content content;
    content.rtf = parts->part(kRtf).value_or(QByteArray());
    content.richText = parts->text(kRichText);
    content.patrol = parts->list(kPatrol);
    for (size_t meal = 0; meal < content.candidates.size(); ++meal)
        content.candidates[meal] = parts->list(kCandidates[meal]);
    return content;
}

QString question(const QDateTime& written)
{
    return QStringLiteral("Recover the unsaved roster from %1?")
        .arg(QLocale().toString(written, QLocale::ShortFormat));
}

} // namespace RosterRecovery
