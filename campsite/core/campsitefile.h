#pragma once

#include "campsite/core/campsiteobject.h"
#include "campsite/core/campsitereadtarget.h"
#include "campsite/core/campsitestream.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// Campsite files (".gnd"): the object stream of the layout area's objects.
/// Failures are thrown as Failure with the text the error box shows.
namespace CampsiteFile {

/// The file filter of the open and save dialogs.
QString dialogFilter();
/// The suffix the dialogs add to a name typed without one.
QString defaultSuffix();

/// Writes \a objects, in their order, to \a fileName. The save is atomic: the
/// file is replaced only once all of it is written, so a failed save leaves
/// an existing file as it was. Fails with "Cannot create file "<name>".
/// <reason>" or with "Stream write error".
void save(const QString& fileName, const QList<const CampsiteObject*>& objects);

/// Reads the objects of the file \a fileName into \a target, skipping what a
/// file may hold beyond images and labels. Bytes after the closing 0x00 are
/// ignored. Fails with "<full path> can not be read" when it is no regular
/// file (a named pipe, a device, a folder), cannot be opened or read, or its
/// stream fails; the objects read before a failure stay with \a target. The
/// whole file is never held: it is read in pieces, each as large as the
/// entries in it need, and no further than the file's size when it was
/// opened. \a proceed hears how far the reading has come and may cancel it
/// (CampsiteStream::ReadCancelled).
void read(const QString& fileName, CampsiteReadTarget& target,
          const CampsiteStream::Proceed& proceed = {});

/// The failure text for a file that cannot be read: its full path and " can not be read".
QString cannotReadMessage(const QString& fileName);

} // namespace CampsiteFile
