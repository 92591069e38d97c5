#pragma once

#include "campsite/core/campsitelayout.h"

#include <QStringList>

/// A layout area for reading tests: the campsite layout, bearing besides its
/// objects' names \a otherNames (the window's own parts, such as "Label1").
class ReadLayout final : public CampsiteLayout {
public:
    explicit ReadLayout(const QStringList& otherNames = {QStringLiteral("Label1")})
    {
        for (const QString& name : otherNames)
            reserveName(name);
    }

    QStringList names() const { return objectNames(); }
    QList<const CampsiteObject*> pointers() const { return constObjects(); }
};
