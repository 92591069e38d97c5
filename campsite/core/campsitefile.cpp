#include "campsite/core/campsitefile.h"

#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamerror.h"
#include "campsite/core/objectstreamwriter.h"
#include "common/core/regularfile.h"
#include "common/core/savefile.h"

#include <QFile>
#include <QFileInfo>

namespace CampsiteFile {

QString dialogFilter()
{
    return QStringLiteral("Campsites (*.gnd)");
}

QString defaultSuffix()
{
    return QStringLiteral("gnd");
}

QString cannotReadMessage(const QString& fileName)
{
    return QStringLiteral("%1 can not be read").arg(QFileInfo(fileName).absoluteFilePath());
}

void save(const QString& fileName, const QList<const CampsiteObject*>& objects)
{
    saveFile(
        fileName,
        [&](QIODevice& file) {
            ObjectStreamWriter writer(&file);
            CampsiteStream::write(writer, objects);
            return writer.flush();
        },
        QStringLiteral("Stream write error"));
}

QByteArray readContents(const QString& fileName)
{
    // A named pipe would hold the window in open(), a device be read without end.
    if (!isRegularFile(fileName))
        throw Failure(cannotReadMessage(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(cannotReadMessage(fileName));
    // No more than the file held when it was opened, should it grow meanwhile.
    QByteArray contents = file.read(file.size());
    if (file.error() != QFileDevice::NoError)
        throw Failure(cannotReadMessage(fileName));
    return contents;
}

void readObjects(const QString& fileName, QByteArrayView contents, CampsiteReadTarget& target,
                 const CampsiteStream::Proceed& proceed)
{
    try {
        CampsiteStream::read(contents, target, CampsiteStream::Mode::File, proceed);
    } catch (const ObjectStreamError&) {
        throw Failure(cannotReadMessage(fileName));
    }
}

} // namespace CampsiteFile
