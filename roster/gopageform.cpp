#include "roster/gopageform.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

// A spin box for choosing a page, with OK and Cancel buttons.
TGoPageForm::TGoPageForm(int page, int pageCount, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Go to Page Number"));
    auto* layout = new QFormLayout(this);
    PageNum = new QSpinBox(this);
    PageNum->setObjectName(QStringLiteral("PageNum"));
    // With no pages the range is still 1 to 1, and setValue clamps a page outside the range to its
    // nearer end.
    PageNum->setRange(1, std::max(1, pageCount));
    PageNum->setValue(page);
    PageNum->setAccessibleName(tr("Page Number"));
    layout->addRow(tr("Page Number:"), PageNum);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    // The whole number starts selected, so typing replaces it.
    PageNum->selectAll();
}
