#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

/// What a recovery copy holds: named parts of bytes, in order, behind a line
/// that says whose copy it is. The layout:
///   copy := kind "\n" part*
///   part := name-length (1 byte) name size (8 bytes, big-endian) bytes
/// A copy that is cut short, damaged or of another kind reads as none.
class RecoveryParts {
public:
    explicit RecoveryParts(QByteArray kind = {}) : m_kind(std::move(kind)) {}

    const QByteArray& kind() const { return m_kind; }

    void add(const QByteArray& name, const QByteArray& bytes) { m_parts.append({name, bytes}); }
    void addText(const QByteArray& name, const QString& text) { add(name, text.toUtf8()); }
    /// A list of strings, every entry kept whole (line breaks included).
    void addList(const QByteArray& name, const QStringList& entries);

    /// The bytes of the first part named \a name; nullopt when there is none.
    std::optional<QByteArray> part(const QByteArray& name) const;
    QString text(const QByteArray& name) const;
    QStringList list(const QByteArray& name) const;

    QByteArray encode() const;
    /// The parts of \a bytes when they are a copy of \a kind; nullopt otherwise.
    static std::optional<RecoveryParts> decode(QByteArrayView bytes, const QByteArray& kind);

private:
    QByteArray m_kind;
    QList<std::pair<QByteArray, QByteArray>> m_parts;
};
