/*
 * Stands between the stream reader and a CampsiteLayout. Naming goes straight to the layout, while
 * each incoming auto-sized label is first fitted by the CaptionSizer.
 */
#include "campsite/core/labelsfittedonreading.h"

#include <utility>

LabelsFittedOnReading::LabelsFittedOnReading(const QStringList& reservedNames, const QFont& font)
    : m_sizer(font)
{
    for (const QString& name : reservedNames)
        m_layout.reserveName(name);
    // The index is built over the reserved names, so naming can check read-in names against them.
    m_layout.buildIndex();
}

LabelsFittedOnReading::LabelsFittedOnReading(CampsiteLayout layout, const QFont& font)
    : m_layout(std::move(layout)), m_sizer(font)
{
}

ObjectName LabelsFittedOnReading::nameForReadObject(const ObjectName& storedName,
                                                    CampsiteObject::Kind kind)
{
    return m_layout.nameForReadObject(storedName, kind);
}

void LabelsFittedOnReading::addReadObject(CampsiteObject object)
{
    // The label is fitted before it is added, so the layout never takes an auto-sized label at its
    // stored size.
    if (object.isLabel() && object.autoSize)
        m_sizer.fit(object);
    m_layout.addReadObject(std::move(object));
}
