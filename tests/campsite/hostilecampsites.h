#pragma once

// Hostile campsite files, made on the spot so that no large file lives in the
// repository: many distinct pictures that are small as bytes and large as
// pixels, labels with very long captions, and very many tiny or bare labels.

#include "campsite/core/objectstreamwriter.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace HostileCampsites {

/// A run-length-coded 8-bit BMP file (BI_RLE8) of \a side x \a side pixels in
/// stripes, about 10 bytes per row: 540 x 540 pixels take some 5.4 KB. \a seed
/// makes the palette, so pictures of different seeds differ in their bytes.
inline QByteArray rleBmpFile(int side, int seed)
{
    QByteArray pixels;
    for (int y = 0; y < side; ++y) {
        const char colour = char((y / 20 + seed) % 256);
        for (int left = side; left > 0; left -= 255) {
            pixels.append(char(std::min(left, 255)));
            pixels.append(colour);
        }
        pixels.append('\0').append('\0'); // end of line
    }
    pixels.append('\0').append('\1'); // end of bitmap

    constexpr int kHeaders = 14 + 40, kPalette = 256 * 4;
    QByteArray file(kHeaders + kPalette, '\0');
    char* d = file.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(kHeaders + kPalette + pixels.size()), d + 2);
    qToLittleEndian<quint32>(kHeaders + kPalette, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(side, d + 18);
    qToLittleEndian<qint32>(side, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(8, d + 28);
    qToLittleEndian<quint32>(1, d + 30); // BI_RLE8
    qToLittleEndian<quint32>(quint32(pixels.size()), d + 34);
    qToLittleEndian<quint32>(256, d + 46);
    for (int i = 0; i < 256; ++i) {
        char* entry = d + kHeaders + 4 * i;
        entry[0] = char(i);
        entry[1] = char(i * 7 + seed);
        entry[2] = char(seed / 256 + i * 3);
    }
    return file + pixels;
}

/// The payload of "Picture.Data" for \a bmpFile: "TBitmap", its size, the file.
inline QByteArray pictureBlock(const QByteArray& bmpFile)
{
    QByteArray block("\x07TBitmap", 8);
    char size[4];
    qToLittleEndian<quint32>(quint32(bmpFile.size()), size);
    return block + QByteArray(size, 4) + bmpFile;
}

/// A campsite of about \a fileBytes bytes made of images, each with a picture
/// of its own: 540 x 540 pixels in some 5.4 KB. The images, at their natural
/// size, lie on a grid 120 pixels apart, 45 to a row, so that the layout area
/// shows only the first few of them.
inline QByteArray manyPictures(qsizetype fileBytes)
{
    ObjectStreamWriter writer(fileBytes + 8192);
    for (int i = 0; writer.data().size() < fileBytes; ++i) {
        writer.writeSignature();
        writer.writeShortString(QStringLiteral("TImage"));
        writer.writeShortString(QStringLiteral("Image%1").arg(i + 1));
        const auto integer = [&](const char* name, int value) {
            writer.writePropertyName(QLatin1String(name));
            writer.writeInteger(value);
        };
        integer("Left", 120 * (i % 45));
        integer("Top", 120 * (i / 45));
        integer("Width", 540);
        integer("Height", 540);
        writer.writePropertyName(QStringLiteral("Picture.Data"));
        writer.writeBinary(pictureBlock(rleBmpFile(540, i)));
        writer.writeEndOfList();
        writer.writeEndOfList();
    }
    writer.writeEndOfList();
    return writer.takeData();
}

/// A campsite of one label whose caption is \a length ASCII characters (tag 12), words of
/// seven letters.
inline QByteArray longCaption(qsizetype length)
{
    QString caption(length, u'w');
    for (qsizetype i = 7; i < length; i += 8)
        caption[i] = u' ';
    ObjectStreamWriter writer(length + 128);
    writer.writeSignature();
    writer.writeShortString(QStringLiteral("TLabel"));
    writer.writeShortString(QStringLiteral("Notice"));
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
        writer.writePropertyName(QLatin1String(name));
        writer.writeInteger(8);
    }
    writer.writePropertyName(QStringLiteral("Caption"));
    writer.writeString(caption);
    writer.writeEndOfList();
    writer.writeEndOfList();
    writer.writeEndOfList();
    return writer.takeData();
}

/// A campsite of about \a fileBytes bytes made of tiny labels, some 70 bytes
/// each (100 MB hold about 1.4 million): a name of their own ("Label123"), a
/// caption of its own ("P123") and a rectangle on a grid 40 pixels apart, 40 to
/// a row, so that the layout area shows only the first few of them.
inline QByteArray tinyLabels(qsizetype fileBytes)
{
    ObjectStreamWriter writer(fileBytes + 256);
    for (int i = 0; writer.data().size() < fileBytes; ++i) {
        writer.writeSignature();
        writer.writeShortString(QStringLiteral("TLabel"));
        writer.writeShortString(QStringLiteral("Label%1").arg(i + 1));
        const auto integer = [&](const char* name, int value) {
            writer.writePropertyName(QLatin1String(name));
            writer.writeInteger(value);
        };
        integer("Left", 40 * (i % 40));
        integer("Top", 16 * (i / 40));
        integer("Width", 30);
        integer("Height", 13);
        writer.writePropertyName(QStringLiteral("Caption"));
        writer.writeString(QStringLiteral("P%1").arg(i + 1));
        writer.writeEndOfList();
        writer.writeEndOfList();
    }
    writer.writeEndOfList();
    return writer.takeData();
}

/// A campsite of about \a fileBytes bytes made of bare labels, some 26 bytes
/// each (100 MB hold about 4 million): a name of their own ("Label123") and
/// no property at all, so that each is as small in the file as an object can
/// be, and all lie in the top-left corner at their caption's (empty) size.
inline QByteArray bareLabels(qsizetype fileBytes)
{
    ObjectStreamWriter writer(fileBytes + 256);
    for (int i = 0; writer.data().size() < fileBytes; ++i) {
        writer.writeSignature();
        writer.writeShortString(QStringLiteral("TLabel"));
        writer.writeShortString(QStringLiteral("Label%1").arg(i + 1));
        writer.writeEndOfList();
        writer.writeEndOfList();
    }
    writer.writeEndOfList();
    return writer.takeData();
}

/// A campsite of \a count labels, each with a caption of \a length ASCII
/// characters of its own, one under another.
inline QByteArray longCaptions(int count, qsizetype length)
{
    ObjectStreamWriter writer(count * (length + 96) + 8);
    for (int i = 0; i < count; ++i) {
        QString caption(length, u'w');
        for (qsizetype c = 7; c < length; c += 8)
            caption[c] = u' ';
        const QString number = QString::number(i + 1);
        caption.replace(0, number.size(), number);
        writer.writeSignature();
        writer.writeShortString(QStringLiteral("TLabel"));
        writer.writeShortString(QStringLiteral("Label%1").arg(i + 1));
        writer.writePropertyName(QStringLiteral("Top"));
        writer.writeInteger(16 * i);
        writer.writePropertyName(QStringLiteral("Caption"));
        writer.writeString(caption);
        writer.writeEndOfList();
        writer.writeEndOfList();
    }
    writer.writeEndOfList();
    return writer.takeData();
}

/// A campsite of one image of 200 x 200 pixels at (8, 8), without a picture,
/// whose hint is \a length ASCII characters on one line.
inline QByteArray longHint(qsizetype length)
{
    QString hint(length, u'h');
    for (qsizetype i = 9; i < length; i += 10)
        hint[i] = u' ';
    ObjectStreamWriter writer(length + 128);
    writer.writeSignature();
    writer.writeShortString(QStringLiteral("TImage"));
    writer.writeShortString(QStringLiteral("Image1"));
    for (const auto& [name, value] :
         {std::pair{"Left", 8}, {"Top", 8}, {"Width", 200}, {"Height", 200}}) {
        writer.writePropertyName(QLatin1String(name));
        writer.writeInteger(value);
    }
    writer.writePropertyName(QStringLiteral("Hint"));
    writer.writeString(hint);
    writer.writeEndOfList();
    writer.writeEndOfList();
    writer.writeEndOfList();
    return writer.takeData();
}

/// A campsite of about \a fileBytes bytes made of bare labels, some 30 bytes
/// each, whose names are not of the naming rule's form: "Q" and twelve
/// digits with leading zeros ("Q000000000001").
inline QByteArray bareLabelsOtherNames(qsizetype fileBytes)
{
    ObjectStreamWriter writer(fileBytes + 256);
    for (qint64 i = 0; writer.data().size() < fileBytes; ++i) {
        writer.writeSignature();
        writer.writeShortString(QStringLiteral("TLabel"));
        writer.writeShortString(QStringLiteral("Q%1").arg(i + 1, 12, 10, QLatin1Char('0')));
        writer.writeEndOfList();
        writer.writeEndOfList();
    }
    writer.writeEndOfList();
    return writer.takeData();
}

/// A campsite whose first object, an image, holds a picture block of \a
/// blockBytes bytes ("TBitmap", its size, "BM", then zeros), with a label
/// after it: written by writeTo(), the zeros are a hole in the file and cost
/// no disk.
struct HugePicture {
    QByteArray head; ///< up to the block's first bytes
    qint64 tailAt;   ///< where the rest, after the block, begins
    QByteArray tail;

    /// Writes the file, cut before its last \a cut bytes.
    bool writeTo(const QString& fileName, qint64 cut = 0) const
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
            return false;
        const QByteArray rest = tail.first(std::max<qsizetype>(0, tail.size() - cut));
        return file.resize(std::min(tailAt, tailAt + tail.size() - cut)) && file.seek(tailAt) &&
               file.write(rest) == rest.size();
    }
};
inline HugePicture hugePicture(quint32 blockBytes)
{
    ObjectStreamWriter writer;
    writer.writeSignature();
    writer.writeShortString(QStringLiteral("TImage"));
    writer.writeShortString(QStringLiteral("Image1"));
    writer.writePropertyName(QStringLiteral("Picture.Data"));
    writer.writeTag(ObjectStreamTag::Binary);
    writer.writeUInt32(blockBytes);
    HugePicture huge;
    huge.head = writer.takeData();
    huge.tailAt = huge.head.size() + qint64(blockBytes);
    char size[4];
    qToLittleEndian<quint32>(blockBytes - 12, size);
    huge.head.append("\x07TBitmap", 8).append(size, 4).append("BM", 2);
    ObjectStreamWriter after;
    after.writeEndOfList();
    after.writeEndOfList();
    after.writeSignature();
    after.writeShortString(QStringLiteral("TLabel"));
    after.writeShortString(QStringLiteral("Label2"));
    after.writeEndOfList();
    after.writeEndOfList();
    after.writeEndOfList();
    huge.tail = after.takeData();
    return huge;
}

} // namespace HostileCampsites
