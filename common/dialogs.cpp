/*
 * Implements the Dialogs seam with real Qt widgets. A private RealDialogs subclass turns each
 * request into a modal QMessageBox, QFileDialog, QPrintDialog or a hand-built QDialog, runs it
 * with exec(), and maps the outcome back to the seam's own enums and optionals.
 * Dialogs::instance() returns whatever setInstance() last installed, and otherwise a single
 * function-local RealDialogs made on first use. The installed pointer is not owned, so a test must
 * call setInstance(nullptr) before its own Dialogs object is destroyed. Each dialog lives on the
 * stack of the call that shows it.
 */
#include "common/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// None, and any value outside the three enumerators, falls through the switch to NoIcon.
QMessageBox::Icon boxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Shared by saveFileName and openFileName, which differ only in the accept mode.
std::optional<QString> runFileDialog(QWidget* parent, const Dialogs::FileRequest& request,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The dialog itself never asks whether to replace an existing file when it is chosen.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The file mode is set only for open dialogs, so a save dialog ignores mustExist; with
    // mustExist false, an open dialog also returns the name of a file that does not exist yet.
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An accepted dialog with no selected file is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

class RealDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& caption, const QString& text, Icon icon) override
    {
        // Only an OK button is offered, so the result of exec() carries nothing and is dropped.
        QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, parent);
        box.exec();
    }

    std::optional<QString> inputQuery(QWidget* parent, const QString& title, const QString& prompt,
                                      int maxLength) override
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(title);
        auto* layout = new QVBoxLayout(&dialog);
        auto* label = new QLabel(prompt, &dialog);
        layout->addWidget(label);
        auto* edit = new QLineEdit(&dialog);
        label->setBuddy(edit);
        edit->setAccessibleName(prompt); // for screen readers, which do not look for the buddy
        edit->setMaxLength(maxLength);
        edit->setMinimumWidth(260);
        layout->addWidget(edit);
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        dialog.adjustSize();
        // Centred on the primary screen, not on the parent; with no screen, Qt's own placement
        // stays. For a 300x100 dialog on a 1920x1080 screen, (959,539) minus (149,49) moves it to
        // (810,490).
        if (QScreen* screen = QGuiApplication::primaryScreen())
            dialog.move(screen->geometry().center() - dialog.rect().center());
        // Cancel, Escape or closing the window gives nullopt; OK on an empty field gives an empty
        // string.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return edit->text();
    }

    std::optional<QString> saveFileName(QWidget* parent, const FileRequest& request) override
    {
        return runFileDialog(parent, request, QFileDialog::AcceptSave);
    }

    std::optional<QString> openFileName(QWidget* parent, const FileRequest& request) override
    {
        return runFileDialog(parent, request, QFileDialog::AcceptOpen);
    }

    std::optional<PrintChoice> print(QWidget* parent, QPrinter& printer,
                                     const PrintRequest& request) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                          QAbstractPrintDialog::PrintSelection |
                          QAbstractPrintDialog::PrintShowPageSize);
        // Page numbers outside the request's minPage..maxPage are refused, and the span starts
        // preselected in full, so choosing Pages without editing still covers every page.
        dialog.setMinMax(request.minPage, request.maxPage);
        dialog.setFromTo(request.minPage, request.maxPage);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        PrintChoice choice;
        // Any printRange other than Selection or PageRange maps to All.
        switch (dialog.printRange()) {
        case QAbstractPrintDialog::Selection:
            choice.range = PrintChoice::Range::Selection;
            break;
        case QAbstractPrintDialog::PageRange:
            choice.range = PrintChoice::Range::Pages;
            break;
        default:
            choice.range = PrintChoice::Range::All;
            break;
        }
        // Read back from the printer that the accepted dialog updated; they are filled whatever
        // range was chosen.
        choice.fromPage = printer.fromPage();
        choice.toPage = printer.toPage();
        choice.copies = printer.copyCount();
        return choice;
    }

    SaveChanges askSaveChanges(QWidget* parent, const QString& caption,
                               const QString& question) override
    {
        // Enter saves and Escape cancels; any other exec() result, such as closing the box, is
        // answered Cancel.
        QMessageBox box(QMessageBox::Warning, caption, question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChanges::Save;
        case QMessageBox::Discard:
            return SaveChanges::Discard;
        default:
            return SaveChanges::Cancel;
        }
    }

    Recovery askRecover(QWidget* parent, const QString& caption, const QString& question) override
    {
        // Custom buttons instead of standard ones, so their texts are translated in the "Dialogs"
        // context.
        QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::NoButton, parent);
        //: A button of the question whether to recover unsaved work at start.
        QPushButton* recover = box.addButton(QCoreApplication::translate("Dialogs", "Recover"),
                                             QMessageBox::AcceptRole);
        //: A button of the question whether to recover unsaved work at start: drops the copy.
        QPushButton* discard = box.addButton(QCoreApplication::translate("Dialogs", "Discard"),
                                             QMessageBox::DestructiveRole);
        box.setDefaultButton(recover);
        box.exec();
        // Anything but a click on one of the two buttons is answered Later.
        if (box.clickedButton() == recover)
            return Recovery::Recover;
        if (box.clickedButton() == discard)
            return Recovery::Discard;
        return Recovery::Later;
    }

    // Routed through the seam so that a test can answer the program's own windows without showing
    // them.
    int execDialog(QDialog& dialog) override { return dialog.exec(); }
};

// The function-local static is built on the first instance() call that finds nothing installed.
RealDialogs& realDialogs()
{
    static RealDialogs dialogs;
    return dialogs;
}

// The Dialogs object set by setInstance(); nullptr selects realDialogs().
Dialogs* installed = nullptr;

} // namespace

Dialogs::~Dialogs() = default;

Dialogs& Dialogs::instance()
{
    return installed ? *installed : realDialogs();
}

void Dialogs::setInstance(Dialogs* dialogs)
{
    installed = dialogs;
}
