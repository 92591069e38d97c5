#include "common/core/savefile.h"

#include "common/core/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace {

// Why the existing file \a fileName may not be replaced, in the system's words
// ("Read-only file system", "Operation not permitted"); QSaveFile says only
// "Existing file ... is not writable". Empty when the system sees no reason.
QString refusalOfExistingFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    if (::access(path.constData(), F_OK) != 0 || ::access(path.constData(), W_OK) == 0)
        return {};
    return qt_error_string(errno);
}

} // namespace

void saveFile(const QString& fileName, const std::function<bool(QIODevice&)>& write,
              const QString& writeFailure)
{
    WholeWrites<QSaveFile> file(fileName);
    // Unbuffered: writers hand over large pieces, which go straight to the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QString reason = refusalOfExistingFile(fileName);
        if (reason.isEmpty())
            reason = file.errorString();
        while (reason.endsWith(u'.') || reason.endsWith(u' '))
            reason.chop(1);
        const QString path = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
        //: %1 is the file's full path, %2 the system's reason, such as "Permission denied".
        throw Failure(QCoreApplication::translate("SaveFile", "Cannot create file \"%1\". %2")
                          .arg(path, reason));
    }
    // A writer that ignores a failed write still fails the save: the device keeps the error
    // and commit() refuses to replace the file.
    if (!write(file) || file.error() != QFileDevice::NoError || !file.commit())
        throw Failure(writeFailure);
}
