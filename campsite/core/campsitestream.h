#pragma once

#include "campsite/core/campsiteobject.h"
#include "campsite/core/campsitereadtarget.h"
#include "campsite/core/objectstreamreader.h"
#include "campsite/core/objectstreamwriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>

/// Campsite objects as an object stream: one entry per object ("TPF0", class
/// and object name, the properties that differ from their defaults, two end
/// bytes), then a closing 0x00. Campsite files and the clipboard hold it.
namespace CampsiteStream {

/// How reading treats what it does not know.
enum class Mode {
    /// Files: unknown kinds of objects, unknown properties, a picture of
    /// another tag and objects with a name that is no identifier are skipped.
    File,
    /// The clipboard: nothing is skipped; any of these stops the reading.
    Clipboard,
};

/// Appends the object entry of \a object.
void writeObjectEntry(ObjectStreamWriter& writer, const CampsiteObject& object);
/// Room enough for the stream of \a objects in most cases, to reserve at once.
qsizetype expectedSize(const QList<const CampsiteObject*>& objects);
/// The stream of \a objects in their order: their entries and the closing 0x00.
QByteArray write(const QList<const CampsiteObject*>& objects);
/// The same, written by \a writer.
void write(ObjectStreamWriter& writer, const QList<const CampsiteObject*>& objects);

/// Told after each object entry how many bytes of the stream have been read;
/// answers whether to go on.
using Proceed = std::function<bool(qsizetype bytesRead)>;
/// Thrown by read() when its Proceed answers false.
struct ReadCancelled {};

/// Reads object entries until the closing 0x00 and hands each object to
/// \a target as soon as its record is read. Returns the number of bytes read,
/// the closing byte included; whatever follows it is not looked at.
/// Throws ObjectStreamError, or ReadCancelled when \a proceed says so; the
/// objects read before stay with \a target.
qsizetype read(QByteArrayView stream, CampsiteReadTarget& target, Mode mode,
               const Proceed& proceed = {});

/// Reads one object entry, or the closing 0x00, from \a reader and hands the
/// object to \a target once its record is read whole. Returns false at the
/// closing 0x00. Throws ObjectStreamError; the target hears of no object
/// whose entry failed, so an entry that ran short may be read again from
/// its start once more of the stream is there.
bool readEntry(ObjectStreamReader& reader, CampsiteReadTarget& target, Mode mode);

/// Whether \a name may name an object: a letter or '_', then letters, digits
/// or '_', all ASCII.
bool isValidIdentifier(const QString& name);

} // namespace CampsiteStream
