#include "campsite/layoutprint.h"

#include "campsite/core/groundpage.h"
#include "common/core/failure.h"
#include "common/dialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPrinter>

void printCampGround(QWidget* parent, const CampGround& campGround, const QString& fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fileName);
    const std::optional<Dialogs::PrintChoice> choice =
        Dialogs::instance().print(parent, printer, Dialogs::PrintRequest{1, 1});
    if (!choice)
        return;
    // One job: the print system makes the copies.
    printer.setCopyCount(choice->copies);
    QPainter painter;
    if (!painter.begin(&printer))
        //: %1 is the printer's name.
        throw Failure(QCoreApplication::translate("LayoutPrint", "Cannot print on %1")
                          .arg(printer.printerName()));
    // The painter's origin is the top-left corner of the printable area.
    const QRectF printable(QPointF(0, 0),
                           printer.pageLayout().paintRectPixels(printer.resolution()).size());
    GroundPage::paint(painter, printable, campGround, fileName, QDate::currentDate());
    if (!painter.end())
        //: %1 is the printer's name.
        throw Failure(QCoreApplication::translate("LayoutPrint", "Cannot print on %1")
                          .arg(printer.printerName()));
}
