/*
 * Builds a print-preview dialog over the recorded pages of a TPreviewPrinter. A tool bar holds
 * printing, page stepping, a zoom list, fit buttons, the grid and three exclusive mouse tools. A
 * menu saves every page or copies the one on view, and a separate bar holds Close. Below come the
 * PageView and a status bar with page navigation and page and zoom labels. The printer's ShowGrid,
 * ZoomOption and ZoomVal seed the grid and zoom list. The zoom list's index decides the zoom in
 * applyZoom, which reruns on every resize of the view so the fit entries follow the window; tool
 * zooms switch the list to Custom and keep their factor in m_customZoom.
 */
#include "roster/previewform.h"

#include "common/dialogs.h"
#include "common/errorreport.h"
#include "roster/busycursor.h"
#include "roster/core/emfwriter.h"
#include "roster/core/pageexport.h"
#include "roster/gopageform.h"
#include "roster/pageview.h"
#include "roster/previewprinter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These are the indices of the zoom list's fixed entries; one entry per kZoomFactors value
// follows, starting at Custom + 1.
enum ZoomEntry { FitToPage = 0, FitToWidth = 1, Custom = 2 };
constexpr double kZoomFactors[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

/// \a percent as the zoom list and the status bar show it.
QString percentText(int percent)
{
    //: A zoom in percent; %1 is the number
    return QCoreApplication::translate("TPreviewForm", "%1%")
        .arg(QLocale::system().toString(percent));
}

/// The colours of the drawn pictures: lines in the palette's button text, so
/// they stand out on a light and a dark palette alike, and sheets of paper in
/// its base colour.
struct Ink {
    QColor line;
    QColor paper;
};

/// Small drawn icons for the tool bar's buttons.
QIcon drawnIcon(const Ink& ink, const std::function<void(QPainter&)>& draw)
{
    // The size matches the tool bars' 20×20 icon size; the transparent fill lets the bar's
    // background show around the drawing.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Callbacks inherit this pen and may change it; the painter ends with the call.
    painter.setPen(QPen(ink.line, 1.4));
    draw(painter);
    return QIcon(pixmap);
}

void drawSheet(QPainter& painter, const Ink& ink, const QRectF& sheet)
{
    painter.setBrush(ink.paper);
    painter.drawRect(sheet);
    // Later shapes are drawn as outlines only.
    painter.setBrush(Qt::NoBrush);
}

void drawLens(QPainter& painter, const Ink& ink)
{
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    // The handle's thicker pen stays set afterwards, so a caller drawing more lines resets it
    // first.
    painter.setPen(QPen(ink.line, 2.6));
    painter.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
}

} // namespace

QStringList TPreviewForm::zoomEntries()
{
    //: An entry of the zoom list
    QStringList entries{tr("Fit To Page"), tr("Fit To Width"),
                        //: An entry of the zoom list: the zoom set by the zoom tools
                        tr("Custom")};
    // Example: 0.25 becomes 25 and the entry 25% in the system locale, at list index 3; 4.0 ends
    // up at index 11.
    for (double factor : kZoomFactors)
        entries.append(percentText(qRound(factor * 100)));
    return entries;
}

QToolButton* TPreviewForm::addButton(QWidget* bar, const QString& text, const QString& hint,
                                     const QIcon& icon)
{
    auto* button = new QToolButton(bar);
    button->setText(text);
    // Without an icon the button keeps Qt's default text-only style.
    if (!icon.isNull()) {
        button->setIcon(icon);
        // With text the picture sits beside it; without text the picture stands alone.
        button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly
                                                  : Qt::ToolButtonTextBesideIcon);
    }
    button->setToolTip(hint);
    button->setStatusTip(hint);
    if (text.isEmpty())
        button->setAccessibleName(hint); // a picture alone says nothing to a screen reader
    button->setAutoRaise(true);
    // Containers other than a tool bar need a layout already set, as the navigation widget has.
    if (auto* toolBar = qobject_cast<QToolBar*>(bar))
        toolBar->addWidget(button);
    else
        bar->layout()->addWidget(button);
    return button;
}

TPreviewForm::TPreviewForm(TPreviewPrinter& printer, QWidget* parent)
    : QDialog(parent), m_printer(printer)
{
    setWindowTitle(applicationTitle());
    // Adds minimise and maximise buttons to the dialog's title bar.
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(false);
    resize(900, 700);

    auto* layout = new QVBoxLayout(this);
    // No margins or spacing, so the bars, view and status bar touch.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bars = new QHBoxLayout;
    bars->setSpacing(0);
    layout->addLayout(bars);
    auto* toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(20, 20));
    // The main bar takes the spare width; the Close bar keeps its own size.
    bars->addWidget(toolBar, 1);
    const QStyle* look = style();
    // The drawn buttons get their pictures once all are made (drawToolPictures).
    const QIcon blank = drawnIcon({}, [](QPainter&) {});
    PrintBut = addButton(toolBar, tr("&Print..."), tr("Print the Current Document"), blank);
    toolBar->addSeparator();
    //: The previous page
    PrevPageBut = addButton(toolBar, tr("Pre&v"), tr("Move to Previous Page in Document"),
                            look->standardIcon(QStyle::SP_ArrowLeft));
    //: The next page
    NextPageBut = addButton(toolBar, tr("&Next"), tr("Advance to Next Page in Document"),
                            look->standardIcon(QStyle::SP_ArrowRight));
    toolBar->addSeparator();
    ZoomBox = new QComboBox(toolBar);
    ZoomBox->addItems(zoomEntries());
    // The list widens to its longest entry.
    ZoomBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    toolBar->addWidget(ZoomBox);
    FitPageBut = addButton(toolBar, {}, tr("Fit to Page"), blank);
    FitWidthBut = addButton(toolBar, {}, tr("Fit to Width"), blank);
    //: A button that shows a grid over the page
    GridBut = addButton(toolBar, tr("Grid"), tr("Turns Grid On/Off"), blank);
    GridBut->setCheckable(true);
    toolBar->addSeparator();
    const QString zoomHint = tr("Selects the Zoom Tool to zoom in or out");
    ZoomCursorBut = addButton(toolBar, {}, zoomHint, blank);
    spdNewZoom = addButton(toolBar, {}, zoomHint, blank);
    // Both zoom tools share their hint; a screen reader tells them apart by name.
    ZoomCursorBut->setAccessibleName(tr("Zoom Tool"));
    //: A tool that zooms to the rectangle drawn with it
    spdNewZoom->setAccessibleName(tr("Rectangle Zoom Tool"));
    HandCursorBut =
        addButton(toolBar, {}, tr("Selects the Hand Tool to pan across the Page"), blank);
    // Checkable and auto-exclusive siblings, so checking one tool unchecks the other two; GridBut
    // is checkable but not exclusive.
    for (QToolButton* tool : {ZoomCursorBut, spdNewZoom, HandCursorBut}) {
        tool->setCheckable(true);
        tool->setAutoExclusive(true);
    }
    toolBar->addSeparator();
    //: A button that opens the preview's menu of saving and copying
    spdMenu = addButton(toolBar, tr("&Menu"), {});
    PopupMenu = new QMenu(this);
    SaveEMF1 = PopupMenu->addAction(tr("&Save all pages as EMF"));
    SaveJpeg1 = PopupMenu->addAction(tr("S&ave all pages as Jpeg"));
    SavePdf1 = PopupMenu->addAction(tr("Save as PDF..."));
    PopupMenu->addSeparator();
    CopyEMF1 = PopupMenu->addAction(tr("Copy this page to Clipboard as EMF"));
    CopyJpeg1 = PopupMenu->addAction(tr("Copy this page to Clipboard as Jpeg"));
    PopupMenu->addSeparator();
    //: A menu entry that closes the preview
    Close1 = PopupMenu->addAction(tr("C&lose"));
    spdMenu->setMenu(PopupMenu);
    // The menu opens on the press itself; spdMenu has no clicked handler of its own.
    spdMenu->setPopupMode(QToolButton::InstantPopup);
    // Close stands in a bar of its own at the right end, so that a narrow window
    // (a doubled screen scale) puts the other buttons behind the bar's chevron, never Close.
    auto* closeBar = new QToolBar(this);
    closeBar->setIconSize(toolBar->iconSize());
    bars->addWidget(closeBar);
    CloseBut = addButton(closeBar, tr("&Close"), tr("Close the Print Preview window"),
                         look->standardIcon(QStyle::SP_DialogCloseButton));

    // Needs every drawn button created first, since it sets each one's icon.
    drawToolPictures();

    m_view = new PageView(this);
    layout->addWidget(m_view, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    auto* navigation = new QWidget(StatusBar);
    auto* navigationLayout = new QHBoxLayout(navigation);
    navigationLayout->setContentsMargins(0, 0, 0, 0);
    navigationLayout->setSpacing(0);
    FirstPageSpeed = addButton(navigation, {}, tr("Go to First Page in Document"),
                               look->standardIcon(QStyle::SP_MediaSkipBackward));
    PrevPageSpeed = addButton(navigation, {}, tr("Move to Previous Page in Document"),
                              look->standardIcon(QStyle::SP_MediaSeekBackward));
    //: A narrow button that asks for a page number to go to
    PageNumSpeed = addButton(navigation, tr("#"), tr("Go to Page by Page Number"));
    PageNumSpeed->setAccessibleName(PageNumSpeed->toolTip()); // rather than "#"
    NextPageSpeed = addButton(navigation, {}, tr("Advance to Next Page in Document"),
                              look->standardIcon(QStyle::SP_MediaSeekForward));
    LastPageSpeed = addButton(navigation, {}, tr("Go to Last Page in Document"),
                              look->standardIcon(QStyle::SP_MediaSkipForward));
    // Permanent, so that hints (shown as messages on the left) never hide them.
    StatusBar->addPermanentWidget(navigation);
    CurPageLabel = new QLabel(StatusBar);
    CurPageLabel->setMinimumWidth(110);
    ZoomLabel = new QLabel(StatusBar);
    ZoomLabel->setMinimumWidth(60);
    StatusBar->addPermanentWidget(CurPageLabel);
    StatusBar->addPermanentWidget(ZoomLabel);
    layout->addWidget(StatusBar);

    connect(PrintBut, &QToolButton::clicked, this, guarded([this] { PrintButClick(); }));
    connect(PrevPageBut, &QToolButton::clicked, this, guarded([this] { PrevPageButClick(); }));
    connect(NextPageBut, &QToolButton::clicked, this, guarded([this] { NextPageButClick(); }));
    connect(PrevPageSpeed, &QToolButton::clicked, this, guarded([this] { PrevPageButClick(); }));
    connect(NextPageSpeed, &QToolButton::clicked, this, guarded([this] { NextPageButClick(); }));
    connect(FirstPageSpeed, &QToolButton::clicked, this,
            guarded([this] { FirstPageSpeedClick(); }));
    connect(LastPageSpeed, &QToolButton::clicked, this, guarded([this] { LastPageSpeedClick(); }));
    connect(PageNumSpeed, &QToolButton::clicked, this, guarded([this] { PageNumSpeedClick(); }));
    // activated fires only on a user's choice, not on setCurrentIndex, so code that sets the index
    // calls applyZoom itself.
    connect(ZoomBox, &QComboBox::activated, this, guarded([this] { ZoomBoxChange(); }));
    connect(FitPageBut, &QToolButton::clicked, this, guarded([this] { FitPageButClick(); }));
    connect(FitWidthBut, &QToolButton::clicked, this, guarded([this] { FitWidthButClick(); }));
    connect(GridBut, &QToolButton::clicked, this, guarded([this] { GridButClick(); }));
    connect(ZoomCursorBut, &QToolButton::clicked, this, guarded([this] { ZoomCursorButClick(); }));
    connect(spdNewZoom, &QToolButton::clicked, this, guarded([this] { spdNewZoomClick(); }));
    connect(HandCursorBut, &QToolButton::clicked, this, guarded([this] { HandCursorButClick(); }));
    // Close and the menu's Close both reject the dialog.
    connect(CloseBut, &QToolButton::clicked, this, &QDialog::reject);
    connect(SaveEMF1, &QAction::triggered, this, guarded([this] { SaveEMF1Click(); }));
    connect(SaveJpeg1, &QAction::triggered, this, guarded([this] { SaveJpeg1Click(); }));
    connect(SavePdf1, &QAction::triggered, this, guarded([this] { SavePdf1Click(); }));
    connect(CopyEMF1, &QAction::triggered, this, guarded([this] { CopyEMF1Click(); }));
    connect(CopyJpeg1, &QAction::triggered, this, guarded([this] { CopyJpeg1Click(); }));
    connect(Close1, &QAction::triggered, this, &QDialog::reject);
    connect(m_view, &PageView::zoomedByTool, this, [this] { zoomedByTool(); });
    connect(m_view, &PageView::fitPageRequested, this, [this] { FitPageButClick(); });
    // A resize changes what the fit entries compute; the other entries reapply the same zoom.
    connect(m_view, &PageView::resized, this, [this] { applyZoom(); });

    // The settings of the component: grid, zoom list, and the zoom tool.
    GridBut->setChecked(m_printer.ShowGrid);
    // The view starts from the same grid setting as the button.
    m_view->setGrid(m_printer.ShowGrid);
    // Any ZoomOption other than the two named falls back to fitting the page.
    switch (m_printer.ZoomOption) {
    case zoFitToWidth:
        ZoomBox->setCurrentIndex(FitToWidth);
        break;
    case zoCustom:
        // ZoomVal is a percentage: 150 becomes a factor of 1.5.
        m_customZoom = m_printer.ZoomVal / 100.0;
        ZoomBox->setCurrentIndex(Custom);
        break;
    default:
        ZoomBox->setCurrentIndex(FitToPage);
        break;
    }
    // The zoom tool starts checked, matching the tool given to the view.
    ZoomCursorBut->setChecked(true);
    m_view->setTool(PageView::Tool::Zoom);
    // Shown before applyZoom, so the fit entries measure the first page rather than the default
    // letter sheet.
    showPage(0);
    applyZoom();
    PrintBut->setFocus();
}

double TPreviewForm::zoomFactor() const
{
    return m_view->zoom();
}

bool TPreviewForm::event(QEvent* event)
{
    // The buttons' status tips arrive as StatusTip events that travel up to the dialog; accepting
    // them here puts them in this dialog's own status bar.
    if (event->type() == QEvent::StatusTip) {
        StatusBar->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    // A new palette redraws the icons in its colours; the event still goes on to QDialog.
    if (event->type() == QEvent::PaletteChange)
        drawToolPictures();
    return QDialog::event(event);
}

void TPreviewForm::drawToolPictures()
{
    const Ink ink{palette().color(QPalette::ButtonText), palette().color(QPalette::Base)};
    PrintBut->setIcon(drawnIcon(ink, [&ink](QPainter& p) {
        drawSheet(p, ink, QRectF(5, 2, 10, 7));
        p.setBrush(QColor(150, 150, 150)); // the printer's body, grey on either palette
        p.drawRoundedRect(QRectF(2, 8, 16, 7), 1.5, 1.5);
        drawSheet(p, ink, QRectF(5, 13, 10, 5));
    }));
    FitPageBut->setIcon(drawnIcon(ink, [&ink](QPainter& p) {
        drawSheet(p, ink, QRectF(5, 2, 10, 16));
        p.drawLine(QPointF(10, 5), QPointF(10, 15));
    }));
    FitWidthBut->setIcon(drawnIcon(ink, [&ink](QPainter& p) {
        drawSheet(p, ink, QRectF(2, 4, 16, 12));
        p.drawLine(QPointF(5, 10), QPointF(15, 10));
    }));
    GridBut->setIcon(drawnIcon(ink, [&ink](QPainter& p) {
        drawSheet(p, ink, QRectF(2, 2, 16, 16));
        // Two inner lines each way divide the 16-pixel square into three.
        for (double v : {7.3, 12.6}) {
            p.drawLine(QPointF(v, 2), QPointF(v, 18));
            p.drawLine(QPointF(2, v), QPointF(18, v));
        }
    }));
    ZoomCursorBut->setIcon(drawnIcon(ink, [&ink](QPainter& p) {
        drawLens(p, ink);
        // Back to the thin pen after drawLens, for the plus sign.
        p.setPen(QPen(ink.line, 1.4));
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
    }));
    spdNewZoom->setIcon(drawnIcon(ink, [&ink](QPainter& p) {
        // A dotted frame around the lens.
        p.setPen(QPen(ink.line, 1, Qt::DotLine));
        p.drawRect(QRectF(1.5, 1.5, 17, 17));
        p.setPen(QPen(ink.line, 1.4));
        drawLens(p, ink);
    }));
    HandCursorBut->setIcon(drawnIcon(ink, [](QPainter& p) {
        p.setBrush(QColor(250, 220, 180)); // skin, on either palette
        p.drawRoundedRect(QRectF(5, 8, 10, 10), 3, 3);
        // Four fingers above the palm.
        for (double x : {5.5, 8.0, 10.5, 13.0})
            p.drawRoundedRect(QRectF(x, 2.5, 2.5, 8), 1.2, 1.2);
    }));
}

void TPreviewForm::showPage(int index)
{
    const int count = m_printer.pageCount();
    // Clamps to the document: with 5 pages, index 7 shows page 5 (index 4) and index -1 shows page
    // 1; an empty document keeps index 0 and a null page, which the view draws as a blank sheet.
    m_current = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    m_view->setPage(count == 0 ? nullptr : &m_printer.page(m_current));
    //: In the status bar, at least 110 pixels wide: %1 is the page on view, %2 the page count
    CurPageLabel->setText(tr("Page %1 of %2").arg(count == 0 ? 0 : m_current + 1).arg(count));
    // The first/previous and next/last buttons are enabled only when a page lies that way.
    const bool earlier = m_current > 0;
    const bool later = m_current + 1 < count;
    PrevPageBut->setEnabled(earlier);
    FirstPageSpeed->setEnabled(earlier);
    PrevPageSpeed->setEnabled(earlier);
    NextPageBut->setEnabled(later);
    NextPageSpeed->setEnabled(later);
    LastPageSpeed->setEnabled(later);
    // Choosing a page by number needs at least two pages.
    PageNumSpeed->setEnabled(count > 1);
}

void TPreviewForm::applyZoom()
{
    const int entry = ZoomBox->currentIndex();
    // Custom keeps the last zoom; a fixed entry maps back to its factor, e.g. entry 5 gives
    // kZoomFactors[5 - 2 - 1], which is 0.75.
    double zoom = m_customZoom;
    if (entry == FitToPage)
        zoom = m_view->fitToPageZoom();
    else if (entry == FitToWidth)
        zoom = m_view->fitToWidthZoom();
    else if (entry > Custom)
        zoom = kZoomFactors[entry - Custom - 1];
    m_view->setZoom(zoom);
    // Read back after the view's clamp, so a later Custom restores exactly what was shown.
    m_customZoom = m_view->zoom();
    updateZoomLabel();
}

void TPreviewForm::zoomedByTool()
{
    m_customZoom = m_view->zoom();
    // setCurrentIndex does not emit activated, so this does not loop back into applyZoom.
    ZoomBox->setCurrentIndex(Custom);
    updateZoomLabel();
}

void TPreviewForm::updateZoomLabel()
{
    ZoomLabel->setText(percentText(qRound(m_view->zoom() * 100)));
}

void TPreviewForm::PrintButClick()
{
    // Hands the page on view to the printer before it prints.
    m_printer.setCurrentPage(m_current);
    m_printer.print(this);
    m_view->viewport()->update();
}

void TPreviewForm::FirstPageSpeedClick()
{
    showPage(0);
}
void TPreviewForm::PrevPageButClick()
{
    // showPage clamps, so stepping past either end stays on the end page.
    showPage(m_current - 1);
}
void TPreviewForm::NextPageButClick()
{
    showPage(m_current + 1);
}
void TPreviewForm::LastPageSpeedClick()
{
    // With no pages this asks for -1, which showPage turns into 0.
    showPage(m_printer.pageCount() - 1);
}

void TPreviewForm::PageNumSpeedClick()
{
    // The form takes and gives 1-based page numbers; showPage wants a 0-based index.
    TGoPageForm form(m_current + 1, m_printer.pageCount(), this);
    if (Dialogs::instance().execDialog(form) == QDialog::Accepted)
        showPage(form.PageNum->value() - 1);
}

void TPreviewForm::ZoomBoxChange()
{
    applyZoom();
}

void TPreviewForm::FitPageButClick()
{
    // Also reached by a right click with the rectangle tool.
    ZoomBox->setCurrentIndex(FitToPage);
    applyZoom();
}

void TPreviewForm::FitWidthButClick()
{
    ZoomBox->setCurrentIndex(FitToWidth);
    applyZoom();
}

void TPreviewForm::GridButClick()
{
    m_view->setGrid(GridBut->isChecked());
}
void TPreviewForm::ZoomCursorButClick()
{
    m_view->setTool(PageView::Tool::Zoom);
}
void TPreviewForm::spdNewZoomClick()
{
    m_view->setTool(PageView::Tool::RectangleZoom);
}
void TPreviewForm::HandCursorButClick()
{
    m_view->setTool(PageView::Tool::Hand);
}

void TPreviewForm::SaveEMF1Click()
{
    saveAllPages(PageExport::Format::Emf);
}

void TPreviewForm::SaveJpeg1Click()
{
    saveAllPages(PageExport::Format::Jpeg);
}

void TPreviewForm::SavePdf1Click()
{
    saveAllPages(PageExport::Format::Pdf);
}

void TPreviewForm::saveAllPages(PageExport::Format format)
{
    // Without a chosen name nothing is saved.
    const std::optional<QString> name = Dialogs::instance().saveFileName(
        this, {PageExport::dialogFilter(format), PageExport::defaultSuffix(format), {}, false});
    if (!name)
        return;
    // Held for the length of the export.
    BusyCursor busy;
    // The whole document goes under the chosen name, with the printer's roster title passed along.
    PageExport::save(format, m_printer.pages(), *name, m_printer.rosterTitle());
}

void TPreviewForm::CopyEMF1Click()
{
    // The encoder is passed as a function pointer, so it must take a PageRecording and return the
    // encoded bytes.
    copyCurrentPage(QStringLiteral("image/emf"), &EmfWriter::write);
}

void TPreviewForm::CopyJpeg1Click()
{
    copyCurrentPage(QStringLiteral("image/jpeg"), &PageExport::jpeg);
}

void TPreviewForm::copyCurrentPage(const QString& mimeType,
                                   QByteArray (*encode)(const PageRecording&))
{
    // Nothing to copy from an empty document.
    if (m_printer.pageCount() == 0)
        return;
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    // Encodes the page on view only.
    data->setData(mimeType, encode(m_printer.page(m_current)));
    QGuiApplication::clipboard()->setMimeData(data);
}
