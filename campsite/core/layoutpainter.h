#pragma once

#include "campsite/core/campground.h"
#include "campsite/core/campsitelayout.h"

#include <QCache>
#include <QColor>
#include <QPixmap>

class QPainter;

/// Draws campsite objects as the layout area shows them: an image's picture,
/// stretched to its rectangle or clipped to it, its transparent colour left
/// out; a label's caption on the area's colour. The layout area and every
/// picture or page made of the campsite draw through it, so they look alike.
///
/// Pictures are shrunk once per size and kept, up to a budget of bytes, so a
/// layout of many equal tents shrinks the tent once; pictures are never kept
/// larger than they are: enlarging happens while drawing.
class LayoutPainter {
public:
    LayoutPainter();

    /// Device pixels per layout-area pixel that pictures are scaled for: 1 for
    /// the screen and vector output (pictures are embedded as shown), 2 for a
    /// picture of twice the size.
    void setPictureScale(int scale);

    /// Draws \a objects in order, those that meet \a clip; a label covers what
    /// lies beneath in \a ground. Text is drawn in the painter's font.
    void paintObjects(QPainter& painter, const CampsiteLayout& layout, const QRect& clip,
                      const QColor& ground);
    void paintObjects(QPainter& painter, const QList<const CampsiteObject*>& objects,
                      const QRect& clip, const QColor& ground);
    void paintObject(QPainter& painter, const CampsiteObject& object, const QColor& ground);

    /// Draws the whole camp ground from (0, 0): its colour, caption and objects.
    void paintCampGround(QPainter& painter, const CampGround& campGround);

private:
    void paintImage(QPainter& painter, const CampsiteObject& image);
    void paintLabel(QPainter& painter, const CampsiteObject& label, const QColor& ground);

    struct PictureKey {
        qint64 image;
        bool transparent;
        QSize size;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
        friend size_t qHash(const PictureKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.image, key.transparent, key.size.width(),
                              key.size.height());
        }
    };
    /// The picture as drawn at \a size (at most its natural size), with the
    /// transparent colour left out if asked.
    const QPixmap& drawnPicture(const CampsiteObject& image, QSize size);

    int m_scale = 1;
    QCache<PictureKey, QPixmap> m_pictures; ///< costs are bytes
    QPixmap m_oversizedPicture;             ///< the last one drawn that the cache cannot hold
};
