/*
 * Builds an object stream in m_data, which is either kept in memory or handed on to a device once
 * it holds kDevicePiece bytes. Only append(), appendAscii() and the wide path of writeString()
 * check whether the buffer is full, so tags, lengths and small integers wait in the buffer until
 * the next such call or flush(). Any device write that comes up short sets m_failed, and flush()
 * reports it.
 */
#include "campsite/core/objectstreamwriter.h"

#include "campsite/core/windows1252.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {
// Bytes a device writer gathers before writing them; binary values at least
// this long go to the device directly.
constexpr qsizetype kDevicePiece = 64 * 1024;
} // namespace

ObjectStreamWriter::ObjectStreamWriter(qsizetype expectedSize)
{
    m_data.reserve(expectedSize);
}

ObjectStreamWriter::ObjectStreamWriter(QIODevice* device) : m_device(device)
{
    m_data.reserve(2 * kDevicePiece);
}

bool ObjectStreamWriter::flush()
{
    if (m_device && !m_data.isEmpty()) {
        // A short write counts as a failure, and the buffer is emptied either way, so the writes
        // that follow continue into the device.
        if (m_device->write(m_data) != m_data.size())
            m_failed = true;
        m_data.resize(0);
    }
    return !m_failed;
}

void ObjectStreamWriter::flushWhenFull()
{
    if (m_device && m_data.size() >= kDevicePiece)
        flush();
}

void ObjectStreamWriter::append(const char* bytes, qsizetype size)
{
    if (m_device && size >= kDevicePiece) {
        // The buffer goes out first so that the bytes reach the device in stream order.
        flush();
        if (m_device->write(bytes, size) != size)
            m_failed = true;
        return;
    }
    m_data.append(bytes, size);
    flushWhenFull();
}

void ObjectStreamWriter::appendAscii(QStringView text)
{
    // Narrowed straight into the stream: a long caption is not copied once more.
    for (qsizetype at = 0; at < text.size();) {
        // With a device, at most one piece at a time is narrowed, so the buffer stays bounded; in
        // memory the whole text is narrowed at once.
        const qsizetype count =
            m_device ? std::min(kDevicePiece, text.size() - at) : text.size() - at;
        const qsizetype end = m_data.size();
        m_data.resize(end + count);
        char* out = m_data.data() + end;
        const char16_t* in = text.utf16() + at;
        for (qsizetype i = 0; i < count; ++i)
            out[i] = char(in[i]);
        at += count;
        flushWhenFull();
    }
}

void ObjectStreamWriter::writeSignature()
{
    m_data.append("TPF0", 4);
}

void ObjectStreamWriter::writeEndOfList()
{
    m_data.append('\0');
}

void ObjectStreamWriter::writeShortString(const QString& text)
{
    // The text is cut to 255 bytes after conversion, so the length byte always fits.
    const QByteArray bytes = Windows1252::fromUnicode(text).left(255);
    m_data.append(char(bytes.size()));
    append(bytes.constData(), bytes.size());
}

void ObjectStreamWriter::writeInteger(qint32 value)
{
    // Example: -128 takes tag 2 and one byte; 200 takes tag 3 and two bytes.
    if (value >= std::numeric_limits<qint8>::min() && value <= std::numeric_limits<qint8>::max()) {
        writeTag(ObjectStreamTag::Int8);
        m_data.append(char(qint8(value)));
    } else if (value >= std::numeric_limits<qint16>::min() &&
               value <= std::numeric_limits<qint16>::max()) {
        writeTag(ObjectStreamTag::Int16);
        writeInt16(qint16(value));
    } else {
        writeTag(ObjectStreamTag::Int32);
        // A negative value goes out in two's complement: -40000 is written as 0xFFFF63C0.
        writeUInt32(quint32(value));
    }
}

void ObjectStreamWriter::writeBoolean(bool value)
{
    writeTag(value ? ObjectStreamTag::True : ObjectStreamTag::False);
}

void ObjectStreamWriter::writeBinary(QByteArrayView bytes)
{
    writeTag(ObjectStreamTag::Binary);
    writeUInt32(quint32(bytes.size()));
    append(bytes.data(), bytes.size());
}

void ObjectStreamWriter::writeString(const QString& text)
{
    // Empty text falls through, gives empty UTF-8, and is written as tag 18 with a length of 0.
    if (!text.isEmpty() && Windows1252::isAscii(text)) {
        if (text.size() <= 255) {
            writeTag(ObjectStreamTag::String);
            m_data.append(char(text.size()));
        } else {
            writeTag(ObjectStreamTag::LongString);
            writeUInt32(quint32(text.size()));
        }
        appendAscii(text);
        return;
    }
    // UTF-8 cannot carry a surrogate without its pair (toUtf8() makes it a
    // question mark): such text keeps the 16-bit form, unit for unit.
    const QByteArray utf8 = QStringView(text).isValidUtf16() ? text.toUtf8() : QByteArray();
    // UTF-8 is chosen only when it is strictly shorter: "Café" is 5 bytes against 8, but three "é"
    // are 6 against 6 and stay 16-bit.
    if (!utf8.isEmpty() && utf8.size() < 2 * text.size()) {
        writeTag(ObjectStreamTag::Utf8String);
        writeUInt32(quint32(utf8.size()));
        append(utf8.constData(), utf8.size());
        return;
    }
    writeTag(ObjectStreamTag::WideString);
    // The length counts 16-bit units, not bytes.
    writeUInt32(quint32(text.size()));
    for (const QChar c : text)
        writeInt16(qint16(c.unicode()));
    // The units go into the buffer one by one, so the fill level is checked once at the end and
    // may pass kDevicePiece until then.
    flushWhenFull();
}

void ObjectStreamWriter::writeUInt32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_data.append(bytes, 4);
}

void ObjectStreamWriter::writeInt16(qint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_data.append(bytes, 2);
}
