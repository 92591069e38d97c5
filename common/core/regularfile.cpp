/*
 * Checks and opens files that users name, and carries file names between the file system's bytes
 * and QString without loss. Bytes that are no UTF-8 become the lone low surrogates U+DC80..U+DCFF
 * on the way in and those bytes again on the way out, while names that are whole UTF-8 take the
 * QFile encodeName and decodeName path. openRegularFile decides by the descriptor it opened, never
 * by an earlier look at the name.
 */
#include "common/core/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char16_t kEscapedByte = 0xDC00; // plus the byte: a byte that is no UTF-8

bool isEscapedByte(char16_t unit)
{
    // Only bytes 0x80 and above are escaped: a byte below 0x80 is always well-formed UTF-8.
    return unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF;
}

// The length of the well-formed UTF-8 sequence at \a at, or 0 if there is none.
qsizetype utf8SequenceAt(const QByteArray& bytes, qsizetype at)
{
    // Past the end reads as 0, which is no continuation byte, so a sequence cut short gives 0.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0; };
    const uchar lead = byte(at);
    const auto continuation = [&](qsizetype i, uchar low = 0x80, uchar high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80)
        return 1;
    // Leads 0x80..0xC1 fall through to 0: continuation bytes, and the overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 needs A0 or above (no overlong forms), ED at most 9F (no surrogates): ED A0 80 is
        // rejected here, and each of its three bytes ends up escaped.
        const uchar low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(at + 1, low, high) && continuation(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs 90 or above against overlong forms; F4 at most 8F keeps code points at or below
        // U+10FFFF.
        const uchar low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(at + 1, low, high) && continuation(at + 2) && continuation(at + 3) ? 4
                                                                                               : 0;
    }
    return 0;
}

} // namespace

bool isRegularFile(const QString& fileName)
{
    // QFileInfo files pipes, devices and sockets as neither files nor folders.
    const QFileInfo info(fileName);
    return info.exists() && info.isFile();
}

bool openRegularFile(QFile& file)
{
    const QByteArray name = fileNameBytes(file.fileName());
    // The C call would read a name with a NUL as the shorter name before it.
    if (name.isEmpty() || name.contains('\0'))
        return false;
    int descriptor = -1;
    // Retried when a signal interrupts the call.
    do
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;
    struct stat status {};
    const int flags = ::fcntl(descriptor, F_GETFL);
    // Regular files never block; reading goes on as usual once it is known to be one.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

QByteArray fileNameBytes(const QString& fileName)
{
    // No escaped unit at all: the name is plain text and takes the usual encoding.
    if (std::none_of(fileName.begin(), fileName.end(),
                     [](QChar c) { return isEscapedByte(c.unicode()); }))
        return QFile::encodeName(fileName);
    QByteArray bytes;
    QString run;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const char16_t unit = fileName[i].unicode();
        // A high surrogate before it would make it half of a pair, never an escaped byte.
        if (isEscapedByte(unit) && (i == 0 || !fileName[i - 1].isHighSurrogate())) {
            bytes += run.toUtf8();
            run.clear();
            // U+DCFF gives back the byte 0xFF.
            bytes += char(unit - kEscapedByte);
        } else {
            run += QChar(unit);
        }
    }
    return bytes + run.toUtf8();
}

QString fileNameFromBytes(const QByteArray& bytes)
{
    // Whole UTF-8 keeps the usual decoding; only other names are walked byte by byte.
    if (QByteArrayView(bytes).isValidUtf8())
        return QFile::decodeName(bytes);
    QString name;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        if (const qsizetype length = utf8SequenceAt(bytes, at)) {
            at += length;
            continue;
        }
        // The well-formed run before the bad byte goes in first: "a", 0xFF, "b" becomes "a",
        // U+DCFF, "b".
        name += QString::fromUtf8(bytes.sliced(runStart, at - runStart));
        name += QChar(char16_t(kEscapedByte + uchar(bytes[at])));
        runStart = ++at;
    }
    return name + QString::fromUtf8(bytes.sliced(runStart));
}
