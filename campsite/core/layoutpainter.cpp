#include "campsite/core/layoutpainter.h"

#include <QPaintEngine>
#include <QPainter>

#include <memory>

namespace {
// The bytes of drawn pictures kept for the next paint; what does not fit is
// drawn and let go.
constexpr qint64 kDrawnPictureBudget = 16 * 1024 * 1024;
// Pictures enlarged for vector output beyond this many pixels are embedded at
// their own size instead.
constexpr qint64 kLargestEmbeddedPicture = 2048 * 2048;

// The picture with every pixel of the bottom-left pixel's colour left out.
QImage withoutTransparentColour(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb ground = image.pixel(0, image.height() - 1) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000u) == ground)
                line[x] = 0;
    }
    return image;
}
} // namespace

LayoutPainter::LayoutPainter()
{
    m_pictures.setMaxCost(kDrawnPictureBudget);
}

void LayoutPainter::setPictureScale(int scale)
{
    m_scale = qMax(1, scale);
}

void LayoutPainter::paintObjects(QPainter& painter, const CampsiteLayout& layout, const QRect& clip,
                                 const QColor& ground)
{
    for (const auto& object : layout.objects())
        if (clip.intersects(object->geometry))
            paintObject(painter, *object, ground);
}

void LayoutPainter::paintObjects(QPainter& painter, const QList<const CampsiteObject*>& objects,
                                 const QRect& clip, const QColor& ground)
{
    for (const CampsiteObject* object : objects)
        if (clip.intersects(object->geometry))
            paintObject(painter, *object, ground);
}

void LayoutPainter::paintObject(QPainter& painter, const CampsiteObject& object,
                                const QColor& ground)
{
    const QRect& r = object.geometry;
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (object.isImage())
        paintImage(painter, object);
    else
        paintLabel(painter, object, ground);
}

void LayoutPainter::paintCampGround(QPainter& painter, const CampGround& campGround)
{
    const QRect area(QPoint(0, 0), campGround.size);
    painter.save();
    // Pictures go into PDFs and printed pages as they are, not as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, campGround.color);
    painter.setFont(campGround.font);
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, campGround.caption);
    paintObjects(painter, campGround.objects, area, campGround.color);
    painter.restore();
}

const QPixmap& LayoutPainter::drawnPicture(const CampsiteObject& image, QSize size)
{
    const PictureKey key{image.picture.cacheKey(), image.transparent, size};
    if (const QPixmap* found = m_pictures.object(key))
        return *found;
    const QImage picture = image.picture.image();
    QImage drawn = image.transparent ? withoutTransparentColour(picture) : picture;
    // Shrunk smoothly, so that a tent stays a tent at 20 x 20; enlarged pixel for pixel.
    if (drawn.size() != size) {
        const bool shrinking = size.width() < drawn.width() && size.height() < drawn.height();
        drawn = drawn.scaled(size, Qt::IgnoreAspectRatio,
                             shrinking ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    auto pixmap = std::make_unique<QPixmap>(QPixmap::fromImage(drawn));
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes > m_pictures.maxCost()) {
        m_oversizedPicture = std::move(*pixmap);
        return m_oversizedPicture;
    }
    const QPixmap* kept = pixmap.get();
    m_pictures.insert(key, pixmap.release(), bytes);
    return *kept;
}

void LayoutPainter::paintImage(QPainter& painter, const CampsiteObject& image)
{
    if (image.picture.isNull())
        return;
    const QRect& r = image.geometry;
    const QSize pictureSize = image.picture.size();
    if (!image.stretch) {
        // At its own size from the top-left corner, cut off at the rectangle.
        const QRect shown = QRect(r.topLeft(), pictureSize) & r;
        painter.drawPixmap(shown, drawnPicture(image, pictureSize),
                           QRect(QPoint(0, 0), shown.size()));
        return;
    }
    // Shrunk smoothly for the device's pixels, so that a tent stays a tent at
    // 20 x 20 and drawing it is a plain copy; enlarged pixel for pixel while
    // drawing, as a stretched bitmap is, so that no picture is kept larger
    // than it is.
    const QSize size = r.size() * m_scale;
    const bool shrinking =
        size.width() < pictureSize.width() && size.height() < pictureSize.height();
    // Vector output (PDF, SVG, print) embeds the picture and leaves enlarging
    // to a viewer that would smooth it: there it is enlarged here, within a size.
    const bool embedded =
        painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster;
    if (shrinking || (embedded && qint64(size.width()) * size.height() <= kLargestEmbeddedPicture))
        painter.drawPixmap(r, drawnPicture(image, size));
    else
        painter.drawPixmap(r, drawnPicture(image, pictureSize));
}

void LayoutPainter::paintLabel(QPainter& painter, const CampsiteObject& label, const QColor& ground)
{
    // A label is not transparent: it covers what lies beneath in the area's colour.
    painter.fillRect(label.geometry, ground);
    painter.setPen(Qt::black);
    painter.save();
    painter.setClipRect(label.geometry, Qt::IntersectClip);
    // Only the part of a long caption that lies over what the painter can
    // reach is shaped and drawn: within the clip (the label at least) and the device.
    const QPaintDevice* device = painter.device();
    QRectF reach = painter.clipBoundingRect();
    if (device->width() > 0 && device->height() > 0)
        reach &=
            painter.transform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    const CaptionPart shown =
        visibleCaptionPart(label.caption(), painter.font(), reach.left() - label.geometry.x(),
                           reach.right() - label.geometry.x());
    painter.drawText(
        QPointF(label.geometry.x() + shown.x, label.geometry.y() + painter.fontMetrics().ascent()),
        shown.text);
    painter.restore();
}
