#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

/// A label's caption behind one pointer: a campsite may hold millions of
/// objects, most without a caption (every image, labels read without one),
/// and those cost the pointer alone. Copies share the text.
class Caption {
public:
    /// No caption.
    Caption() = default;
    explicit Caption(const QString& text)
    {
        if (text.isEmpty())
            return;
        auto* shared = new Text;
        shared->text = text;
        m_text.reset(shared);
    }

    /// The text; empty for no caption.
    const QString& text() const
    {
        static const QString none;
        return m_text ? m_text->text : none;
    }
    bool isEmpty() const { return !m_text; }

private:
    struct Text : QSharedData {
        QString text;
    };
    QExplicitlySharedDataPointer<Text> m_text;
};
