#include "campsite/core/campsitefile.h"

#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamerror.h"
#include "campsite/core/objectstreamwriter.h"
#include "campsite/core/picture.h"
#include "common/core/regularfile.h"
#include "common/core/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace CampsiteFile {

QString dialogFilter()
{
    //: The file dialogs' file type: translate the description only, keep "(*.gnd)" as it is.
    return QCoreApplication::translate("CampsiteFile", "Campsites (*.gnd)");
}

QString defaultSuffix()
{
    return QStringLiteral("gnd");
}

QString cannotReadMessage(const QString& fileName)
{
    //: %1 is the file's full path.
    return QCoreApplication::translate("CampsiteFile", "%1 can not be read")
        .arg(QFileInfo(fileName).absoluteFilePath());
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
        //: Saving a campsite failed while writing its objects.
        QCoreApplication::translate("CampsiteFile", "Stream write error"));
}

namespace {

// Opens \a file for reading if it is a regular file: a named pipe would hold
// the window in open(), a device be read without end.
void openForReading(QFile& file)
{
    if (!openRegularFile(file))
        throw Failure(cannotReadMessage(file.fileName()));
}

// The bytes of a file read so far that the reading has not passed yet.
class FilePieces {
public:
    FilePieces(QFile& file, const CampsiteStream::Proceed& proceed)
        : m_file(file), m_proceed(proceed), m_size(file.size()), m_left(m_size)
    {
    }

    /// The bytes from the reading position on.
    QByteArrayView rest() const { return QByteArrayView(m_bytes).sliced(m_at); }
    /// Where the rest begins in the file.
    qsizetype position() const { return m_passed + m_skipped + m_at; }
    bool atEndOfFile() const { return m_left == 0; }

    void pass(qsizetype count) { m_at += count; }

    /// Reads a piece more: at least kPiece bytes, and at least as many as
    /// the rest holds, so that an entry that runs short again and again is
    /// read again only as often as its size doubles. Reading one large entry
    /// is asked to proceed after every kPiece bytes.
    void readMore()
    {
        m_bytes.remove(0, m_at);
        m_passed += m_at;
        m_at = 0;
        const qsizetype wanted = std::min(m_left, std::max(kPiece, m_bytes.size()));
        for (qsizetype done = 0; done < wanted;) {
            const qsizetype piece = std::min(kPiece, wanted - done);
            const qsizetype had = m_bytes.size();
            m_bytes.resize(had + piece);
            const qint64 got = m_file.read(m_bytes.data() + had, piece);
            if (got < 0 || m_file.error() != QFileDevice::NoError)
                throw Failure(cannotReadMessage(m_file.fileName()));
            m_bytes.resize(had + got);
            done += got;
            m_left -= got;
            // A file that shrank since it was opened ends where it ends now.
            if (got < piece) {
                m_left = 0;
                return;
            }
            if (done < wanted && m_proceed && !m_proceed(position() + m_bytes.size() - m_at))
                throw CampsiteStream::ReadCancelled();
        }
    }

    /// Leaves the \a length bytes of the tag 10 value whose 4-byte length
    /// lies at \a lengthAt in the rest out, without reading them: the value
    /// reads as empty. False when the file ends before them.
    bool skipBinary(qsizetype lengthAt, quint32 length)
    {
        const qsizetype payloadAt = m_at + lengthAt + 4;
        const qint64 fileAt = m_file.pos() - (m_bytes.size() - payloadAt);
        if (qint64(length) > m_left + (m_bytes.size() - payloadAt) || !m_file.seek(fileAt + length))
            return false;
        m_left = m_size - (fileAt + length);
        m_bytes.truncate(payloadAt);
        qToLittleEndian<quint32>(0, m_bytes.data() + payloadAt - 4);
        m_skipped += length;
        return true;
    }

private:
    static constexpr qsizetype kPiece = 1 << 20;

    QFile& m_file;
    const CampsiteStream::Proceed& m_proceed;
    const qint64 m_size; ///< the file's size at opening: no more is read
    QByteArray m_bytes;
    qsizetype m_at = 0;
    qsizetype m_passed = 0;  ///< bytes of the file before m_bytes that were read
    qsizetype m_skipped = 0; ///< bytes of the file before m_bytes left unread
    qsizetype m_left;        ///< bytes of the file not read yet, as far as its size at opening
};

} // namespace

void read(const QString& fileName, CampsiteReadTarget& target,
          const CampsiteStream::Proceed& proceed)
{
    QFile file(fileName);
    openForReading(file);
    // Heard inside an entry as well, never going back.
    qsizetype heard = 0;
    const CampsiteStream::Proceed forward = [&](qsizetype bytesRead) {
        heard = std::max(heard, bytesRead);
        return !proceed || proceed(heard);
    };
    FilePieces pieces(file, forward);
    for (;;) {
        ObjectStreamReader reader(pieces.rest());
        // Turning one long string into text is heard too, at the same count.
        reader.setBetweenSlices([&] {
            if (!forward(heard))
                throw CampsiteStream::ReadCancelled();
        });
        bool more = false;
        try {
            more = CampsiteStream::readEntry(reader, target, CampsiteStream::Mode::File);
        } catch (const ObjectStreamError&) {
            if (!reader.ranShort())
                throw Failure(cannotReadMessage(fileName));
            // No picture that can be decoded is this large: its bytes are not read at all.
            if (const auto binary = reader.shortBinary();
                binary && binary->length > Picture::kLargestBlock) {
                if (!pieces.skipBinary(binary->lengthAt, binary->length))
                    throw Failure(cannotReadMessage(fileName));
                continue;
            }
            if (pieces.atEndOfFile())
                throw Failure(cannotReadMessage(fileName));
            pieces.readMore();
            continue;
        }
        pieces.pass(reader.position());
        if (!more)
            return;
        if (!forward(pieces.position()))
            throw CampsiteStream::ReadCancelled();
    }
}

} // namespace CampsiteFile
