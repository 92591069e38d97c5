#pragma once

#include "campsite/core/campsiteobject.h"
#include "campsite/core/campsitereadtarget.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

/// Campsite objects on the system clipboard: the clipboard block (a 4-byte
/// length L and L bytes of object stream) under the format
/// "Dsn_ClipboardFormat", so objects travel between running windows.
namespace CampsiteClipboard {

/// The clipboard format, used as the MIME type of the clipboard data.
QString format();

/// The clipboard block of \a stream.
QByteArray block(QByteArrayView stream);
/// The stream of a clipboard block; throws ObjectStreamError when the block
/// is shorter than its length says. Bytes after the stream are not part of it.
QByteArrayView streamOf(QByteArrayView block);

/// Puts \a objects, in this order, on the clipboard, replacing what it held.
void copy(const QList<const CampsiteObject*>& objects);
/// Whether the clipboard holds campsite objects.
bool hasObjects();
/// Reads the clipboard's objects into \a target, each brought inside an area
/// of \a targetSize as soon as it is read. Nothing is skipped: any object or
/// value the reader does not take stops the paste with ObjectStreamError,
/// the objects pasted before it staying with \a target.
void paste(CampsiteReadTarget& target, QSize targetSize);
/// Told how many of the clipboard block's bytes have been read; answers
/// whether to go on (false stops the paste with CampsiteStream::ReadCancelled).
using PasteProgress = std::function<bool(qsizetype bytesRead, qsizetype bytesTotal)>;
/// The same, bringing the objects inside \a area, which need not start at (0, 0).
void paste(CampsiteReadTarget& target, const QRect& area, const PasteProgress& progress = {});

/// \a rect moved inside an area of \a area: a left beyond the area's width
/// becomes the width less what the object covers of it (its width, none for
/// a negative width), and a negative left 0; the same for top and height.
/// Width and height stay as they are, whatever they are, so a pasted left
/// and top always lie within the area (0..width, 0..height).
StoredRect broughtInside(StoredRect rect, QSize area);
/// The same rule for an area that lies anywhere: its left and top edges take
/// the place of 0.
StoredRect broughtInside(StoredRect rect, const QRect& area);

} // namespace CampsiteClipboard
