#pragma once

// A layout area for the fuzz checks: objects read in are named by the
// window's rule and a label that sizes itself takes its caption's size, as
// the designer does, so the checks walk the window's path without a window.

#include "campsite/core/campsitelayout.h"
#include "campsite/core/campsiteobject.h"
#include "campsite/core/campsitereadtarget.h"

#include <QFont>
#include <QStringList>

#include <memory>

class LayoutReadTarget final : public CampsiteReadTarget {
public:
    /// A layout whose window has parts named like the campsite window's.
    LayoutReadTarget()
    {
        for (const char* part :
             {"Label1", "DsnStage1", "Dpst_TLabel", "OpenDialog1", "SaveDialog1"})
            layout.reserveName(QLatin1String(part));
    }

    CampsiteLayout layout;
    QFont font;

    // The layout names what is read in by its own rule.
    ObjectName nameForReadObject(const ObjectName& storedName, CampsiteObject::Kind kind) override
    {
        return layout.nameForReadObject(storedName, kind);
    }

    void addReadObject(CampsiteObject object) override
    {
        if (object.isLabel() && object.autoSize)
            fitLabelToCaption(object, font);
        layout.addReadObject(std::move(object));
    }

    QList<const CampsiteObject*> pointers() const
    {
        QList<const CampsiteObject*> pointers;
        for (const auto& object : layout.objects())
            pointers.append(object.get());
        return pointers;
    }
};
