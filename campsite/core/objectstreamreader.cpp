/*
 * Reads an object stream in place, advancing one position through a byte view that it never
 * copies. Every read goes through need(), which throws endOfStream when too few bytes are left and
 * records in m_ranShort whether that was for want of bytes. Tags, integers, strings and binary
 * values are read as a tag followed by its payload. Skipping recurses through lists, collections
 * and object records, counting depth with enter() and leave() so that nesting past kMaxDepth
 * throws invalidFormat.
 */
#include "campsite/core/objectstreamreader.h"

#include "campsite/core/windows1252.h"

#include <QtEndian>

#include <algorithm>

namespace {

// The payload size of the tags whose payload has a fixed size.
qsizetype fixedPayloadSize(ObjectStreamTag tag)
{
    // The value -1 marks the tags whose payload carries its own length or nested values;
    // skipValuePayload handles each of those by its tag.
    switch (tag) {
    case ObjectStreamTag::EndOfList:
    case ObjectStreamTag::False:
    case ObjectStreamTag::True:
    case ObjectStreamTag::Nil:
        return 0;
    case ObjectStreamTag::Int8:
        return 1;
    case ObjectStreamTag::Int16:
        return 2;
    case ObjectStreamTag::Int32:
    case ObjectStreamTag::Single:
        return 4;
    case ObjectStreamTag::Currency:
    case ObjectStreamTag::Date:
    case ObjectStreamTag::Int64:
        return 8;
    case ObjectStreamTag::Extended:
        return 10;
    default:
        return -1;
    }
}

} // namespace

void ObjectStreamReader::need(qsizetype count) const
{
    if (count < 0 || count > bytesLeft()) {
        // Only a count that is non-negative but larger than what is left marks the stream as
        // short; a negative count sets the flag false.
        m_ranShort = count >= 0;
        throw ObjectStreamError::endOfStream();
    }
}

void ObjectStreamReader::enter()
{
    // The depth is raised before the check, so the 513th nested level throws; leave() undoes one
    // enter() only on the path that returns normally.
    if (++m_depth > kMaxDepth)
        throw ObjectStreamError::invalidFormat();
}

quint8 ObjectStreamReader::peekByte() const
{
    need(1);
    return static_cast<quint8>(m_stream[m_position]);
}

quint8 ObjectStreamReader::readByte()
{
    const quint8 byte = peekByte();
    ++m_position;
    return byte;
}

QByteArrayView ObjectStreamReader::readBytes(qsizetype count)
{
    need(count);
    const QByteArrayView bytes = m_stream.sliced(m_position, count);
    m_position += count;
    return bytes;
}

quint32 ObjectStreamReader::readUInt32()
{
    return qFromLittleEndian<quint32>(readBytes(4).data());
}

void ObjectStreamReader::readEndOfList()
{
    if (readByte() != 0)
        throw ObjectStreamError::invalidFormat();
}

void ObjectStreamReader::readSignature()
{
    if (readBytes(4) != QByteArrayView("TPF0", 4))
        throw ObjectStreamError::invalidFormat();
}

std::optional<ObjectStreamReader::Prefix> ObjectStreamReader::readPrefix()
{
    // A byte whose high four bits are not all set is no prefix and is left unread for the class
    // name.
    if ((peekByte() & 0xF0) != 0xF0)
        return std::nullopt;
    Prefix prefix;
    prefix.flags = readByte() & 0x0F;
    // The child position follows as a full tagged integer, so a tag other than 2, 3 or 4 throws
    // invalidPropertyValue here.
    if (prefix.flags & kChildPositionFlag)
        prefix.childPosition = readInteger();
    return prefix;
}

QByteArrayView ObjectStreamReader::readShortString()
{
    // The length byte limits a short string to 255 bytes; a length of 0 gives an empty view, which
    // is how a set ends.
    return readBytes(readByte());
}

ObjectStreamTag ObjectStreamReader::peekTag() const
{
    const quint8 tag = peekByte();
    // Unknown tag bytes are refused before the cast, so no out-of-range enum value reaches the
    // switches.
    if (tag > kLastObjectStreamTag)
        throw ObjectStreamError::invalidFormat();
    return ObjectStreamTag(tag);
}

ObjectStreamTag ObjectStreamReader::readTag()
{
    const ObjectStreamTag tag = peekTag();
    ++m_position;
    return tag;
}

qint32 ObjectStreamReader::readIntegerPayload(ObjectStreamTag tag)
{
    switch (tag) {
    case ObjectStreamTag::Int8:
        // Sign-extended: the byte 0xFF gives -1, not 255.
        return qint8(readByte());
    case ObjectStreamTag::Int16:
        return qFromLittleEndian<qint16>(readBytes(2).data());
    case ObjectStreamTag::Int32:
        return qFromLittleEndian<qint32>(readBytes(4).data());
    default:
        throw ObjectStreamError::invalidPropertyValue();
    }
}

qint32 ObjectStreamReader::readInteger()
{
    return readIntegerPayload(readTag());
}

QByteArrayView ObjectStreamReader::readBinaryPayload()
{
    return readBinaryBytes();
}

QByteArrayView ObjectStreamReader::readBinaryBytes()
{
    // The position of the length is taken before the length is read, so shortBinary() can point
    // back at it.
    const qsizetype lengthAt = m_position;
    const quint32 length = readUInt32();
    // The length is recorded before readBytes() throws endOfStream, so a caller that catches the
    // error can still find where the value began.
    if (length > bytesLeft())
        m_shortBinary = ShortBinary{lengthAt, length};
    return readBytes(length);
}

QString ObjectStreamReader::readStringPayload(ObjectStreamTag tag)
{
    switch (tag) {
    case ObjectStreamTag::String:
        return Windows1252::toUnicode(readShortString());
    case ObjectStreamTag::LongString:
    case ObjectStreamTag::Utf8String:
        return decodeInSlices(readBytes(readUInt32()), tag);
    case ObjectStreamTag::WideString:
        // The count is in 16-bit units, so it is doubled in qsizetype: 0x80000000 units give
        // 0x100000000 bytes, which need() refuses rather than overflowing.
        return decodeInSlices(readBytes(2 * qsizetype(readUInt32())), tag);
    default:
        throw ObjectStreamError::invalidPropertyValue();
    }
}

QString ObjectStreamReader::decodeInSlices(QByteArrayView bytes, ObjectStreamTag tag) const
{
    const auto decode = [tag](QByteArrayView slice) {
        if (tag == ObjectStreamTag::LongString)
            return Windows1252::toUnicode(slice);
        if (tag == ObjectStreamTag::Utf8String)
            return QString::fromUtf8(slice);
        // Half the byte count as UTF-16 units, read little-endian straight into the string's
        // storage.
        QString text(slice.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(slice.data(), text.size(), text.data());
        return text;
    };
    // With no callback, or a string of one slice or less, everything is decoded at once.
    if (bytes.size() <= kSlice || !m_betweenSlices)
        return decode(bytes);
    QString text;
    text.reserve(tag == ObjectStreamTag::WideString ? bytes.size() / 2 : bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = std::min(at + kSlice, bytes.size());
        // A slice ends where a character begins: before a byte that does not
        // continue a UTF-8 sequence (if one is near), so no sequence is split.
        if (tag == ObjectStreamTag::Utf8String && end < bytes.size()) {
            // Example: a 3-byte UTF-8 sequence whose lead byte sits at end - 2 moves end back to
            // end - 2, so the whole sequence starts the next slice.
            qsizetype start = end;
            while (start > end - 4 && (quint8(bytes[start]) & 0xC0) == 0x80)
                --start;
            // After three continuation bytes in a row no lead byte is near, and end stays where it
            // was.
            if ((quint8(bytes[start]) & 0xC0) != 0x80)
                end = start;
        }
        text += decode(bytes.sliced(at, end - at));
        at = end;
        // The callback runs only between slices, never after the last one.
        if (at < bytes.size())
            m_betweenSlices();
    }
    return text;
}

void ObjectStreamReader::skipValuePayload(ObjectStreamTag tag)
{
    const qsizetype fixed = fixedPayloadSize(tag);
    if (fixed >= 0) {
        readBytes(fixed);
        return;
    }
    switch (tag) {
    case ObjectStreamTag::String:
    case ObjectStreamTag::Identifier:
        readShortString();
        return;
    case ObjectStreamTag::Binary:
        readBinaryBytes();
        return;
    case ObjectStreamTag::LongString:
    case ObjectStreamTag::Utf8String:
        readBytes(readUInt32());
        return;
    case ObjectStreamTag::WideString:
        readBytes(2 * qsizetype(readUInt32()));
        return;
    case ObjectStreamTag::List:
        enter();
        while (!atEndOfList())
            skipValue();
        readEndOfList();
        leave();
        return;
    case ObjectStreamTag::Set:
        // Set names are read until the empty short string, whose 0x00 length byte closes the set.
        while (!readShortString().isEmpty()) {
        }
        return;
    case ObjectStreamTag::Collection:
        enter();
        while (!atEndOfList()) {
            // Each item is either a tag 2, 3 or 4 followed by tag 1, or tag 1 alone, and then
            // property records up to their 0x00.
            const ObjectStreamTag itemTag = readTag();
            if (itemTag == ObjectStreamTag::Int8 || itemTag == ObjectStreamTag::Int16 ||
                itemTag == ObjectStreamTag::Int32) {
                readIntegerPayload(itemTag);
                if (readTag() != ObjectStreamTag::List)
                    throw ObjectStreamError::invalidFormat();
            } else if (itemTag != ObjectStreamTag::List) {
                throw ObjectStreamError::invalidFormat();
            }
            skipProperties();
        }
        readEndOfList();
        leave();
        return;
    default:
        throw ObjectStreamError::invalidFormat();
    }
}

void ObjectStreamReader::skipValue()
{
    skipValuePayload(readTag());
}

void ObjectStreamReader::skipProperties()
{
    while (!atEndOfList()) {
        readShortString();
        skipValue();
    }
    readEndOfList();
}

void ObjectStreamReader::skipObjectRecordBody()
{
    enter();
    skipProperties();
    while (!atEndOfList())
        skipObjectRecord();
    readEndOfList();
    leave();
}

void ObjectStreamReader::skipObjectRecord()
{
    // Prefix, class name and object name, in that order.
    readPrefix();
    readShortString();
    readShortString();
    skipObjectRecordBody();
}
