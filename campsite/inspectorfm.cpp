#include "campsite/inspectorfm.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

TInspectorFm::TInspectorFm(const Look& look, QWidget* owner)
    : QWidget(owner, Qt::Tool | (look.stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()))
{
    setObjectName(QStringLiteral("InspectorFm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(look.caption);
    setGeometry(look.position);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setHorizontalHeaderLabels({look.propertyHeading, look.valueHeading});
    m_grid->setAccessibleName(look.propertyHeading);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->setColumnWidth(0, look.propertyWidth);
    m_grid->setColumnWidth(1, look.valueWidth);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setShowGrid(true);
    // Tab leaves the edit box (and so applies it) instead of walking the cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);

    // A child of the window beside the grid, not of the grid's cells, so that a
    // screen reader meets it as the editable text it is while it has the focus.
    m_edit = new QLineEdit(this);
    m_edit->installEventFilter(this);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TInspectorFm::followEditedRow);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TInspectorFm::followEditedRow);
    connect(m_edit, &QLineEdit::returnPressed, this, &TInspectorFm::applyEdit);
    parkEditBox();
    connect(m_grid, &QTableWidget::cellPressed, this, [this](int row, int) { editRow(row); });
    // From the keyboard: Enter or F2 edits the current row (F11 is the designer's).
    m_grid->installEventFilter(this);
    //: Said by screen readers for the inspector's grid: the keys it answers to.
    m_grid->setAccessibleDescription(tr("Enter: edit the value, F11: back to the designer"));
}

TInspectorFm::~TInspectorFm()
{
    // Going away is no reason to apply what the box holds.
    m_edit->removeEventFilter(this);
}

void TInspectorFm::fill(const QList<InspectorRows::Row>& rows)
{
    m_rows = rows;
    m_grid->setRowCount(int(rows.size()));
    int editedRow = -1;
    for (int row = 0; row < rows.size(); ++row) {
        m_grid->setItem(row, 0, new QTableWidgetItem(InspectorRows::caption(rows[row].property)));
        // A caption may be megabytes long: the cell shows what it can.
        m_grid->setItem(row, 1, new QTableWidgetItem(screenfulOf(rows[row].value)));
        if (rows[row].property == m_editing)
            editedRow = row;
    }
    if (editedRow >= 0) {
        placeEditBox(editedRow);
        m_edit->setText(rows[editedRow].value);
    } else {
        parkEditBox();
    }
}

void TInspectorFm::editRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_editing = m_rows[row].property;
    m_grid->setCurrentCell(row, 1);
    m_grid->scrollToItem(m_grid->item(row, 1));
    placeEditBox(row);
    m_edit->setText(m_rows[row].value);
    // The box says which property it edits.
    m_edit->setAccessibleName(InspectorRows::caption(m_editing));
    m_edit->selectAll();
    m_edit->setFocus(Qt::MouseFocusReason);
}

void TInspectorFm::placeEditBox(int row)
{
    // Over the value cell, within the grid's view of its cells.
    const QRect cell = m_grid->visualItemRect(m_grid->item(row, 1));
    const QRect box =
        QRect(cell.topLeft(), cell.size() + QSize(3, 3)).intersected(m_grid->viewport()->rect());
    m_edit->setGeometry(QRect(m_grid->viewport()->mapTo(this, box.topLeft()), box.size()));
    m_edit->setEnabled(true);
    m_edit->setVisible(!box.isEmpty());
    m_edit->raise();
}

void TInspectorFm::followEditedRow()
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (!m_editing.isEmpty() && m_rows[row].property == m_editing)
            placeEditBox(row);
}

void TInspectorFm::parkEditBox()
{
    m_editing.clear();
    m_edit->setGeometry(-200, -200, 100, 20);
    m_edit->setEnabled(false);
    m_edit->hide();
}

void TInspectorFm::cancelEdit()
{
    // The value stays as it was: the box goes away without applying what it holds.
    const int row = m_grid->currentRow();
    if (row >= 0 && row < m_rows.size())
        m_edit->setText(m_rows[row].value);
    parkEditBox();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void TInspectorFm::applyEdit()
{
    // Applied only while the grid's current row still shows the property being edited.
    const int row = m_grid->currentRow();
    if (m_applying || m_editing.isEmpty() || row < 0 || row >= m_rows.size() ||
        m_rows[row].property != m_editing)
        return;
    // A value left as it was is not applied: the box may hold less of it
    // (a caption longer than the box takes) than the object does.
    if (!m_edit->isModified())
        return;
    m_applying = true;
    const QString property = m_editing; // filling the grid may put the box away meanwhile
    const QString text = m_edit->text();
    emit valueEntered(property, text);
    m_applying = false;
}

bool TInspectorFm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) {
            editRow(m_grid->currentRow());
            return true;
        }
    }
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !m_editing.isEmpty()) {
        cancelEdit();
        return true;
    }
    // Leaving the window is handled once, as the window's deactivation.
    if (watched == m_edit && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        applyEdit();
    return QWidget::eventFilter(watched, event);
}

void TInspectorFm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        applyEdit();
    QWidget::changeEvent(event);
}
