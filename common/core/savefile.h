#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>

class QIODevice;

/// A file (QFile, QSaveFile) whose every write is whole or fails. The system
/// may write only part of a piece, without an error, when the disk fills up
/// (a 4 KB gap takes 4 KB of a larger piece); QFileDevice hands such a short
/// count on, and a writer that writes its whole output in one piece never
/// learns that the rest was lost. Here the rest is written again until it is
/// all written or the system names its reason (ENOSPC), which the device
/// keeps as its error, so that QSaveFile::commit() refuses the file.
template <class File> class WholeWrites final : public File {
public:
    using File::File;

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        qint64 written = 0;
        while (written < length) {
            const qint64 piece = File::writeData(data + written, length - written);
            if (piece <= 0)
                return -1;
            written += piece;
        }
        return written;
    }
};

/// Writes a file atomically, for every writer of the programs: \a write fills it,
/// and only a complete file replaces what stood under \a fileName, so a failed
/// save leaves the previous file as it was. Throws Failure
/// "Cannot create file "<full path>". <reason>" when the file cannot be made
/// (the reason without trailing full stops and blanks), and Failure(\a writeFailure)
/// when \a write returns false, any write fell short, or the file cannot be
/// committed (synced and renamed).
void saveFile(const QString& fileName, const std::function<bool(QIODevice&)>& write,
              const QString& writeFailure);
