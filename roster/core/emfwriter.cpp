/*
 * Serializes a recorded page as an Enhanced Metafile byte stream. EmfWriter::write sets the
 * background mode, text alignment and fill mode, then hands each text, fill and stroke command to
 * Writer. Writer turns each command into records that create a GDI object in a fixed handle slot,
 * select it, draw, reselect a stock object and delete the created one. Record builds one
 * little-endian record and patches in its size when finished; Writer appends finished records to a
 * body and counts them. The header is built last, in Writer::finish, because it needs the record
 * count and the total byte size, and it is put in front of the body.
 */
#include "roster/core/emfwriter.h"

#include "roster/core/pagerecording.h"

#include <QFontMetricsF>
#include <QRect>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Stock objects: selecting one takes the writer's own pen, brush or font out of use before that
// object is deleted.
constexpr quint32 kNullPen = 0x80000008;
constexpr quint32 kNullBrush = 0x80000005;
constexpr quint32 kSystemFont = 0x8000000D;
// Handle slots for the one font, brush and pen that exist at a time. Each is deleted after its
// command, so the slots are reused and the header's handle count stays fixed.
constexpr quint32 kFontHandle = 1;
constexpr quint32 kBrushHandle = 2;
constexpr quint32 kPenHandle = 3;

/// One record being written: little-endian fields, its size patched in at the end.
class Record {
public:
    explicit Record(quint32 type)
    {
        put32(type);
        put32(0);
    }
    void put32(quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes += char((value >> (8 * i)) & 0xff);
    }
    void putByte(quint8 value) { m_bytes += char(value); }
    void putSigned(qint32 value) { put32(static_cast<quint32>(value)); }
    void put16(quint16 value)
    {
        m_bytes += char(value & 0xff);
        m_bytes += char(value >> 8);
    }
    void putFloat(float value)
    {
        quint32 bits;
        std::memcpy(&bits, &value, 4);
        put32(bits);
    }
    void putRect(const QRect& r)
    {
        putSigned(r.left());
        putSigned(r.top());
        putSigned(r.right());
        putSigned(r.bottom());
    }
    void putText(const QString& text)
    {
        for (const QChar c : text)
            put16(c.unicode());
    }
    // Pads with zero bytes to a multiple of four. Text of an odd number of UTF-16 units, say 3 (6
    // bytes), ends on two bytes of padding.
    void pad()
    {
        while (m_bytes.size() % 4)
            m_bytes += '\0';
    }
    qsizetype size() const { return m_bytes.size(); }
    // Pads, then writes the total byte count into the size field at offset 4. For example, a
    // record holding one 32-bit value is 12 bytes.
    QByteArray finish()
    {
        pad();
        const auto size = quint32(m_bytes.size());
        for (int i = 0; i < 4; ++i)
            m_bytes[4 + i] = char((size >> (8 * i)) & 0xff);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

// Packs red into the low byte, green next and blue above it, dropping alpha: pure red gives
// 0x0000FF and pure blue gives 0xFF0000.
quint32 colorRef(const QColor& color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

class Writer {
public:
    /// The size of one sheet dot across and down, in hundredths of a millimetre.
    Writer(double hundredthsX, double hundredthsY)
        : m_hundredthsX(hundredthsX), m_hundredthsY(hundredthsY)
    {
    }

    // Finishes the record, so each record must reach add only once, after its fields are complete.
    void add(Record record)
    {
        m_body += record.finish();
        ++m_count;
    }

    void simple(quint32 type, quint32 value)
    {
        Record record(type);
        record.put32(value);
        add(std::move(record));
    }

    // Writes a run as its own font, a text colour and one text record with explicit advances, then
    // frees the font. An empty run writes nothing. The height is the rounded pixel size, at least
    // 1.
    void text(const PageRecording::Text& run)
    {
        const QString& text = run.text;
        if (text.isEmpty())
            return;
        const int height = std::max(1, int(std::lround(run.pixelSize)));

        Record font(EmfWriter::EMR_EXTCREATEFONTINDIRECTW);
        font.put32(kFontHandle);
        font.putSigned(-height); // lfHeight: character height
        font.putSigned(0);       // lfWidth
        font.putSigned(0);       // lfEscapement
        font.putSigned(0);       // lfOrientation
        font.putSigned(run.font.weight() >= QFont::Bold ? 700 : 400);
        font.putByte(run.font.italic() ? 1 : 0);
        // No underline or strikeout in the font: the page recorded those
        // lines itself, where its layout put them, and they are written as
        // lines below. A font flag as well would draw each one twice.
        font.putByte(0);
        font.putByte(0);
        font.putByte(1); // DEFAULT_CHARSET
        font.put32(0);   // precisions, quality, pitch and family
        // The face name is 32 UTF-16 units: at most 31 of the family, padded with nulls, so it is
        // always null-terminated.
        font.putText(run.font.family().left(31).leftJustified(32, QChar(0)));
        add(std::move(font));
        simple(EmfWriter::EMR_SELECTOBJECT, kFontHandle);
        simple(EmfWriter::EMR_SETTEXTCOLOR, colorRef(run.color));

        // Advances of each UTF-16 unit at the run's size; the second unit of a pair takes none.
        QFont measured = run.font;
        measured.setPixelSize(height);
        const QFontMetricsF metrics(measured);
        // Rounding the running total, rather than each advance, keeps rounding errors from adding
        // up. Two advances of 10.4 give x values of 10.4 and 20.8, placed at 10 and 21, so the
        // advances are 10 and 11. The list ends with one entry per UTF-16 unit, as the text
        // record's count needs.
        QList<qint32> advances;
        double x = 0;
        int placed = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A high surrogate followed by its partner is measured as one character. A lone high
            // surrogate at the end falls through and is measured alone.
            if (text[i].isHighSurrogate() && i + 1 < text.size()) {
                x += metrics.horizontalAdvance(text.mid(i, 2));
                const int next = int(std::lround(x));
                advances << next - placed << 0;
                placed = next;
                ++i;
                continue;
            }
            x += metrics.horizontalAdvance(text[i]);
            const int next = int(std::lround(x));
            advances << next - placed;
            placed = next;
        }

        const QPoint origin = run.baseline.toPoint();
        // The bounds start one height above the baseline and span twice the height. They are as
        // wide as the placed advances, at least 1.
        const QRect bounds(origin.x(), origin.y() - height, std::max(placed, 1), height * 2);
        Record out(EmfWriter::EMR_EXTTEXTOUTW);
        out.putRect(bounds);
        out.put32(1);                       // iGraphicsMode: GM_COMPATIBLE
        out.putFloat(float(m_hundredthsX)); // exScale and eyScale: dots to 0.01 mm
        out.putFloat(float(m_hundredthsY));
        // EMRTEXT
        const quint32 stringOffset = 8 + 16 + 12 + 40;
        // The string's bytes rounded up to four, matching pad() below. For example, 3 units are 6
        // bytes, or 8 with padding, so the advances start at stringOffset plus 8.
        const quint32 textBytes = quint32((text.size() * 2 + 3) / 4 * 4);
        out.putSigned(origin.x());
        out.putSigned(origin.y());
        out.put32(quint32(text.size()));
        out.put32(stringOffset);
        out.put32(0); // options
        for (int edge = 0; edge < 4; ++edge)
            out.put32(0); // no clipping or opaque rectangle
        out.put32(stringOffset + textBytes);
        out.putText(text);
        out.pad();
        for (const qint32 advance : advances)
            out.putSigned(advance);
        add(std::move(out));
        // The font is deselected before it is deleted, which leaves slot kFontHandle free for the
        // next run.
        simple(EmfWriter::EMR_SELECTOBJECT, kSystemFont);
        simple(EmfWriter::EMR_DELETEOBJECT, kFontHandle);
    }

    // Shared by fills and strokes. It writes the bounds, the polygon count, the total point count
    // and each polygon's count, then every point rounded to whole dots.
    void polygons(const QList<QPolygonF>& polygons, quint32 type, const QRect& bounds)
    {
        Record record(type);
        record.putRect(bounds);
        quint32 points = 0;
        for (const QPolygonF& polygon : polygons)
            points += quint32(polygon.size());
        record.put32(quint32(polygons.size()));
        record.put32(points);
        for (const QPolygonF& polygon : polygons)
            record.put32(quint32(polygon.size()));
        for (const QPolygonF& polygon : polygons) {
            for (const QPointF& point : polygon) {
                record.putSigned(int(std::lround(point.x())));
                record.putSigned(int(std::lround(point.y())));
            }
        }
        add(std::move(record));
    }

    void fill(const PageRecording::Fill& fill)
    {
        // A path that gives no polygons writes no records. The metafile fills the polygons using
        // the winding mode set in write().
        const QList<QPolygonF> shapes = fill.path.toFillPolygons();
        if (shapes.isEmpty())
            return;
        Record brush(EmfWriter::EMR_CREATEBRUSHINDIRECT);
        brush.put32(kBrushHandle);
        brush.put32(0); // BS_SOLID
        brush.put32(colorRef(fill.brush.color()));
        brush.put32(0);
        add(std::move(brush));
        simple(EmfWriter::EMR_SELECTOBJECT, kBrushHandle);
        simple(EmfWriter::EMR_SELECTOBJECT, kNullPen);
        polygons(shapes, EmfWriter::EMR_POLYPOLYGON, fill.path.boundingRect().toAlignedRect());
        // The null brush is selected before the delete, so the deleted brush is never the selected
        // one.
        simple(EmfWriter::EMR_SELECTOBJECT, kNullBrush);
        simple(EmfWriter::EMR_DELETEOBJECT, kBrushHandle);
    }

    void stroke(const PageRecording::Stroke& stroke)
    {
        const QList<QPolygonF> lines = stroke.path.toSubpathPolygons();
        if (lines.isEmpty())
            return;
        Record pen(EmfWriter::EMR_CREATEPEN);
        pen.put32(kPenHandle);
        pen.put32(0); // PS_SOLID
        // The width is rounded to whole dots, at least 1, so a pen of width 0 still draws.
        pen.putSigned(std::max(1, int(std::lround(stroke.pen.widthF()))));
        pen.putSigned(0);
        pen.put32(colorRef(stroke.pen.color()));
        add(std::move(pen));
        simple(EmfWriter::EMR_SELECTOBJECT, kPenHandle);
        simple(EmfWriter::EMR_SELECTOBJECT, kNullBrush);
        polygons(lines, EmfWriter::EMR_POLYPOLYLINE, stroke.path.boundingRect().toAlignedRect());
        simple(EmfWriter::EMR_SELECTOBJECT, kNullPen);
        simple(EmfWriter::EMR_DELETEOBJECT, kPenHandle);
    }

    // Appends the end record, then builds the header, which must count all records and bytes, and
    // returns the header followed by the body.
    QByteArray finish(const PageMetrics& metrics)
    {
        Record eof(EmfWriter::EMR_EOF);
        eof.put32(0);
        eof.put32(16);
        eof.put32(20);
        add(std::move(eof));

        const QSize dots = metrics.sheetDots;
        // Readers place logical units by the reference device's size in pixels
        // against its size in whole millimetres. A sheet is rarely a whole number
        // of millimetres (Letter is 215.9 x 279.4), so the reference device is the
        // sheet grown to whole multiples of 5 inches (127 mm): its dots per
        // millimetre are then exactly the sheet's.
        const auto reference = [](double inches, double dpi) {
            // Example: Letter width is 8.5 in at 300 dpi. 8.5/5 rounds up to 2 fives, so the
            // device is 3000 dots over 254 mm, which is 300 dots per 25.4 mm. The small
            // subtraction keeps an exact multiple, such as 10 in, at 2 fives when the division
            // comes out a hair high.
            const int fives = std::max(1, int(std::ceil(inches / 5 - 1e-9)));
            return std::pair(quint32(std::lround(fives * 5 * dpi)), quint32(fives * 127));
        };
        const auto [deviceWidth, millimetresWide] = reference(metrics.widthInches(), metrics.dpiX);
        const auto [deviceHeight, millimetresHigh] =
            reference(metrics.heightInches(), metrics.dpiY);
        const QString description = QStringLiteral("Patrolia") + QChar(0) +
                                    QStringLiteral("Roster page") + QChar(0) + QChar(0);
        Record header(EmfWriter::EMR_HEADER);
        header.putRect(QRect(QPoint(0, 0), dots));
        // The frame in hundredths of a millimetre, inclusive.
        header.putRect(
            QRect(QPoint(0, 0), QPoint(int(std::lround(metrics.widthInches() * 2540)),
                                       int(std::lround(metrics.heightInches() * 2540)))));
        header.put32(0x464D4520); // " EMF"
        header.put32(0x00010000);
        // nBytes is known only once the body is joined, so its position is kept and patched at the
        // end.
        const qsizetype bytesAt = header.size();
        header.put32(0); // nBytes, below
        // The body's records plus the header itself.
        header.put32(quint32(m_count + 1));
        header.put16(4); // handles: the table's slot 0 and our three
        header.put16(0);
        // The description's length in UTF-16 units, counting its three nulls.
        header.put32(quint32(description.size()));
        header.put32(108);
        header.put32(0); // palette entries
        header.put32(deviceWidth);
        header.put32(deviceHeight);
        header.put32(millimetresWide);
        header.put32(millimetresHigh);
        header.put32(0); // no pixel format
        header.put32(0);
        header.put32(0); // not OpenGL
        // Sizes in micrometres, taken from the same whole millimetres as the reference device.
        header.put32(millimetresWide * 1000);
        header.put32(millimetresHigh * 1000);
        header.putText(description);
        QByteArray bytes = header.finish() + m_body;
        const auto total = quint32(bytes.size());
        for (int i = 0; i < 4; ++i)
            bytes[bytesAt + i] = char((total >> (8 * i)) & 0xff);
        return bytes;
    }

private:
    double m_hundredthsX;
    double m_hundredthsY;
    QByteArray m_body;
    qsizetype m_count = 0;
};

} // namespace

// The scale is the size of one dot in hundredths of a millimetre: 2540/300 is about 8.47 at 300
// dpi. The three state records come before any drawing, and commands of any other kind are
// skipped.
QByteArray EmfWriter::write(const PageRecording& page)
{
    const PageMetrics& metrics = page.metrics();
    Writer writer(2540 / metrics.dpiX, 2540 / metrics.dpiY);
    writer.simple(EMR_SETBKMODE, 1);       // TRANSPARENT
    writer.simple(EMR_SETTEXTALIGN, 24);   // TA_BASELINE | TA_LEFT | TA_NOUPDATECP
    writer.simple(EMR_SETPOLYFILLMODE, 2); // WINDING
    for (const PageRecording::Command& command : page.commands()) {
        if (const auto* text = std::get_if<PageRecording::Text>(&command))
            writer.text(*text);
        else if (const auto* fill = std::get_if<PageRecording::Fill>(&command))
            writer.fill(*fill);
        else if (const auto* stroke = std::get_if<PageRecording::Stroke>(&command))
            writer.stroke(*stroke);
    }
    return writer.finish(metrics);
}
