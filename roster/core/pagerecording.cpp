/*
 * Implements a paint device that records instead of rasterising. A QPainter on a PageRecording
 * drives the private Engine, which maps each path, polygon, image and text item through the
 * painter's combined transformation into sheet dots and appends a Fill, Stroke, Bitmap or Text
 * command. metric() reports the sheet and densities from PageMetrics, so text laid out for this
 * device measures against them. While a glyph source is set, text keeps the glyphs the layout
 * already shaped. play() replays the commands in order onto any painter and can skip those outside
 * a visible rectangle; playInto() and playAtRealSize() set up the scale before it.
 */
#include "roster/core/pagerecording.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>

/// Records the painter's drawing as commands in sheet dots, with the painter's
/// transformation already applied.
class PageRecording::Engine final : public QPaintEngine {
public:
    // Claiming every feature makes QPainter hand each primitive to this engine rather than emulate
    // it.
    explicit Engine(PageRecording& page) : QPaintEngine(AllFeatures), m_page(page) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // No state needs tracking: each draw call reads the pen, brush and transform from the painter
    // when it runs.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawPath(const QPainterPath& path) override
    {
        // A shape with both a brush and a pen is recorded as a Fill followed by a Stroke, so the
        // outline is played on top of the fill.
        const QPainterPath mapped = transform().map(path);
        const QBrush brush = painter()->brush();
        const QPen pen = painter()->pen();
        if (brush.style() != Qt::NoBrush)
            m_page.m_commands.push_back(Fill{mapped, brush});
        if (pen.style() != Qt::NoPen)
            m_page.m_commands.push_back(Stroke{mapped, pen});
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // Polyline mode is an open line, so it is only stroked and never filled.
        if (mode == PolylineMode) {
            const QPen pen = painter()->pen();
            if (pen.style() != Qt::NoPen)
                m_page.m_commands.push_back(Stroke{transform().map(path), pen});
            return;
        }
        // A closed polygon goes through drawPath, which maps it and records both fill and outline;
        // the fill rule follows the mode.
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        // Only the source part of the image is kept. The target is mapped to its bounding
        // rectangle in sheet dots.
        m_page.m_commands.push_back(
            Bitmap{transform().mapRect(target), image.copy(source.toAlignedRect())});
    }

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        const QFont font = item.font();
        Text text;
        // The baseline is stored in sheet dots; play() draws from it unchanged.
        text.baseline = transform().map(position);
        text.text = item.text();
        text.underline = font.underline();
        text.strikeOut = font.strikeOut();
        // The painter draws decorations itself, after the text.
        text.font = font;
        // Mark what the text was drawn in as set, so no painter's default
        // font fills it in on playback (formats leave the family unset).
        text.font.setFamily(font.family());
        text.font.setFamilies(font.families());
        text.font.setWeight(font.weight());
        text.font.setItalic(font.italic());
        text.font.setUnderline(false);
        text.font.setStrikeOut(false);
        text.font.setOverline(false);
        // Size in dots: a 12 pt font on a 96 dpi sheet is 12 * 96 / 72 = 16 dots, then times the
        // painter's vertical scale.
        const double size = font.pixelSize() > 0 ? font.pixelSize()
                                                 : font.pointSizeF() * m_page.m_metrics.dpiY / 72.0;
        text.pixelSize = size * std::abs(transform().m22());
        text.color = painter()->pen().color();
        // Pre-shaped glyph positions are in unscaled units, so they are taken only when the
        // painter does no more than translate.
        if (m_page.m_glyphSource && transform().type() <= QTransform::TxTranslate)
            text.glyphs = laidOutGlyphs(position, text);
        m_page.m_commands.push_back(std::move(text));
    }

private:
    // Includes both the world and the view transformation, so mapped coordinates are sheet dots.
    QTransform transform() const { return painter()->combinedTransform(); }

    /// The source's glyphs for \a text drawn at \a position, moved to start
    /// from it, undecorated (decorations arrive as fills of their own).
    QGlyphRun laidOutGlyphs(const QPointF& position, const Text& text) const
    {
        // The source is asked with the untransformed position, which is the coordinate system it
        // was keyed in.
        QGlyphRun run = m_page.m_glyphSource(position);
        // More glyphs than characters would be a run wider than the item: shape anew.
        if (run.isEmpty() || run.glyphIndexes().size() > text.text.size())
            return QGlyphRun();
        QList<QPointF> places = run.positions();
        // Positions become relative to the item's start, because play() draws the run from the
        // mapped baseline.
        for (QPointF& place : places)
            place -= position;
        run.setPositions(places);
        run.setUnderline(false);
        run.setOverline(false);
        run.setStrikeOut(false);
        return run;
    }

    PageRecording& m_page;
};

// The engine keeps a reference to this recording, which is why copying is deleted.
PageRecording::PageRecording(const PageMetrics& metrics)
    : m_metrics(metrics), m_engine(std::make_unique<Engine>(*this))
{
}

PageRecording::~PageRecording() = default;

QPaintEngine* PageRecording::paintEngine() const
{
    return m_engine.get();
}

int PageRecording::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_metrics.sheetDots.width();
    case PdmHeight:
        return m_metrics.sheetDots.height();
    case PdmWidthMM:
        // Millimetres come from inches: letter's 8.5 inches gives qRound(215.9) = 216.
        return qRound(m_metrics.widthInches() * 25.4);
    case PdmHeightMM:
        return qRound(m_metrics.heightInches() * 25.4);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    // The densities are rounded to whole dots per inch here, while the recording itself uses the
    // exact doubles.
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return qRound(m_metrics.dpiX);
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return qRound(m_metrics.dpiY);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    // Any metric not listed reports 0.
    return 0;
}

void PageRecording::play(QPainter& painter) const
{
    // A null rectangle turns culling off.
    play(painter, QRectF());
}

namespace {

/// Where a command may leave ink, generously.
QRectF reach(const PageRecording::Command& command, double sheetWidth)
{
    if (const auto* text = std::get_if<PageRecording::Text>(&command)) {
        // Ascent and descent stay within 1.5 and 0.75 character heights; the width is not measured.
        const double height = text->pixelSize;
        // The box spans from x 0 across the whole sheet, so text is culled only by its vertical
        // band. For example, pixelSize 16 at baseline 100 reaches from y 76 to 112.
        return QRectF(0, text->baseline.y() - 1.5 * height, sheetWidth + 1, 2.25 * height);
    }
    if (const auto* fill = std::get_if<PageRecording::Fill>(&command))
        return fill->path.boundingRect().adjusted(-1, -1, 1, 1);
    if (const auto* stroke = std::get_if<PageRecording::Stroke>(&command)) {
        // The stroke pads by four pen widths, at least 4 dots: a 2-dot pen pads by 8 dots on each
        // side.
        const double pen = std::max(stroke->pen.widthF(), 1.0) * 4;
        return stroke->path.boundingRect().adjusted(-pen, -pen, pen, pen);
    }
    // Every other alternative returned above, so this get always finds a Bitmap.
    return std::get<PageRecording::Bitmap>(command).target.adjusted(-1, -1, 1, 1);
}

} // namespace

void PageRecording::play(QPainter& painter, const QRectF& visible) const
{
    // Fonts are set by their size in this recording's dots: translate that into
    // the target device's points, so the painter's scale alone decides the size.
    const double targetDpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    for (const Command& command : m_commands) {
        if (!visible.isNull() && !reach(command, m_metrics.sheetDots.width()).intersects(visible))
            continue;
        if (const auto* text = std::get_if<Text>(&command)) {
            // Pre-shaped glyphs are drawn as they are; the run carries its own font and size.
            if (!text->glyphs.isEmpty()) {
                painter.setPen(text->color);
                painter.drawGlyphRun(text->baseline, text->glyphs);
                continue;
            }
            QFont font = text->font;
            // 16 dots on a 96 dpi target give 12 pt. The painter's scale then sets the drawn size,
            // and the 0.01 floor keeps the point size positive.
            font.setPointSizeF(std::max(text->pixelSize, 0.01) * 72.0 / targetDpi);
            painter.setFont(font);
            painter.setPen(text->color);
            painter.drawText(text->baseline, text->text);
        } else if (const auto* fill = std::get_if<Fill>(&command)) {
            painter.fillPath(fill->path, fill->brush);
        } else if (const auto* stroke = std::get_if<Stroke>(&command)) {
            painter.strokePath(stroke->path, stroke->pen);
        } else if (const auto* bitmap = std::get_if<Bitmap>(&command)) {
            // The image is stretched into its recorded target rectangle.
            painter.drawImage(bitmap->target, bitmap->image);
        }
    }
}

void PageRecording::playInto(QPainter& painter, const QRectF& box) const
{
    const QSize sheet = m_metrics.sheetDots;
    // An empty sheet would divide by zero in the scale below.
    if (sheet.isEmpty())
        return;
    // The smaller ratio fits the whole sheet: an 816 x 1056 sheet in a 408 x 800 box scales by
    // 0.5, leaving the bottom of the box empty.
    const double scale = std::min(box.width() / sheet.width(), box.height() / sheet.height());
    // save() and restore() keep the caller's transformation unchanged after playback.
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    play(painter);
    painter.restore();
}

void PageRecording::playAtRealSize(QPainter& painter, double dpiX, double dpiY) const
{
    painter.save();
    // Scales recording dots to target dots: a 96 dpi recording played onto a 1200 dpi device
    // scales by 12.5.
    painter.scale(dpiX / m_metrics.dpiX, dpiY / m_metrics.dpiY);
    play(painter);
    painter.restore();
}
