#pragma once

#include "campsite/core/campsitelayout.h"
#include "campsite/core/campsiteobject.h"
#include "campsite/core/campsitereadtarget.h"

#include <QFont>
#include <QStringList>

#include <functional>

/// A layout that a file or the clipboard is read into the way the window
/// reads one: objects are named by the layout's rule for read-in objects, and
/// labels with automatic size take their captions' size as they come in, so
/// sizing is part of the read, which shows its progress and can be cancelled.
/// The window, its tests and the fuzzers all read through it.
class LabelsFittedOnReading final : public CampsiteReadTarget {
public:
    /// Reads into an empty layout that bears \a reservedNames, the names of the
    /// window's own parts, sizing labels in \a font. Its index grows as objects come.
    LabelsFittedOnReading(const QStringList& reservedNames, const QFont& font);
    /// Reads into \a layout, whose names read-in objects do not take (for a
    /// paste: an empty layout bearing the campsite's names).
    LabelsFittedOnReading(CampsiteLayout layout, const QFont& font);

    ObjectName nameForReadObject(const ObjectName& storedName, CampsiteObject::Kind kind) override;
    void addReadObject(CampsiteObject object) override;

    /// Called while one long caption is measured, so that a caller can keep a
    /// window answering; it may throw to stop the read.
    void setBetweenSlices(std::function<void()> betweenSlices)
    {
        m_sizer.setBetweenSlices(std::move(betweenSlices));
    }

    /// What has been read so far.
    const CampsiteLayout& layout() const { return m_layout; }
    /// Hands the layout read over; nothing is read into the target after it.
    CampsiteLayout takeLayout() { return std::move(m_layout); }

private:
    CampsiteLayout m_layout;
    CaptionSizer m_sizer;
};
