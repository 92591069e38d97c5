#pragma once

#include "campsite/core/campsiteobject.h"

#include <QFont>
#include <QList>
#include <QString>

/// What the property inspector offers for the selected campsite objects: the
/// rows "Caption", "Height", "Left", "Top", "Width" (in that order) that every
/// selected object has, with the values shown, and the applying of a typed value.
namespace InspectorRows {

struct Row {
    QString property; ///< the property's own name, e.g. "Left"
    QString value;    ///< as shown: decimal integers, a caption unchanged

    friend bool operator==(const Row&, const Row&) = default;
};

/// No rows for no objects; "Caption" only when all are labels. An integer row
/// is blank unless all objects agree; "Caption" shows the first object's caption.
QList<Row> rowsFor(const QList<CampsiteObject*>& objects);

/// The name the inspector shows for \a property, in the user's language;
/// a property it does not know is shown as it is.
QString caption(const QString& property);

/// \a text converted to a 32-bit integer: an optional sign and decimal digits.
/// Throws Failure "<text> is illegal (<property>)" otherwise.
int integerValue(const QString& text, const QString& property);

/// Applies \a text for \a property to each object in order. "Caption" is set
/// even when empty, and a label with automatic size then takes its caption's
/// size in \a font; an empty integer text changes nothing. A text that is no
/// integer throws at the object where it failed: objects before it keep the
/// new value. Any 32-bit value is stored as typed (CampsiteObject::setStoredGeometry).
void apply(const QList<CampsiteObject*>& objects, const QString& property, const QString& text,
           const QFont& font);

} // namespace InspectorRows
