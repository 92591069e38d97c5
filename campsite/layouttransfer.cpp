#include "campsite/layouttransfer.h"

#include "campsite/core/campsiteclipboard.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitefile.h"
#include "campsite/core/inspectorrows.h"

namespace {

// Loading is over: a label with automatic size takes its caption's size.
void fitLabels(const CampsiteLayout& layout, const QFont& font)
{
    for (const auto& object : layout.objects())
        if (object->isLabel() && object->autoSize)
            fitLabelToCaption(*object, font);
}

} // namespace

void LayoutTransfer::save(const QString& fileName)
{
    m_document.clearSelection();
    CampsiteFile::save(fileName, m_document.layout().constObjects());
    m_document.markSaved(fileName);
}

void LayoutTransfer::load(const QString& fileName)
{
    CampsiteLayout read = m_document.emptyLayout();
    CampsiteFile::readObjects(fileName, CampsiteFile::readContents(fileName), read);
    fitLabels(read, m_document.labelFont());
    m_document.replace(std::move(read), fileName);
}

void LayoutTransfer::copy()
{
    if (m_document.selectedObjects().isEmpty())
        return;
    const QList<CampsiteObject*>& selected = m_document.selectedObjects();
    CampsiteClipboard::copy(QList<const CampsiteObject*>(selected.begin(), selected.end()));
}

void LayoutTransfer::cut()
{
    if (m_document.selectedObjects().isEmpty())
        return;
    copy();
    m_document.remove(m_document.selectedObjects(), QStringLiteral("Cut"));
}

void LayoutTransfer::paste(QSize area)
{
    if (!CampsiteClipboard::hasObjects() || !m_document.selectedObjects().isEmpty())
        return;
    // Read beside the campsite, bearing its names, then added as one step,
    // also when a failure stops the paste.
    CampsiteLayout pasted = m_document.layout().emptyWithSameNames();
    const auto addPasted = [&] {
        fitLabels(pasted, m_document.labelFont());
        m_document.paste(pasted.takeAll());
    };
    try {
        CampsiteClipboard::paste(pasted, area);
    } catch (...) {
        addPasted();
        throw;
    }
    addPasted();
}
