#include "campsite/dsnstage.h"

#include "campsite/core/campsitedocument.h"
#include "campsite/core/grabhandles.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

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

TDsnStage::TDsnStage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

TDsnStage::~TDsnStage() = default;

void TDsnStage::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TDsnStage::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TDsnStage::setDocument(const CampsiteDocument* document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    const auto repaint = [this] { update(); };
    connect(document, &CampsiteDocument::objectsChanged, this, repaint);
    connect(document, &CampsiteDocument::selectionChanged, this, repaint);
    update();
}

void TDsnStage::setOutlines(const QList<QRect>& outlines, const QPen& pen)
{
    if (outlines.isEmpty() && m_outlines.isEmpty())
        return;
    m_outlines = outlines;
    m_outlinePen = pen;
    update();
}

void TDsnStage::setDesignView(bool on)
{
    m_designView = on;
    update();
}

bool TDsnStage::event(QEvent* event)
{
    // An object with a hint of its own shows it; elsewhere the area's hint.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const CampsiteObject* object =
            m_document ? m_document->layout().objectAt(help->pos()) : nullptr;
        const QString hint = object && !object->hint.isEmpty() ? object->hint : toolTip();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}

void TDsnStage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintContent(painter, event->rect());
    paintHandles(painter);
    if (!m_outlines.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(m_outlinePen);
        for (const QRect& outline : m_outlines)
            painter.drawRect(outline);
    }
}

void TDsnStage::paintHandles(QPainter& painter)
{
    if (!m_document || m_document->selectedObjects().isEmpty())
        return;
    // Black while one object is selected (the handles are active), grey for
    // more; drawn in one go, since a select-all may give thousands.
    const QList<CampsiteObject*>& selected = m_document->selectedObjects();
    const QRect shown = rect();
    QList<QRect> handles;
    handles.reserve(selected.size() * qsizetype(GrabHandles::kAll.size()));
    for (const CampsiteObject* object : selected)
        for (GrabHandles::Handle handle : GrabHandles::kAll)
            if (const QRect square = GrabHandles::handleRect(object->geometry, handle);
                square.intersects(shown))
                handles.append(square);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected.size() == 1 ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawRects(handles.constData(), int(handles.size()));
    painter.restore();
}

void TDsnStage::paintContent(QPainter& painter, const QRect& clip)
{
    painter.fillRect(clip, m_color);
    // A raised bevel, as the panel it stands for.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, m_caption);

    if (!m_document)
        return;
    for (const auto& object : m_document->layout().objects()) {
        const QRect& r = object->geometry;
        if (m_designView && object->isLabel() && object->caption.isEmpty())
            paintEmptyLabelOutline(painter, *object);
        if (r.width() <= 0 || r.height() <= 0 || !clip.intersects(r))
            continue;
        if (object->isImage())
            paintImage(painter, *object);
        else
            paintLabel(painter, *object);
    }
}

const QPixmap& TDsnStage::drawnPicture(const CampsiteObject& image, QSize size)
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

void TDsnStage::paintImage(QPainter& painter, const CampsiteObject& image)
{
    if (image.picture.isNull())
        return;
    const QSize size = image.stretch ? image.geometry.size() : image.picture.image().size();
    if (qint64(size.width()) * size.height() > kLargestCachedPicture) {
        painter.drawPixmap(image.geometry, drawnPicture(image, image.picture.image().size()));
        return;
    }
    const QPixmap& picture = drawnPicture(image, size);
    if (image.stretch) {
        painter.drawPixmap(image.geometry.topLeft(), picture);
    } else {
        const QRect shown = QRect(image.geometry.topLeft(), picture.size()) & image.geometry;
        painter.drawPixmap(shown.topLeft(), picture, QRect(QPoint(0, 0), shown.size()));
    }
}

void TDsnStage::paintEmptyLabelOutline(QPainter& painter, const CampsiteObject& label)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(CampsiteLayout::reachableRect(label).adjusted(0, 0, -1, -1));
    painter.restore();
}

void TDsnStage::paintLabel(QPainter& painter, const CampsiteObject& label)
{
    // A label is not transparent: it covers what lies beneath in the area's colour.
    painter.fillRect(label.geometry, m_color);
    painter.setPen(Qt::black);
    painter.save();
    painter.setClipRect(label.geometry, Qt::IntersectClip);
    painter.drawText(label.geometry.x(), label.geometry.y() + painter.fontMetrics().ascent(),
                     label.caption);
    painter.restore();
}
