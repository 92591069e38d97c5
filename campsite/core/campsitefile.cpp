#include "campsite/core/campsitefile.h"

#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamerror.h"
#include "campsite/core/objectstreamwriter.h"
#include "common/core/regularfile.h"
#include "common/core/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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

namespace {

// Opens \a file for reading if it is a regular file: a named pipe would hold
// the window in open(), a device be read without end.
void openForReading(QFile& file)
{
    if (!isRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly))
        throw Failure(cannotReadMessage(file.fileName()));
}

// The bytes of a file read so far that the reading has not passed yet.
class FilePieces {
public:
    explicit FilePieces(QFile& file) : m_file(file), m_left(file.size()) {}

    /// The bytes from the reading position on.
    QByteArrayView rest() const { return QByteArrayView(m_bytes).sliced(m_at); }
    /// Where the rest begins in the file.
    qsizetype position() const { return m_passed + m_at; }
    bool atEndOfFile() const { return m_left == 0; }

    void pass(qsizetype count) { m_at += count; }

    /// Reads a piece more: at least kPiece bytes, and at least as many as
    /// the rest holds, so that an entry that runs short again and again is
    /// read again only as often as its size doubles.
    void readMore()
    {
        m_bytes.remove(0, m_at);
        m_passed += m_at;
        m_at = 0;
        const qsizetype wanted = std::min(m_left, std::max(kPiece, m_bytes.size()));
        const qsizetype had = m_bytes.size();
        m_bytes.resize(had + wanted);
        const qint64 got = m_file.read(m_bytes.data() + had, wanted);
        if (got < 0 || m_file.error() != QFileDevice::NoError)
            throw Failure(cannotReadMessage(m_file.fileName()));
        m_bytes.resize(had + got);
        // A file that shrank since it was opened ends where it ends now.
        m_left = got < wanted ? 0 : m_left - got;
    }

private:
    static constexpr qsizetype kPiece = 1 << 20;

    QFile& m_file;
    QByteArray m_bytes;
    qsizetype m_at = 0;
    qsizetype m_passed = 0; ///< bytes of the file before m_bytes
    qsizetype m_left;       ///< bytes of the file not read yet, as far as its size at opening
};

} // namespace

void read(const QString& fileName, CampsiteReadTarget& target,
          const CampsiteStream::Proceed& proceed)
{
    QFile file(fileName);
    openForReading(file);
    FilePieces pieces(file);
    for (;;) {
        ObjectStreamReader reader(pieces.rest());
        bool more = false;
        try {
            more = CampsiteStream::readEntry(reader, target, CampsiteStream::Mode::File);
        } catch (const ObjectStreamError&) {
            if (!reader.ranShort() || pieces.atEndOfFile())
                throw Failure(cannotReadMessage(fileName));
            pieces.readMore();
            continue;
        }
        pieces.pass(reader.position());
        if (!more)
            return;
        if (proceed && !proceed(pieces.position()))
            throw CampsiteStream::ReadCancelled();
    }
}

} // namespace CampsiteFile
