#include "campsite/core/layoutpainter.h"

#include <QPainter>

namespace {
// Drawn pictures kept at once; a layout rarely has more distinct picture sizes.
constexpr int kPictureCacheLimit = 512;
// Pictures stretched larger than this many pixels are scaled while drawing,
// clipped to what shows, instead of being kept at their full size.
constexpr qint64 kLargestCachedPicture = 2048 * 2048;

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
    const QImage picture = image.picture.image();
    const PictureKey key{picture.cacheKey(), image.transparent, size};
    auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return *found;
    if (m_pictures.size() >= kPictureCacheLimit)
        m_pictures.clear();
    QImage drawn = image.transparent ? withoutTransparentColour(picture) : picture;
    // Enlarged pixel for pixel, as a stretched bitmap is; shrunk smoothly, so
    // that a tent stays a tent at 20 x 20.
    if (drawn.size() != size) {
        const bool shrinking = size.width() < drawn.width() && size.height() < drawn.height();
        drawn = drawn.scaled(size, Qt::IgnoreAspectRatio,
                             shrinking ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    return *m_pictures.insert(key, QPixmap::fromImage(drawn));
}

void LayoutPainter::paintImage(QPainter& painter, const CampsiteObject& image)
{
    if (image.picture.isNull())
        return;
    const QRect& r = image.geometry;
    const QSize pictureSize = image.picture.image().size();
    if (!image.stretch) {
        // At its own size from the top-left corner, cut off at the rectangle.
        const QRect shown = QRect(r.topLeft(), pictureSize) & r;
        painter.drawPixmap(shown, drawnPicture(image, pictureSize),
                           QRect(QPoint(0, 0), shown.size()));
        return;
    }
    const QSize size = r.size() * m_scale;
    if (qint64(size.width()) * size.height() > kLargestCachedPicture) {
        painter.drawPixmap(r, drawnPicture(image, pictureSize));
        return;
    }
    // Scaled for the device's pixels, so that drawing it is a plain copy.
    painter.drawPixmap(r, drawnPicture(image, size));
}

void LayoutPainter::paintLabel(QPainter& painter, const CampsiteObject& label, const QColor& ground)
{
    // A label is not transparent: it covers what lies beneath in the area's colour.
    painter.fillRect(label.geometry, ground);
    painter.setPen(Qt::black);
    painter.save();
    painter.setClipRect(label.geometry, Qt::IntersectClip);
    painter.drawText(label.geometry.x(), label.geometry.y() + painter.fontMetrics().ascent(),
                     label.caption);
    painter.restore();
}
