#include "campsite/core/campsiteobject.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <QHash>

#include <algorithm>
#include <array>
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
    explicit PieceWidths(const QFont& font) : m_metrics(font) { m_ascii.fill(-1); }

    qreal of(QStringView piece)
    {
        // ASCII characters are counted and their advances added once a piece.
        std::array<qsizetype, 128> counts{};
        qreal width = 0;
        for (qsizetype i = 0; i < piece.size();) {
            const char16_t unit = piece[i].unicode();
            if (unit < counts.size()) {
                ++counts[unit];
                ++i;
                continue;
            }
            width += advance(piece, i);
            i += characterLength(piece, i);
        }
        for (char16_t unit = 0; unit < counts.size(); ++unit)
            if (counts[unit] > 0)
                width += qreal(counts[unit]) * advance(QStringView(&unit, 1), 0);
        return width;
    }

    /// The advance of the character at \a i of \a text (a surrogate pair is one).
    qreal advance(QStringView text, qsizetype i)
    {
        const char16_t unit = text[i].unicode();
        if (characterLength(text, i) == 2)
            return m_metrics.horizontalAdvance(text.sliced(i, 2).toString());
        if (unit < m_ascii.size()) {
            qreal& known = m_ascii[unit];
            if (known < 0)
                known = m_metrics.horizontalAdvance(QChar(unit));
            return known;
        }
        auto known = m_others.constFind(unit);
        if (known == m_others.cend())
            known = m_others.insert(unit, m_metrics.horizontalAdvance(QChar(unit)));
        return *known;
    }

    static qsizetype characterLength(QStringView text, qsizetype i)
    {
        return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                                : 1;
    }

private:
    QFontMetricsF m_metrics;
    std::array<qreal, 128> m_ascii{}; ///< negative until measured
    QHash<char16_t, qreal> m_others;
};

// Captions up to this many UTF-16 units are drawn whole; of longer ones only
// the characters that meet what can be seen.
constexpr qsizetype kDrawnWhole = 256;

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
    if (caption.size() <= kCaptionPiece) {
        // The first shaping of a text whose characters the font lacks loads
        // fallback fonts part-way through and may give another width than
        // every later one (a NUL before such a character does): a label must
        // take the same size each time its file is opened, so such a caption
        // is measured once the fallbacks are in place.
        const bool mayFallBack = std::any_of(caption.cbegin(), caption.cend(),
                                             [](QChar c) { return c.unicode() >= 0x80; });
        if (mayFallBack)
            m_metrics.horizontalAdvance(caption);
        return {m_metrics.horizontalAdvance(caption), m_metrics.height()};
    }
    PieceWidths widths(m_font);
    qreal width = 0;
    constexpr qsizetype kSlice = 256 * 1024;
    for (qsizetype at = 0, nextSlice = kSlice; at < caption.size() && width < kCoordinateLimit;) {
        const qsizetype length = pieceLength(caption, at);
        width += widths.of(QStringView(caption).sliced(at, length));
        at += length;
        if (at >= nextSlice && m_betweenSlices) {
            nextSlice = at + kSlice;
            m_betweenSlices();
        }
    }
    return {int(std::min<qreal>(std::ceil(width), kCoordinateLimit)), m_metrics.height()};
}

void CaptionSizer::fit(CampsiteObject& label)
{
    // Only short captions are remembered: a long one is not hashed to look for it.
    const bool remembered = label.caption().size() <= kCaptionPiece;
    if (const auto known = remembered ? m_widths.constFind(label.caption()) : m_widths.cend();
        known != m_widths.cend()) {
        label.setCaption(known->caption);
        label.setSize({known->width, m_metrics.height()});
        return;
    }
    const QSize measured = size(label.caption());
    label.setSize(measured);
    if (!remembered)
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
    if (caption.size() <= kDrawnWhole)
        return {0, caption};
    PieceWidths widths(font);
    const QStringView text(caption);
    qreal x = 0;
    qsizetype at = 0;
    // Characters that end before the span are passed over, those from its end on left out.
    while (at < text.size()) {
        const qreal advance = widths.advance(text, at);
        if (x + advance > from)
            break;
        x += advance;
        at += PieceWidths::characterLength(text, at);
    }
    CaptionPart part{x, {}};
    qsizetype end = at;
    for (; end < text.size() && x < to; end += PieceWidths::characterLength(text, end))
        x += widths.advance(text, end);
    if (end < text.size()) // one more, should shaping draw narrower than the advances add up
        end += PieceWidths::characterLength(text, end);
    part.text = text.sliced(at, end - at).toString();
    return part;
}

QString screenfulOf(const QString& text)
{
    static const QChar ellipsis(0x2026);
    if (text.size() <= kScreenfulColumns && text.count(u'\n') < kScreenfulLines)
        return text;
    QString shown;
    qsizetype at = 0;
    for (qsizetype line = 0; at < text.size(); ++line) {
        if (line == kScreenfulLines) {
            shown += u'\n';
            shown += ellipsis;
            break;
        }
        qsizetype end = text.indexOf(u'\n', at);
        const bool lastLine = end < 0;
        if (lastLine)
            end = text.size();
        qsizetype kept = std::min(end - at, kScreenfulColumns);
        if (kept < end - at && text[at + kept - 1].isHighSurrogate())
            --kept; // never half a pair
        if (line > 0)
            shown += u'\n';
        shown += QStringView(text).sliced(at, kept);
        if (kept < end - at)
            shown += ellipsis;
        at = lastLine ? end : end + 1;
    }
    return shown;
}
