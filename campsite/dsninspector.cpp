/*
 * Keeps the inspector tool window in step with the document. Selection changes, and layout changes
 * that touch a selected object, refill its grid. Design mode creates the window or destroys it.
 * Typed values go to the document and then refill the grid. The window is held by a QPointer, so
 * once it is deleted m_form reads null, and refill and keepClearOf then leave it alone.
 */
#include "campsite/dsninspector.h"

#include "campsite/core/campsitedocument.h"
#include "campsite/core/inspectorrows.h"
#include "campsite/screenplacement.h"
#include "common/errorreport.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

TDsnInspector::TDsnInspector(CampsiteDocument* document, QWidget* window)
    : QObject(window), m_document(document), m_window(window)
{
    connect(document, &CampsiteDocument::selectionChanged, this, &TDsnInspector::refill);
    // Only a change of the objects it shows fills it anew.
    connect(document, &CampsiteDocument::layoutChanged, this, [this](const LayoutChange& change) {
        // A change of kind All refills whatever objects it lists; otherwise one selected object
        // among the changed ones is enough.
        if (change.kind == LayoutChange::Kind::All ||
            std::any_of(
                change.objects.cbegin(), change.objects.cend(),
                [this](const CampsiteObject* object) { return m_document->isSelected(object); }))
            refill();
    });
}

TDsnInspector::~TDsnInspector()
{
    delete m_form;
}

void TDsnInspector::designModeChanged(bool on)
{
    // Deleting before anything else means a second "on" discards the old window before making a
    // new one, and "off" leaves the QPointer null.
    delete m_form;
    if (!on)
        return;
    m_form = new TInspectorFm({Caption, Position, StayOnTop, PropCp, ValueCp, PropWid, ValueWid},
                              m_window);
    connect(m_form, &TInspectorFm::valueEntered, this,
            [this](const QString& property, const QString& text) {
                runHandler([&] { apply(property, text); });
            });
    // The window opens with an empty grid; rows appear at the next selection or layout change that
    // concerns the selection.
    m_form->fill({});
    place();
    m_form->show();
}

void TDsnInspector::keepClearOf(QWidget* widget)
{
    m_keepClear = widget;
    if (m_form)
        place();
}

void TDsnInspector::place()
{
    const QScreen* screen = m_window->screen();
    if (!screen)
        return;
    // Before the tool window is mapped its frame is not known: the main window's is near.
    const QMargins margins = ScreenPlacement::frameMargins(
        *m_form, ScreenPlacement::frameMargins(*m_window->window(), {}));
    // The frame is Position grown by the frame margins, so onScreen moves the whole framed window,
    // borders included, onto the available area.
    const QRect frame = Position.marginsAdded(margins);
    QRect placed = ScreenPlacement::onScreen(frame, screen->availableGeometry());
    if (m_keepClear && m_keepClear->isVisible()) {
        // Less the frame's borders: the tool window's own area, not its frame, keeps clear.
        const QRect palette(m_keepClear->mapToGlobal(QPoint(0, 0)), m_keepClear->size());
        placed = ScreenPlacement::onScreenClearOf(frame, screen->availableGeometry(),
                                                  palette.marginsRemoved(margins));
    }
    // Geometry is set only when placement moved the frame; the client rectangle is the placed
    // frame less its margins.
    if (placed != frame)
        m_form->setGeometry(placed.marginsRemoved(margins));
}

void TDsnInspector::refill()
{
    if (!m_form)
        return;
    m_form->fill(InspectorRows::rowsFor(m_document->selectedObjects()));
    // A form the user has hidden comes back at the next refill.
    if (m_form->isHidden())
        m_form->show();
}

void TDsnInspector::apply(const QString& property, const QString& text)
{
    m_document->applyProperty(property, text);
    refill();
}
