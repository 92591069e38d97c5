/*
 * Keeps a stack of untitled pages shown one at a time, with each page's caption stored in
 * m_captions in the order addPage adds them. setPageIndex emits pageAboutToShow before switching
 * and, if the focus was inside the notebook, gives it to the new page's first Tab stop as found by
 * firstInTabOrder.
 */
#include "roster/notebook.h"

#include <QApplication>

namespace {

bool takesTabFocus(const QWidget* widget)
{
    return !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
}

} // namespace

Notebook::Notebook(QWidget* parent) : QStackedWidget(parent) {}

QWidget* Notebook::addPage(const QString& caption)
{
    auto* page = new QWidget(this);
    page->setObjectName(caption);
    m_captions.append(caption);
    addWidget(page);
    return page;
}

void Notebook::setPageIndex(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    emit pageAboutToShow(index);
    QWidget* focus = QApplication::focusWidget();
    // Read before the switch, because hiding the old page moves the focus away.
    const bool focusInside = focus && isAncestorOf(focus);
    setCurrentIndex(index);
    if (focusInside) {
        if (QWidget* first = firstInTabOrder(currentWidget()))
            first->setFocus(Qt::TabFocusReason);
    }
}

QWidget* Notebook::firstInTabOrder(QWidget* page)
{
    // The focus chain is a cycle over the whole window; the page's first
    // control is the one whose nearest focusable predecessor lies outside the page.
    const auto candidates = page->findChildren<QWidget*>();
    for (QWidget* candidate : candidates) {
        if (!takesTabFocus(candidate) || !candidate->isVisibleTo(page))
            continue;
        QWidget* before = candidate->previousInFocusChain();
        while (before != candidate && !takesTabFocus(before))
            before = before->previousInFocusChain();
        // A candidate that is the window's only Tab stop also qualifies.
        if (before == candidate || !page->isAncestorOf(before) || !before->isVisibleTo(page))
            return candidate;
    }
    return nullptr;
}
