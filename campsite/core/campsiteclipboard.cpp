/*
 * Puts campsite objects on the system clipboard as one length-prefixed block and reads them back.
 * copy writes the object stream behind a 4-byte little-endian length. paste takes that block from
 * the clipboard, cuts the stream out with streamOf and reads it through PasteTarget, which moves
 * each object inside the given area before the real target receives it.
 */
#include "campsite/core/campsiteclipboard.h"

#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamerror.h"
#include "campsite/core/objectstreamwriter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// Hands pasted objects on, each brought inside the target first.
class PasteTarget final : public CampsiteReadTarget {
public:
    PasteTarget(CampsiteReadTarget& target, const QRect& area) : m_target(target), m_area(area) {}

    ObjectName nameForReadObject(const ObjectName& storedName, CampsiteObject::Kind kind) override
    {
        return m_target.nameForReadObject(storedName, kind);
    }

    void addReadObject(CampsiteObject object) override
    {
        // Only left and top change here; the stored width and height are handed on as they were.
        object.setStoredGeometry(
            CampsiteClipboard::broughtInside(object.geometryToWrite(), m_area));
        m_target.addReadObject(std::move(object));
    }

private:
    CampsiteReadTarget& m_target;
    QRect m_area;
};

} // namespace

namespace CampsiteClipboard {

QString format()
{
    return QStringLiteral("Dsn_ClipboardFormat");
}

QByteArray block(QByteArrayView stream)
{
    QByteArray block(4, Qt::Uninitialized);
    // A 10-byte stream gives a 14-byte block whose first four bytes hold 10, low byte first.
    qToLittleEndian<quint32>(quint32(stream.size()), block.data());
    block.append(stream.data(), stream.size());
    return block;
}

QByteArrayView streamOf(QByteArrayView block)
{
    if (block.size() < 4)
        throw ObjectStreamError::endOfStream();
    const quint32 length = qFromLittleEndian<quint32>(block.data());
    if (length > quint64(block.size() - 4))
        throw ObjectStreamError::endOfStream();
    return block.sliced(4, length);
}

void copy(const QList<const CampsiteObject*>& objects)
{
    // The stream is written behind room for its length, so that a large one
    // is not copied again to make the block.
    ObjectStreamWriter writer(4 + CampsiteStream::expectedSize(objects));
    // A placeholder that is overwritten once the stream's real length is known.
    writer.writeUInt32(0);
    CampsiteStream::write(writer, objects);
    QByteArray stream = writer.takeData();
    // Less 4, because the written data also holds the placeholder itself.
    qToLittleEndian<quint32>(quint32(stream.size() - 4), stream.data());
    auto* data = new QMimeData;
    data->setData(format(), stream);
    QGuiApplication::clipboard()->setMimeData(data);
}

bool hasObjects()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(format());
}

void paste(CampsiteReadTarget& target, QSize targetSize)
{
    paste(target, QRect(QPoint(0, 0), targetSize));
}

void paste(CampsiteReadTarget& target, const QRect& area, const PasteProgress& progress)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    // When the format is absent this block is empty, and streamOf then throws.
    const QByteArray clipboardBlock = data->data(format());
    PasteTarget pasteTarget(target, area);
    CampsiteStream::Proceed proceed;
    if (progress)
        proceed = [&](qsizetype bytesRead) { return progress(bytesRead, clipboardBlock.size()); };
    CampsiteStream::read(streamOf(clipboardBlock), pasteTarget, CampsiteStream::Mode::Clipboard,
                         proceed);
}

StoredRect broughtInside(StoredRect rect, QSize area)
{
    return broughtInside(rect, QRect(QPoint(0, 0), area));
}

StoredRect broughtInside(StoredRect rect, const QRect& area)
{
    // In 64 bits, and by what the object covers: a negative width or height
    // covers nothing, so such an object goes to the edge itself, not beyond it.
    // The area and the object may lie far apart.
    const auto inside = [](qint32 at, qint32 size, qint64 low, qint64 extent) {
        qint64 position = at;
        // For an area at 0 of width 100, a left of 150 and width 30 become 70; with width -5 they
        // become 100.
        if (position > low + extent)
            position = low + extent - std::max(0, size);
        // An object wider than the area can land below low, so it is raised to low: width 150 in
        // that area gives 0.
        position = std::max(position, low);
        return qint32(std::clamp<qint64>(position, std::numeric_limits<qint32>::min(),
                                         std::numeric_limits<qint32>::max()));
    };
    rect.left = inside(rect.left, rect.width, area.x(), area.width());
    rect.top = inside(rect.top, rect.height, area.y(), area.height());
    return rect;
}

} // namespace CampsiteClipboard
