#include "roster/rosterpictures.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

QPixmap rosterPicture(const QString& fileName)
{
    // Read by the format the suffix names, never by asking each image-format
    // plugin whether it knows the bytes: that question loads every plugin (and
    // Qt SVG with them) while the program starts.
    QImageReader reader(QStringLiteral(":/roster/") + fileName,
                        QFileInfo(fileName).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon rosterIcon(const QString& fileName)
{
    // Made from a pixmap: an icon made from a file name identifies the file
    // by its contents as above.
    return QIcon(rosterPicture(fileName));
}
