/*
 * Encodes and decodes the layout declared with the class. encode sizes the output first, then
 * writes the kind line and, for each part, a one-byte name length, the name, an eight-byte
 * big-endian size and the bytes; decode walks the same layout and refuses the whole copy at the
 * first mismatch. A list is nested: its entries become parts of an inner copy with an empty kind,
 * stored as one part of the outer copy.
 */
#include "common/core/recoveryparts.h"

#include <QtEndian>

namespace {

constexpr qsizetype kSizeBytes = 8;
const QByteArray kEntry = QByteArrayLiteral("e");

} // namespace

void RecoveryParts::addList(const QByteArray& name, const QStringList& entries)
{
    // Every entry is named kEntry, so list() reads the entries back by position and order alone.
    RecoveryParts list;
    for (const QString& entry : entries)
        list.addText(kEntry, entry);
    add(name, list.encode());
}

std::optional<QByteArray> RecoveryParts::part(const QByteArray& name) const
{
    for (const auto& [partName, bytes] : m_parts)
        if (partName == name)
            return bytes;
    return std::nullopt;
}

QString RecoveryParts::text(const QByteArray& name) const
{
    return QString::fromUtf8(part(name).value_or(QByteArray()));
}

QStringList RecoveryParts::list(const QByteArray& name) const
{
    QStringList entries;
    // A missing part decodes from empty bytes, which hold no line end, so it gives an empty list
    // rather than a failure.
    const std::optional<RecoveryParts> list = decode(part(name).value_or(QByteArray()), {});
    if (list)
        for (const auto& [entryName, bytes] : list->m_parts)
            entries.append(QString::fromUtf8(bytes));
    return entries;
}

QByteArray RecoveryParts::encode() const
{
    // Sized exactly, so the output is allocated once: kind "k" with one part "t" of 3 bytes gives
    // 2 + (1 + 1 + 8 + 3) = 15.
    qsizetype size = m_kind.size() + 1;
    for (const auto& [name, bytes] : m_parts)
        size += 1 + name.size() + kSizeBytes + bytes.size();
    QByteArray copy;
    copy.reserve(size);
    copy.append(m_kind).append('\n');
    for (const auto& [name, bytes] : m_parts) {
        Q_ASSERT(name.size() < 256);
        copy.append(char(name.size())).append(name);
        char length[kSizeBytes];
        qToBigEndian<quint64>(quint64(bytes.size()), length);
        copy.append(length, kSizeBytes).append(bytes);
    }
    return copy;
}

std::optional<RecoveryParts> RecoveryParts::decode(QByteArrayView bytes, const QByteArray& kind)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0 || bytes.first(lineEnd) != kind)
        return std::nullopt;
    RecoveryParts parts(kind);
    qsizetype at = lineEnd + 1;
    while (at < bytes.size()) {
        const qsizetype nameSize = quint8(bytes[at]);
        // Checks that the name and the size field both fit before reading either, so a copy cut
        // short stops here instead of reading past its end.
        if (bytes.size() - at - 1 < nameSize + kSizeBytes)
            return std::nullopt;
        const QByteArray name = bytes.sliced(at + 1, nameSize).toByteArray();
        at += 1 + nameSize;
        const quint64 size = qFromBigEndian<quint64>(bytes.data() + at);
        at += kSizeBytes;
        // Compared as unsigned before the cast: a damaged size near 2^64 would turn negative as a
        // qsizetype and slip past a signed check.
        if (size > quint64(bytes.size() - at))
            return std::nullopt;
        parts.add(name, bytes.sliced(at, qsizetype(size)).toByteArray());
        at += qsizetype(size);
    }
    return parts;
}
