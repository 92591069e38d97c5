#include "campsite/core/inspectorrows.h"

#include "common/core/failure.h"

#include <algorithm>
#include <functional>

namespace InspectorRows {

namespace {

// A property of an object's own values (StoredRect): any 32-bit integer.
struct IntegerProperty {
    const char* name;
    qint32 StoredRect::*member;
};

// In the order of the rows, after "Caption".
const IntegerProperty kIntegerProperties[] = {
    {"Height", &StoredRect::height},
    {"Left", &StoredRect::left},
    {"Top", &StoredRect::top},
    {"Width", &StoredRect::width},
};

const QString kCaption = QStringLiteral("Caption");

} // namespace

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
        throw Failure(text + QStringLiteral(" is illegal (") + property + QLatin1Char(')'));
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
