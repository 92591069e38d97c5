#pragma once

// Hostile campsite files, made on the spot so that no large file lives in the
// repository: many distinct pictures that are small as bytes and large as
// pixels, labels with very long captions, and very many tiny or bare labels.

#include "campsite/core/objectstreamwriter.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>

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

} // namespace HostileCampsites
