#pragma once

#include "campsite/core/caption.h"
#include "campsite/core/objectname.h"
#include "campsite/core/picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>

#include <functional>
#include <optional>

/// Every edge of a campsite object as it is drawn and hit-tested (left, top,
/// left + width, top + height) lies within ±kCoordinateLimit: far beyond any
/// screen, and far enough inside 32 bits that the sum of two edges, or of an
/// edge and a drag, a grid step or a handle's offset, never overflows. An
/// object's own values are any 32-bit values (StoredRect): a file's, the
/// inspector's, a move's; they are kept as they are and only the rectangle
/// drawn from them (geometry) is brought within the limit.
constexpr int kCoordinateLimit = 1 << 29;

/// Left, top, width and height as a file or the clipboard stores them.
struct StoredRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;

    /// The rectangle with each edge brought within ±kCoordinateLimit; a
    /// negative width or height stays negative (such a rectangle shows nothing).
    QRect clamped() const;
    static StoredRect of(const QRect& rect)
    {
        return {rect.x(), rect.y(), rect.width(), rect.height()};
    }
    friend bool operator==(const StoredRect&, const StoredRect&) = default;
};

/// An image or a label on the layout area. The layout area owns its objects
/// and keeps them in creation order, which is also the order of drawing,
/// saving and hit-testing (the last one is on top).
///
/// A campsite may hold millions of labels, so an object is kept small (56
/// bytes): a name of the naming rule is kept as word and number, a caption
/// behind one pointer, and what few objects have (a hint, a rectangle that
/// had to be brought within the limit) lives apart, behind one pointer that
/// most objects leave empty.
struct CampsiteObject {
    enum class Kind : quint8 { Image, Label };

    QRect geometry;  ///< left, top, width, height in layout-area pixels
    Picture picture; ///< images only

    Kind kind = Kind::Image;
    // images
    bool stretch = false;
    bool transparent = false;
    // labels
    bool autoSize = true; ///< takes its caption's size when the caption changes or after loading

    bool isImage() const { return kind == Kind::Image; }
    bool isLabel() const { return kind == Kind::Label; }
    /// "TImage" or "TLabel": the class name that files store.
    QString className() const
    {
        return isImage() ? QStringLiteral("TImage") : QStringLiteral("TLabel");
    }

    /// Unique within the window, case ignored.
    QString name() const { return m_name.toString(); }
    const ObjectName& objectName() const { return m_name; }
    void setName(const QString& name) { m_name = ObjectName(name); }
    void setName(ObjectName name) { m_name = std::move(name); }

    /// Labels only.
    const QString& caption() const { return m_caption.text(); }
    bool hasCaption() const { return !m_caption.isEmpty(); }
    const Caption& sharedCaption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = Caption(caption); }
    void setCaption(Caption caption) { m_caption = std::move(caption); }

    QString hint() const { return m_rare ? m_rare->hint : QString(); }
    void setHint(const QString& hint);

    /// Gives the object \a stored as its own values (read from a file, typed
    /// into the inspector, moved) and geometry the rectangle drawn from them.
    /// They are written back for as long as geometry is what was made of them,
    /// so that reading and writing a file changes no byte.
    void setStoredGeometry(const StoredRect& stored);
    /// The object's own left, top, width and height, as a file stores them:
    /// those last set, unless geometry was given another rectangle since (a
    /// resize by a handle, a label taking its caption's size).
    StoredRect geometryToWrite() const
    {
        if (m_rare && m_rare->storedGeometry && m_rare->storedGeometry->clamped() == geometry)
            return *m_rare->storedGeometry;
        return StoredRect::of(geometry);
    }
    /// Gives the object \a size, keeping its own left and top.
    void setSize(QSize size);

private:
    struct Rare : QSharedData {
        QString hint;
        /// Kept only when it is not what geometry gives back anyway.
        std::optional<StoredRect> storedGeometry;
    };
    Rare& rare();

    ObjectName m_name;
    Caption m_caption;
    QSharedDataPointer<Rare> m_rare;
};

/// The size of \a caption on one line in \a font: a self-sizing label's size.
/// A caption is measured only as far as an edge can lie: a label is never
/// wider than kCoordinateLimit.
QSize captionSize(const QString& caption, const QFont& font);
/// Gives a label its caption's size in \a font, keeping its top-left corner.
void fitLabelToCaption(CampsiteObject& label, const QFont& font);

/// Sizes labels in one font, one after another: the font's metrics are made
/// once for all the labels of a campsite, and a caption met again (of the
/// last few thousand) is neither measured again nor kept twice.
class CaptionSizer {
public:
    explicit CaptionSizer(const QFont& font) : m_font(font), m_metrics(font) {}
    /// Called after every so many characters of a long caption are measured,
    /// so that a caller can keep a window answering; it may throw to stop.
    void setBetweenSlices(std::function<void()> betweenSlices)
    {
        m_betweenSlices = std::move(betweenSlices);
    }
    /// captionSize() of \a caption in the font.
    QSize size(const QString& caption) const;
    /// fitLabelToCaption() in the font; a caption equal to one sized before
    /// shares its text with it.
    void fit(CampsiteObject& label);

private:
    static constexpr qsizetype kRemembered = 4096;

    QFont m_font;
    QFontMetrics m_metrics;
    struct Sized {
        Caption caption;
        int width = 0;
    };
    QHash<QString, Sized> m_widths; ///< captions sized lately, shared by their labels
    std::function<void()> m_betweenSlices;
};

/// The part of \a caption, drawn on one line in \a font from x = 0, that
/// meets the span from \a from to \a to, and where that part begins: a long
/// caption is shaped and drawn only as far as it can be seen.
struct CaptionPart {
    qreal x = 0;
    QString text;
};
CaptionPart visibleCaptionPart(const QString& caption, const QFont& font, qreal from, qreal to);

/// At most a screenful of \a text, for showing where the whole would not fit
/// (a hint's tooltip, the inspector's Caption row): its first kScreenfulLines
/// lines, each cut after kScreenfulColumns characters, with an ellipsis where
/// something is left out. Only what is kept is looked at beyond line ends.
constexpr qsizetype kScreenfulLines = 40;
constexpr qsizetype kScreenfulColumns = 160;
QString screenfulOf(const QString& text);
