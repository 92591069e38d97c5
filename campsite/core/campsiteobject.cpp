#include "campsite/core/campsiteobject.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Captions up to this many UTF-16 units are measured and drawn whole; longer
// ones piece by piece, so that shaping never holds more than a piece.
constexpr qsizetype kCaptionPiece = 4096;

// The length of the piece of \a caption from \a at: kCaptionPiece units, one
// less where that would split a surrogate pair.
qsizetype pieceLength(const QString& caption, qsizetype at)
{
    qsizetype length = std::min(kCaptionPiece, caption.size() - at);
    if (at + length < caption.size() && caption[at + length - 1].isHighSurrogate())
        --length;
    return length;
}

} // namespace

QRect StoredRect::clamped() const
{
    const auto edge = [](qint64 v) {
        return int(std::clamp<qint64>(v, -kCoordinateLimit, kCoordinateLimit));
    };
    const int x = edge(left), y = edge(top);
    return QRect(x, y, edge(qint64(left) + width) - x, edge(qint64(top) + height) - y);
}

QSize captionSize(const QString& caption, const QFont& font)
{
    const QFontMetrics metrics(font);
    if (caption.size() <= kCaptionPiece)
        return {metrics.horizontalAdvance(caption), metrics.height()};
    const QFontMetricsF pieces(font);
    qreal width = 0;
    for (qsizetype at = 0; at < caption.size() && width < kCoordinateLimit;) {
        const qsizetype length = pieceLength(caption, at);
        width += pieces.horizontalAdvance(QStringView(caption).sliced(at, length).toString());
        at += length;
    }
    return {int(std::min<qreal>(std::ceil(width), kCoordinateLimit)), metrics.height()};
}

void fitLabelToCaption(CampsiteObject& label, const QFont& font)
{
    label.geometry.setSize(captionSize(label.caption, font));
}

CaptionPart visibleCaptionPart(const QString& caption, const QFont& font, qreal from, qreal to)
{
    if (caption.size() <= kCaptionPiece)
        return {0, caption};
    const QFontMetricsF pieces(font);
    CaptionPart part;
    qreal x = 0;
    bool begun = false;
    for (qsizetype at = 0; at < caption.size() && x < to;) {
        const qsizetype length = pieceLength(caption, at);
        const QString piece = QStringView(caption).sliced(at, length).toString();
        const qreal width = pieces.horizontalAdvance(piece);
        if (x + width > from) {
            if (!begun)
                part.x = x;
            begun = true;
            part.text += piece;
        }
        x += width;
        at += length;
    }
    return part;
}
