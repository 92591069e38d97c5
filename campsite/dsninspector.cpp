#include "campsite/dsninspector.h"

#include "campsite/core/campsitedocument.h"
#include "campsite/core/inspectorrows.h"
#include "common/errorreport.h"

#include <QWidget>

TDsnInspector::TDsnInspector(CampsiteDocument* document, QWidget* window)
    : QObject(window), m_document(document), m_window(window)
{
    connect(document, &CampsiteDocument::selectionChanged, this, &TDsnInspector::refill);
    connect(document, &CampsiteDocument::objectsChanged, this, &TDsnInspector::refill);
}

TDsnInspector::~TDsnInspector()
{
    delete m_form;
}

void TDsnInspector::designModeChanged(bool on)
{
    delete m_form;
    if (!on)
        return;
    m_form = new TInspectorFm({Caption, Position, StayOnTop, PropCp, ValueCp, PropWid, ValueWid},
                              m_window);
    connect(m_form, &TInspectorFm::valueEntered, this,
            [this](const QString& property, const QString& text) {
                runHandler([&] { apply(property, text); });
            });
    m_form->fill({});
    m_form->show();
}

void TDsnInspector::refill()
{
    if (!m_form)
        return;
    m_form->fill(InspectorRows::rowsFor(m_document->selectedObjects()));
    if (m_form->isHidden())
        m_form->show();
}

void TDsnInspector::apply(const QString& property, const QString& text)
{
    m_document->applyProperty(property, text);
    refill();
}
