#include "campsite/core/inspectorrows.h"

#include "common/core/failure.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace InspectorRows {

namespace {

// A property of an object's own values (StoredRect): any 32-bit integer.
struct IntegerProperty {
    const char* name;
    qint32 StoredRect::*member;
};

// In the order of the rows, after "Caption". A name is the key the rows and
// the document use, and the source text of what the inspector shows.
const IntegerProperty kIntegerProperties[] = {
    //: A property in the Object Inspector: an object's height in pixels.
    {QT_TRANSLATE_NOOP("InspectorRows", "Height"), &StoredRect::height},
    //: A property in the Object Inspector: an object's distance from the left edge.
    {QT_TRANSLATE_NOOP("InspectorRows", "Left"), &StoredRect::left},
    //: A property in the Object Inspector: an object's distance from the top edge.
    {QT_TRANSLATE_NOOP("InspectorRows", "Top"), &StoredRect::top},
    //: A property in the Object Inspector: an object's width in pixels.
    {QT_TRANSLATE_NOOP("InspectorRows", "Width"), &StoredRect::width},
};

//: A property in the Object Inspector: a label's text.
const char* const kCaptionName = QT_TRANSLATE_NOOP("InspectorRows", "Caption");
const QString kCaption = QLatin1String(kCaptionName);

} // namespace

QString caption(const QString& property)
{
    if (property == kCaption)
        return QCoreApplication::translate("InspectorRows", kCaptionName);
    for (const IntegerProperty& known : kIntegerProperties)
        if (property == QLatin1String(known.name))
            return QCoreApplication::translate("InspectorRows", known.name);
    return property;
}

QList<Row> rowsFor(const QList<CampsiteObject*>& objects)
{
    QList<Row> rows;
    if (objects.isEmpty())
        return rows;
    const bool allLabels = std::all_of(objects.begin(), objects.end(),
                                       [](const CampsiteObject* o) { return o->isLabel(); });
    if (allLabels)
        rows.append({kCaption, objects.first()->caption()});
    for (const IntegerProperty& property : kIntegerProperties) {
        const qint32 first = objects.first()->geometryToWrite().*property.member;
        const bool same = std::all_of(objects.begin(), objects.end(), [&](const CampsiteObject* o) {
            return o->geometryToWrite().*property.member == first;
        });
        rows.append(
            {QString::fromLatin1(property.name), same ? QString::number(first) : QString()});
    }
    return rows;
}

int integerValue(const QString& text, const QString& property)
{
    bool ok = false;
    int value = 0;
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
               c == QLatin1Char('+');
    });
    if (plain)
        value = text.toInt(&ok, 10);
    if (!ok)
        //: %1 is the value typed in the Object Inspector, %2 the property it was typed for.
        throw Failure(QCoreApplication::translate("InspectorRows", "%1 is illegal (%2)")
                          .arg(text, caption(property)));
    return value;
}

void apply(const QList<CampsiteObject*>& objects, const QString& property, const QString& text,
           const QFont& font)
{
    if (property == kCaption) {
        for (CampsiteObject* object : objects) {
            object->setCaption(text);
            if (object->isLabel() && object->autoSize)
                fitLabelToCaption(*object, font);
        }
        return;
    }
    const auto found =
        std::find_if(std::begin(kIntegerProperties), std::end(kIntegerProperties),
                     [&](const IntegerProperty& p) { return property == QLatin1String(p.name); });
    if (found == std::end(kIntegerProperties) || text.isEmpty())
        return;
    const qint32 value = integerValue(text, property);
    for (CampsiteObject* object : objects) {
        // Stored as typed: only the rectangle drawn from it is brought within the limit.
        StoredRect changed = object->geometryToWrite();
        changed.*found->member = value;
        object->setStoredGeometry(changed);
    }
}

} // namespace InspectorRows
