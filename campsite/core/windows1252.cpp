/*
 * Converts between Windows-1252 bytes and UTF-16 with one unit per byte: bytes outside 0x80..0x9F
 * map to the same code point, and that range goes through a 32-entry table.
 */
#include "campsite/core/windows1252.h"

#include <algorithm>

namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

char16_t toUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t(byte);
}

char fromUnicode(char16_t unit)
{
    // Units that Latin-1 maps one to one pass through; any other is sought in the table, and one
    // not found becomes '?'.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == unit)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

namespace Windows1252 {

QString toUnicode(QByteArrayView bytes)
{
    // Latin-1 but for 0x80..0x9F; its conversion is the quickest, and most
    // text holds none of those.
    QString text = QString::fromLatin1(bytes);
    const auto high = [](char byte) { return uchar(byte) >= 0x80 && uchar(byte) <= 0x9F; };
    if (std::any_of(bytes.begin(), bytes.end(), high)) {
        // Latin-1 yields one unit per byte, so index i of the text belongs to byte i.
        QChar* out = text.data();
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (high(bytes[i]))
                out[i] = QChar(::toUnicode(uchar(bytes[i])));
    }
    return text;
}

QByteArray fromUnicode(const QString& text)
{
    // One byte per UTF-16 unit, so the array is sized to the text and filled in order.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text)
        *out++ = ::fromUnicode(c.unicode());
    return bytes;
}

bool isAscii(const QString& text)
{
    // Tests UTF-16 units, so any character at 0x80 or above fails.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace Windows1252
