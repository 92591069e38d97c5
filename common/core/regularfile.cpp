#include "common/core/regularfile.h"

#include <QFileInfo>

bool isRegularFile(const QString& fileName)
{
    // QFileInfo files pipes, devices and sockets as neither files nor folders.
    const QFileInfo info(fileName);
    return info.exists() && info.isFile();
}
