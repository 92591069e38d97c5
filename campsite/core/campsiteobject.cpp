#include "campsite/core/campsiteobject.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The widths of a long caption's pieces as the sums of their characters'
// advances in one font: shaping megabytes of text takes seconds, and the
// kerning it would add between characters is not what anyone sees of a label
// thousands of characters long.
class PieceWidths {
public:
    explicit PieceWidths(const QFont& font) : m_metrics(font), m_basic(0x10000, -1) {}

    qreal of(QStringView piece)
    {
        qreal width = 0;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const char16_t unit = piece[i].unicode();
            if (QChar::isHighSurrogate(unit) && i + 1 < piece.size() &&
                piece[i + 1].isLowSurrogate()) {
                width += m_metrics.horizontalAdvance(piece.sliced(i, 2).toString());
                ++i;
                continue;
            }
            qreal& advance = m_basic[unit];
            if (advance < 0)
                advance = m_metrics.horizontalAdvance(QChar(unit));
            width += advance;
        }
        return width;
    }

private:
    QFontMetricsF m_metrics;
    std::vector<qreal> m_basic; ///< by UTF-16 unit; negative until measured
};

} // namespace

static_assert(sizeof(CampsiteObject) <= 56, "a campsite may hold millions of objects");

QRect StoredRect::clamped() const
{
    const auto edge = [](qint64 v) {
        return int(std::clamp<qint64>(v, -kCoordinateLimit, kCoordinateLimit));
    };
    const int x = edge(left), y = edge(top);
    return QRect(x, y, edge(qint64(left) + width) - x, edge(qint64(top) + height) - y);
}

CampsiteObject::Rare& CampsiteObject::rare()
{
    if (!m_rare)
        m_rare = new Rare;
    return *m_rare;
}

void CampsiteObject::setHint(const QString& hint)
{
    if (m_rare || !hint.isEmpty())
        rare().hint = hint;
}

void CampsiteObject::setStoredGeometry(const StoredRect& stored)
{
    geometry = stored.clamped();
    // Within the limit, the rectangle drawn is the one stored and gives it back.
    if (StoredRect::of(geometry) == stored) {
        if (m_rare && m_rare->storedGeometry)
            rare().storedGeometry.reset();
        return;
    }
    rare().storedGeometry = stored;
}

void CampsiteObject::setSize(QSize size)
{
    StoredRect stored = geometryToWrite();
    stored.width = size.width();
    stored.height = size.height();
    setStoredGeometry(stored);
}

QSize CaptionSizer::size(const QString& caption) const
{
    if (caption.size() <= kCaptionPiece)
        return {m_metrics.horizontalAdvance(caption), m_metrics.height()};
    PieceWidths widths(m_font);
    qreal width = 0;
    for (qsizetype at = 0; at < caption.size() && width < kCoordinateLimit;) {
        const qsizetype length = pieceLength(caption, at);
        width += widths.of(QStringView(caption).sliced(at, length));
        at += length;
    }
    return {int(std::min<qreal>(std::ceil(width), kCoordinateLimit)), m_metrics.height()};
}

void CaptionSizer::fit(CampsiteObject& label)
{
    if (const auto known = m_widths.constFind(label.caption()); known != m_widths.cend()) {
        label.setCaption(known->caption);
        label.setSize({known->width, m_metrics.height()});
        return;
    }
    const QSize measured = size(label.caption());
    label.setSize(measured);
    if (label.caption().size() > kCaptionPiece)
        return;
    if (m_widths.size() >= kRemembered)
        m_widths.clear();
    m_widths.insert(label.caption(), {label.sharedCaption(), measured.width()});
}

QSize captionSize(const QString& caption, const QFont& font)
{
    return CaptionSizer(font).size(caption);
}

void fitLabelToCaption(CampsiteObject& label, const QFont& font)
{
    label.setSize(captionSize(label.caption(), font));
}

CaptionPart visibleCaptionPart(const QString& caption, const QFont& font, qreal from, qreal to)
{
    if (caption.size() <= kCaptionPiece)
        return {0, caption};
    PieceWidths widths(font);
    CaptionPart part;
    qreal x = 0;
    bool begun = false;
    for (qsizetype at = 0; at < caption.size() && x < to;) {
        const qsizetype length = pieceLength(caption, at);
        const QStringView piece = QStringView(caption).sliced(at, length);
        const qreal width = widths.of(piece);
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
