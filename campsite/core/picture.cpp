#include "campsite/core/picture.h"

#include <QAtomicInt>
#include <QHash>
#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <list>

struct Picture::Shared {
    mutable QAtomicInt references;
    QByteArray block;
    QByteArrayView bmp; ///< the bitmap file within the block
    QSize size;
    qint64 key = 0;
    // The decoded pixels while DecodedPictures holds them, and where.
    mutable QImage image;
    mutable std::list<const Shared*>::iterator recent;
    mutable bool decoded = false;
};

namespace {

const QByteArray kBitmapClass = QByteArrayLiteral("TBitmap");
// The graphic class of a picture block is a short string of at most 63 bytes of text.
constexpr qsizetype kMaxClassLength = 63;
// A bitmap file's header: "BM", the file's size and two reserved words, the offset of the pixels.
constexpr qsizetype kFileHeaderSize = 14;

using SharedPictures = QHash<QByteArray, const Picture::Shared*>;

// Equal blocks share one decoded picture while any picture holds it; the last
// picture of a block takes its entry with it.
SharedPictures& sharedPictures()
{
    // Never destroyed, so a picture that outlives the other statics can still leave.
    static SharedPictures* const pictures = new SharedPictures;
    return *pictures;
}

// The pictures that hold decoded pixels, the one used last first, and the
// bytes they hold together.
class DecodedPictures {
public:
    static DecodedPictures& instance()
    {
        static DecodedPictures* const decoded = new DecodedPictures;
        return *decoded;
    }

    qint64 bytes() const { return m_bytes; }

    void use(const Picture::Shared& picture)
    {
        if (picture.decoded)
            m_recent.splice(m_recent.begin(), m_recent, picture.recent);
    }

    // Gives \a picture its pixels, then takes them from the pictures used
    // longest ago until the budget holds again (or only \a picture is left).
    void hold(const Picture::Shared& picture, QImage image)
    {
        drop(picture);
        m_bytes += image.sizeInBytes();
        picture.image = std::move(image);
        m_recent.push_front(&picture);
        picture.recent = m_recent.begin();
        picture.decoded = true;
        while (m_bytes > Picture::kDecodedBudget && m_recent.back() != &picture)
            drop(*m_recent.back());
    }

    void drop(const Picture::Shared& picture)
    {
        if (!picture.decoded)
            return;
        m_bytes -= picture.image.sizeInBytes();
        picture.image = QImage();
        m_recent.erase(picture.recent);
        picture.decoded = false;
    }

private:
    std::list<const Picture::Shared*> m_recent;
    qint64 m_bytes = 0;
};

// A read-only device over bytes that it does not own. Unlike QBuffer it does
// not warn when the reader seeks past the end of a broken file.
class BytesDevice final : public QIODevice {
public:
    explicit BytesDevice(QByteArrayView bytes) : m_bytes(bytes) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 at = pos();
        if (at >= m_bytes.size())
            return at == m_bytes.size() ? 0 : -1;
        const qint64 count = std::min(maxSize, m_bytes.size() - at);
        std::copy_n(m_bytes.data() + at, count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArrayView m_bytes;
};

// Qt's image readers report a broken picture on the terminal as well; a broken
// picture in a campsite file is expected and is left out, so they are kept
// quiet while a picture is decoded.
class QuietReaders {
public:
    QuietReaders() : m_previous(qInstallMessageHandler(&quiet)) {}
    ~QuietReaders() { qInstallMessageHandler(m_previous); }
    QuietReaders(const QuietReaders&) = delete;
    QuietReaders& operator=(const QuietReaders&) = delete;

private:
    static void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler m_previous;
};

// The bitmap file at the start of the S bytes of a "TBitmap" picture block
// (a writer may leave bytes after it), or an empty view.
QByteArrayView bmpFileOf(QByteArrayView block)
{
    if (block.isEmpty())
        return {};
    const qsizetype nameLength = static_cast<unsigned char>(block[0]);
    if (nameLength > kMaxClassLength || block.size() < 1 + nameLength + 4)
        return {};
    if (block.sliced(1, nameLength) != QByteArrayView(kBitmapClass))
        return {};
    const qsizetype sizeAt = 1 + nameLength;
    const quint32 size = qFromLittleEndian<quint32>(block.data() + sizeAt);
    if (size != quint64(block.size() - sizeAt - 4))
        return {};
    const QByteArrayView bytes = block.sliced(sizeAt + 4);
    if (!bytes.startsWith("BM") || bytes.size() < kFileHeaderSize)
        return {};
    // The file's own size, where it names one that fits, is where the bitmap ends.
    const quint32 fileSize = qFromLittleEndian<quint32>(bytes.data() + 2);
    if (fileSize > kFileHeaderSize && fileSize < quint64(bytes.size()))
        return bytes.first(fileSize);
    return bytes;
}

// A bitmap file's header may claim any size; a picture is decoded only when
// its pixels are in proportion to its bytes (run-length coding allowed for).
bool isInProportion(QSize size, qsizetype fileSize)
{
    if (size.isEmpty())
        return false;
    const qint64 decodedBytes = 4 * qint64(size.width()) * size.height();
    return decodedBytes <= (qint64(1) << 20) + 64 * qint64(fileSize);
}

QImage decodeBmp(QByteArrayView bmp)
{
    if (bmp.isEmpty())
        return {};
    const QuietReaders quiet;
    BytesDevice device(bmp);
    QImageReader reader(&device, "BMP");
    if (!isInProportion(reader.size(), bmp.size()))
        return {};
    return reader.read();
}

qint64 nextKey()
{
    static qint64 key = 0;
    return ++key;
}

} // namespace

Picture Picture::fromBlock(const QByteArray& block)
{
    return fromBlock(QByteArrayView(block), &block);
}

Picture Picture::fromBlock(QByteArrayView block)
{
    return fromBlock(block, nullptr);
}

Picture Picture::fromBlock(QByteArrayView block, const QByteArray* owner)
{
    auto& pictures = sharedPictures();
    const QByteArray key = QByteArray::fromRawData(block.data(), block.size());
    if (const auto found = pictures.constFind(key); found != pictures.cend())
        return Picture(*found);
    // Decoded whole once, so that only readable pictures are kept.
    const QByteArrayView bmp = bmpFileOf(block);
    QImage image = decodeBmp(bmp);
    if (image.isNull())
        return {};
    auto* shared = new Shared;
    shared->block = owner ? *owner : block.toByteArray();
    shared->bmp = QByteArrayView(shared->block).sliced(bmp.data() - block.data(), bmp.size());
    shared->size = image.size();
    shared->key = nextKey();
    DecodedPictures::instance().hold(*shared, std::move(image));
    pictures.insert(shared->block, shared);
    return Picture(shared);
}

Picture::Picture(const Shared* shared) : m_shared(shared)
{
    m_shared->references.ref();
}

Picture::Picture(const Picture& other) : m_shared(other.m_shared)
{
    if (m_shared)
        m_shared->references.ref();
}

Picture& Picture::operator=(const Picture& other)
{
    Picture copy(other);
    std::swap(m_shared, copy.m_shared);
    return *this;
}

Picture& Picture::operator=(Picture&& other) noexcept
{
    Picture gone(std::move(*this));
    std::swap(m_shared, other.m_shared);
    return *this;
}

Picture::~Picture()
{
    // The last picture of a block takes its decoded pixels and its entry with it.
    if (!m_shared || m_shared->references.deref())
        return;
    DecodedPictures::instance().drop(*m_shared);
    sharedPictures().remove(m_shared->block);
    delete m_shared;
}

Picture Picture::fromBmpFile(const QByteArray& bmpFile)
{
    QByteArray block;
    block.append(char(kBitmapClass.size()));
    block.append(kBitmapClass);
    char size[4];
    qToLittleEndian<quint32>(quint32(bmpFile.size()), size);
    block.append(size, 4);
    block.append(bmpFile);
    return fromBlock(block);
}

QByteArray Picture::block() const
{
    return m_shared ? m_shared->block : QByteArray();
}

QSize Picture::size() const
{
    return m_shared ? m_shared->size : QSize();
}

QImage Picture::image() const
{
    if (!m_shared)
        return {};
    DecodedPictures& decoded = DecodedPictures::instance();
    if (m_shared->decoded) {
        decoded.use(*m_shared);
        return m_shared->image;
    }
    QImage image = decodeBmp(m_shared->bmp);
    decoded.hold(*m_shared, image);
    return image;
}

qint64 Picture::cacheKey() const
{
    return m_shared ? m_shared->key : 0;
}

qint64 Picture::decodedBytes()
{
    return DecodedPictures::instance().bytes();
}

bool operator==(const Picture& a, const Picture& b)
{
    return a.m_shared == b.m_shared || a.block() == b.block();
}
