#include "campsite/Unit1.h"

#include "campsite/arrowbutton.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitefile.h"
#include "campsite/core/inspectorrows.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsninspector.h"
#include "campsite/dsnpanel.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "campsite/layoutexport.h"
#include "campsite/layoutprint.h"
#include "campsite/layouttransfer.h"
#include "campsite/screenplacement.h"
#include "campsite/stageaccessible.h"
#include "common/core/failure.h"
#include "common/dialogs.h"
#include "common/errorreport.h"
#include "fernwick/fernwick.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

TForm1* Form1 = nullptr;

namespace {

constexpr QSize kDesignedClientSize{715, 497};
constexpr int kPaletteGroup = 2301;
constexpr int kSwitchGroup = 2302;

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is the picture's resource path, such as ":/campsite/tent.bmp".
        throw Failure(TForm1::tr("Picture %1 is missing").arg(path));
    return file.readAll();
}

// A button glyph: as on the platform's bitmap buttons, its bottom-left
// pixel's colour is the ground and is left out.
QIcon glyphIcon(const QString& path)
{
    QImage glyph = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (glyph.isNull())
        //: %1 is the picture's resource path, such as ":/campsite/tent.bmp".
        throw Failure(TForm1::tr("Picture %1 is missing").arg(path));
    const QRgb ground = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) == ground)
                glyph.setPixel(x, y, 0);
    return QIcon(QPixmap::fromImage(glyph));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), m_document(new CampsiteDocument(this))
{
    installCampsiteAccessibility();
    setObjectName(QStringLiteral("Form1"));
    //: The program's name as the window's title; "[*]" is where the mark of unsaved changes goes.
    setWindowTitle(tr("Tentwise[*]"));
    // "MS Sans Serif" where it exists, else the metric-compatible sans of Arial.
    QFont windowFont;
    windowFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arial")});
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    move(246, 146);
    resize(kDesignedClientSize);

    DsnPanel1 = new TDsnPanel(this);
    DsnPanel1->setObjectName(QStringLiteral("DsnPanel1"));
    anchor(DsnPanel1, {0, 0, 114, 497}, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    //: Said by screen readers for the panel of object buttons on the left.
    DsnPanel1->setAccessibleName(tr("Palette"));

    ArrowButton1 = new TArrowButton;
    ArrowButton1->setObjectName(QStringLiteral("ArrowButton1"));
    ArrowButton1->setToolTip(tr("This is the temporary placement button"));
    ArrowButton1->setAccessibleName(ArrowButton1->toolTip()); // a picture alone says nothing
    ArrowButton1->setIcon(glyphIcon(QStringLiteral(":/campsite/arrow.bmp")));
    ArrowButton1->setIconSize({24, 24});
    ArrowButton1->groupIndex = kPaletteGroup;
    DsnPanel1->addButton(ArrowButton1, kPaletteGroup);
    ArrowButton1->move(8, 8);

    const struct {
        TDsnButton** button;
        const char* name;
        const char* caption;
        const char* template_;
    } palette[] = {
        //: A palette button, 90 pixels wide.
        {&DsnButton1, "DsnButton1", QT_TRANSLATE_NOOP("TForm1", "Add a Tent"), "Dpst_TImage"},
        //: A palette button, 90 pixels wide. A popup is a pop-up tent.
        {&DsnButton2, "DsnButton2", QT_TRANSLATE_NOOP("TForm1", "Add a Popup"), "Dpst_TImageX"},
        //: A palette button, 90 pixels wide. The 'Fall In' site is where the scouts line up.
        {&DsnButton3, "DsnButton3", QT_TRANSLATE_NOOP("TForm1", "Add a 'Fall In' site"),
         "Dpst_TImageXX"},
        //: A palette button, 90 pixels wide.
        {&DsnButton4, "DsnButton4", QT_TRANSLATE_NOOP("TForm1", "Add a Fire Circle"),
         "Dpst_TImageXXX"},
        //: A palette button, 90 pixels wide.
        {&DsnButton5, "DsnButton5", QT_TRANSLATE_NOOP("TForm1", "Add Hills"), "Dpst_TImageXXXX"},
        //: A palette button, 90 pixels wide. A label is a text placed on the campsite.
        {&DsnButton6, "DsnButton6", QT_TRANSLATE_NOOP("TForm1", "Add a Label"), "Dpst_TLabel"},
    };
    int top = 33;
    for (const auto& entry : palette) {
        auto* button = new TDsnButton;
        button->setObjectName(QLatin1String(entry.name));
        button->setText(tr(entry.caption));
        button->GeneName = QLatin1String(entry.template_);
        button->groupIndex = kPaletteGroup;
        DsnPanel1->addButton(button, kPaletteGroup);
        button->move(8, top);
        top += 25;
        *entry.button = button;
    }

    // Beneath the layout area in stacking and input, and anchored to the bottom
    // edge, so that it never lies over the area when the window grows.
    //: The hint under the layout area, one line of 536 pixels; "DELETE" is the key's name.
    Label1 = new QLabel(tr("To Delete an object, press the \"DELETE\" KEY"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    anchor(Label1, {123, 478, 536, 17}, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    DsnStage1 = new TDsnStage(this);
    DsnStage1->setObjectName(QStringLiteral("DsnStage1"));
    anchor(DsnStage1, {120, 8, 539, 465},
           Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    //: The title drawn in the middle of the layout area (and of its exports and print).
    DsnStage1->setCaption(tr("Camp Grounds"));
    DsnStage1->setToolTip(tr("Drag your tent, popup, site, or fire circle here..."));
    DsnStage1->setAccessibleName(DsnStage1->caption());
    DsnStage1->setColor(QColor(0, 255, 0));

    DsnSwitch1 = new TDsnSwitch(this);
    DsnSwitch1->setObjectName(QStringLiteral("DsnSwitch1"));
    anchor(DsnSwitch1, {666, 0, 41, 25}, Qt::TopEdge | Qt::RightEdge);
    //: The hint of the design switch, which turns design mode off and on.
    DsnSwitch1->setToolTip(tr("Designing Off/On"));
    DsnSwitch1->setAccessibleName(DsnSwitch1->toolTip());
    DsnSwitch1->setIcon(glyphIcon(QStringLiteral(":/campsite/pushpin.bmp")));
    DsnSwitch1->setIconSize({15, 14});
    DsnSwitch1->setProperty("groupIndex", kSwitchGroup);

    //: A button 41 pixels wide.
    BitBtn1 = new QPushButton(tr("Open"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    anchor(BitBtn1, {666, 32, 41, 17}, Qt::TopEdge | Qt::RightEdge);
    BitBtn1->setToolTip(tr("Open a Campsite"));

    //: A button 41 pixels wide.
    BitBtn2 = new QPushButton(tr("Save"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    anchor(BitBtn2, {666, 56, 41, 17}, Qt::TopEdge | Qt::RightEdge);
    BitBtn2->setToolTip(tr("Save a Campsite"));

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("?"));
    anchor(SpeedButton1, {666, 88, 41, 41}, Qt::TopEdge | Qt::RightEdge);
    SpeedButton1->setToolTip(tr("About..."));
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip()); // rather than "?"
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    //: A button 41 pixels wide that opens the menu of Print... and Export...
    SpeedButton2->setText(tr("Share"));
    anchor(SpeedButton2, {666, 136, 41, 17}, Qt::TopEdge | Qt::RightEdge);
    SpeedButton2->setToolTip(tr("Print or Export the Campsite"));
    PopupMenu1 = new QMenu(SpeedButton2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Print1 = PopupMenu1->addAction(tr("Print..."));
    Print1->setObjectName(QStringLiteral("Print1"));
    Export1 = PopupMenu1->addAction(tr("Export..."));
    Export1->setObjectName(QStringLiteral("Export1"));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this] { SpeedButton2Click(); }));
    connect(Print1, &QAction::triggered, this, guarded([this] { Print1Click(); }));
    connect(Export1, &QAction::triggered, this, guarded([this] { Export1Click(); }));
    ExportDialog1.filter = LayoutExport::dialogFilter();
    ExportDialog1.defaultSuffix = LayoutExport::defaultSuffix();
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    OpenDialog1.filter = SaveDialog1.filter = CampsiteFile::dialogFilter();
    OpenDialog1.defaultSuffix = SaveDialog1.defaultSuffix = CampsiteFile::defaultSuffix();
    OpenDialog1.mustExist = false;

    DsnDpstPanel = new QWidget(this);
    DsnDpstPanel->setObjectName(QStringLiteral("DsnDpstPanel"));
    DsnDpstPanel->setGeometry(-100, -100, 50, 50);
    DsnDpstPanel->hide(); // it only holds the templates; nobody, not even a screen reader, sees it
    createTemplates();

    createUndoButtons();
    createZoomControl();

    // The document is the hub: the stage, the designer and the inspector
    // follow it, and the switch drives the designer.
    m_document->setLabelFont(font());
    DsnStage1->setDocument(m_document);
    DsnInspector1 = new TDsnInspector(m_document, this);
    DsnInspector1->setObjectName(QStringLiteral("DsnInspector1"));
    // F11 takes the keys over to the inspector and back, as in the designers this one
    // follows; a tool window is otherwise out of the keyboard's reach. (A window's
    // shortcuts also work while its tool window is active, so this one key does both.)
    new QShortcut(QKeySequence(Qt::Key_F11), this, this, [this] {
        TInspectorFm* inspector = DsnInspector1->form();
        if (!inspector)
            return;
        if (inspector->isActiveWindow()) {
            activateWindow();
            return;
        }
        inspector->activateWindow();
        inspector->raise();
        inspector->grid()->setFocus(Qt::ShortcutFocusReason);
    });
    //: Said by screen readers for the layout area: %1 is its hint, then the keys it answers to.
    DsnStage1->setAccessibleDescription(
        tr("%1 (Insert: place the chosen object, F11: Object Inspector)")
            .arg(DsnStage1->toolTip()));
    Dsn8Register1 = new TDsn8Register(
        m_document, DsnStage1, DsnPanel1, ArrowButton1,
        [this](const QString& name) { return findTemplate(name); }, this);
    Dsn8Register1->setObjectName(QStringLiteral("Dsn8Register1"));
    connect(DsnSwitch1, &QToolButton::toggled, this,
            [this](bool down) { runHandler([&] { Dsn8Register1->setDesignMode(down); }); });
    connect(Dsn8Register1, &TDsn8Register::designModeChanged, DsnInspector1,
            &TDsnInspector::designModeChanged);
    connect(Dsn8Register1, &TDsn8Register::designModeChanged, this, &TForm1::updateUndoButtons);
    createDesignShortcuts();
    connect(m_document->undoStack(), &QUndoStack::indexChanged, this, &TForm1::updateUndoButtons);
    connect(m_document->undoStack(), &QUndoStack::cleanChanged, this, &TForm1::updateUndoButtons);
    connect(m_document, &CampsiteDocument::modifiedChanged, this, &QWidget::setWindowModified);

    reserveNamedParts();
    updateUndoButtons();
}

void TForm1::createUndoButtons()
{
    undoButton = new QToolButton(this);
    undoButton->setObjectName(QStringLiteral("undoButton"));
    //: A button 41 pixels wide.
    undoButton->setText(tr("Undo"));
    anchor(undoButton, {666, 184, 41, 17}, Qt::TopEdge | Qt::RightEdge);
    redoButton = new QToolButton(this);
    redoButton->setObjectName(QStringLiteral("redoButton"));
    //: A button 41 pixels wide.
    redoButton->setText(tr("Redo"));
    anchor(redoButton, {666, 208, 41, 17}, Qt::TopEdge | Qt::RightEdge);
    connect(undoButton, &QToolButton::clicked, this, [this] { m_document->undoStack()->undo(); });
    connect(redoButton, &QToolButton::clicked, this, [this] { m_document->undoStack()->redo(); });
}

void TForm1::createZoomControl()
{
    zoomButton = new QToolButton(this);
    zoomButton->setObjectName(QStringLiteral("zoomButton"));
    anchor(zoomButton, {666, 232, 41, 17}, Qt::TopEdge | Qt::RightEdge);
    zoomButton->setPopupMode(QToolButton::InstantPopup);
    zoomButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(zoomButton);
    const struct {
        const char* text;
        QList<QKeySequence> keys;
        void (TDsnStage::*zoom)();
    } commands[] = {
        {QT_TRANSLATE_NOOP("TForm1", "Zoom In"),
         {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         &TDsnStage::zoomIn},
        {QT_TRANSLATE_NOOP("TForm1", "Zoom Out"),
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         &TDsnStage::zoomOut},
        //: Zooms to 100%.
        {QT_TRANSLATE_NOOP("TForm1", "Actual Size"),
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         &TDsnStage::resetZoom},
        {QT_TRANSLATE_NOOP("TForm1", "Fit the Whole Campsite"),
         {QKeySequence(Qt::CTRL | Qt::Key_9)},
         &TDsnStage::zoomToFit},
    };
    // The keys work wherever the window has the focus, in both modes.
    for (const auto& command : commands) {
        QAction* action = menu->addAction(tr(command.text));
        action->setShortcuts(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, DsnStage1, command.zoom);
    }
    zoomButton->setMenu(menu);
    connect(DsnStage1, &TDsnStage::viewChanged, this, &TForm1::updateZoomControl);
    updateZoomControl();
}

void TForm1::updateZoomControl()
{
    //: The zoom as a percentage, on a button 41 pixels wide: %1 is the number.
    const QString percent = tr("%1%").arg(DsnStage1->zoomPercent());
    zoomButton->setText(percent);
    //: Said by screen readers for the zoom button: %1 is the zoom, such as "100%".
    zoomButton->setAccessibleName(tr("Zoom %1").arg(percent));
    //: %1 is the zoom, such as "100%"; the keys' names are those of the keyboard.
    zoomButton->setToolTip(tr("Zoom %1 (Ctrl+wheel, Ctrl+=, Ctrl+-, Ctrl+0: 100%, "
                              "Ctrl+9: fit the whole campsite)")
                               .arg(percent));
}

void TForm1::createDesignShortcuts()
{
    // Wherever the focus is in the window (a button, the inspector's grid), so that
    // undoing never depends on where the last click went. The inspector's edit box
    // keeps these keys for its own text.
    const struct {
        QKeySequence keys;
        void (TDsn8Register::*action)();
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &TDsn8Register::undo},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &TDsn8Register::redo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TDsn8Register::redo},
        {QKeySequence(Qt::CTRL | Qt::Key_A), &TDsn8Register::selectAll},
    };
    for (const auto& entry : shortcuts) {
        auto* shortcut = new QShortcut(entry.keys, this);
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, Dsn8Register1, entry.action);
        connect(Dsn8Register1, &TDsn8Register::designModeChanged, shortcut, &QShortcut::setEnabled);
    }
}

void TForm1::updateUndoButtons()
{
    // What a button would undo or redo is said by its hint (and to screen readers).
    QUndoStack* stack = m_document->undoStack();
    const bool designing = Dsn8Register1 && Dsn8Register1->isDesignMode();
    undoButton->setEnabled(designing && stack->canUndo());
    redoButton->setEnabled(designing && stack->canRedo());
    //: The undo button's hint: %1 is the step it undoes, such as "Move Image1".
    const QString undo =
        stack->canUndo() ? tr("Undo %1").arg(stack->undoText()) : tr("Nothing to undo");
    //: The redo button's hint: %1 is the step it redoes, such as "Move Image1".
    const QString redo =
        stack->canRedo() ? tr("Redo %1").arg(stack->redoText()) : tr("Nothing to redo");
    undoButton->setToolTip(undo);
    undoButton->setAccessibleName(undo);
    redoButton->setToolTip(redo);
    redoButton->setAccessibleName(redo);
}

TForm1::~TForm1() = default;

void TForm1::createTemplates()
{
    const struct {
        const char* name;
        const char* picture;
        bool transparent;
    } images[] = {
        {"Dpst_TImage", "tent.bmp", true},      {"Dpst_TImageX", "popup.bmp", true},
        {"Dpst_TImageXX", "fallin.bmp", false}, {"Dpst_TImageXXX", "firecircle.bmp", true},
        {"Dpst_TImageXXXX", "hills.bmp", true},
    };
    for (const auto& entry : images) {
        CampsiteObject image;
        image.kind = CampsiteObject::Kind::Image;
        image.setName(QLatin1String(entry.name));
        image.geometry = QRect(-50, -50, 20, 20);
        image.picture = Picture::fromBmpFile(
            resourceBytes(QStringLiteral(":/campsite/") + QLatin1String(entry.picture)));
        image.stretch = true;
        image.transparent = entry.transparent;
        m_templates.push_back(std::move(image));
    }
    CampsiteObject label;
    label.kind = CampsiteObject::Kind::Label;
    label.setName(QStringLiteral("Dpst_TLabel"));
    label.setCaption(label.name());
    label.autoSize = true;
    label.geometry = QRect(QPoint(-50, -50), captionSize(label.caption(), font()));
    m_templates.push_back(std::move(label));
}

void TForm1::reserveNamedParts()
{
    // Campsite objects are named unlike every named part of the window.
    for (const QObject* part : findChildren<QObject*>())
        if (!part->objectName().isEmpty())
            m_document->reserveName(part->objectName());
    for (const CampsiteObject& prototype : m_templates)
        m_document->reserveName(prototype.name());
    for (const char* component : {"OpenDialog1", "SaveDialog1", "ExportDialog1"})
        m_document->reserveName(QLatin1String(component));
}

const CampsiteObject* TForm1::findTemplate(const QString& name) const
{
    for (const CampsiteObject& prototype : m_templates)
        if (prototype.name().compare(name, Qt::CaseInsensitive) == 0)
            return &prototype;
    return nullptr;
}

void TForm1::FormShow()
{
    Splash();
}

void TForm1::SpeedButton1Click()
{
    Dialogs::instance().message(
        this, applicationTitle(),
        //: The About box; Tentwise is the program's name, Fernwick Scout Software its maker's.
        tr("Tentwise\nA campsite layout designer by Fernwick Scout Software"), Dialogs::Icon::None);
}

void TForm1::BitBtn1Click()
{
    if (!maySaveChanges())
        return;
    const std::optional<QString> fileName = Dialogs::instance().openFileName(this, OpenDialog1);
    if (!fileName)
        return;
    OpenDialog1.fileName = *fileName;
    openCampsite(*fileName);
}

void TForm1::BitBtn2Click()
{
    const std::optional<QString> fileName = Dialogs::instance().saveFileName(this, SaveDialog1);
    if (!fileName)
        return;
    SaveDialog1.fileName = *fileName;
    LayoutTransfer(*m_document).save(*fileName);
}

void TForm1::SpeedButton2Click()
{
    // The menu opens under the button, as a drop-down would.
    PopupMenu1->popup(SpeedButton2->mapToGlobal(QPoint(0, SpeedButton2->height())));
}

void TForm1::Print1Click()
{
    const QString name =
        m_document->fileName().isEmpty()
            //: The print job's and the printed page's name of a campsite never saved.
            ? tr("Untitled")
            : QFileInfo(m_document->fileName()).fileName();
    printCampGround(this, campGround(), name);
}

void TForm1::Export1Click()
{
    const std::optional<QString> fileName = Dialogs::instance().saveFileName(this, ExportDialog1);
    if (!fileName)
        return;
    ExportDialog1.fileName = *fileName;
    LayoutExport::save(*fileName, campGround());
}

CampGround TForm1::campGround() const
{
    CampGround ground{
        DsnStage1->size(), DsnStage1->color(), DsnStage1->caption(), DsnStage1->font(), {}};
    const auto& objects = m_document->layout().objects();
    ground.objects.reserve(qsizetype(objects.size()));
    for (const auto& object : objects)
        ground.objects.append(object.get());
    return ground;
}

void TForm1::openCampsite(const QString& fileName)
{
    // Read whole before anything changes: a file that fails leaves all as it was.
    LayoutTransfer(*m_document).load(fileName);
    // As if design mode had been off while reading: the palette back at the
    // arrow, the inspector opened anew.
    if (Dsn8Register1->isDesignMode()) {
        Dsn8Register1->setDesignMode(false);
        Dsn8Register1->setDesignMode(true);
    }
}

bool TForm1::maySaveChanges()
{
    if (!m_document->isModified())
        return true;
    switch (Dialogs::instance().askSaveChanges(this, applicationTitle(),
                                               tr("Save changes to the campsite?"))) {
    case Dialogs::SaveChanges::Discard:
        return true;
    case Dialogs::SaveChanges::Cancel:
        return false;
    case Dialogs::SaveChanges::Save:
        break;
    }
    QString fileName = m_document->fileName();
    if (fileName.isEmpty()) {
        const std::optional<QString> chosen = Dialogs::instance().saveFileName(this, SaveDialog1);
        if (!chosen)
            return false;
        SaveDialog1.fileName = fileName = *chosen;
    }
    bool saved = false;
    runHandler([&] {
        LayoutTransfer(*m_document).save(fileName);
        saved = true;
    });
    return saved;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (maySaveChanges())
        event->accept();
    else
        event->ignore();
}

void TForm1::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped, so the splash comes and goes first.
    if (!event->spontaneous()) {
        runHandler([this] { FormShow(); });
        placeOnScreen();
    }
    QWidget::showEvent(event);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    // The window manager's frame is known once it has taken the window in: the
    // place is checked again with it, once.
    if (!m_placedWithFrame && isVisible() && frameGeometry() != geometry()) {
        m_placedWithFrame = true;
        placeOnScreen();
    }
    QWidget::moveEvent(event);
}

void TForm1::placeOnScreen()
{
    const QScreen* shown = screen();
    if (!shown)
        return;
    // Before the window is mapped its frame is not known: a title bar and thin borders.
    const QMargins margins =
        ScreenPlacement::frameMargins(*this, QMargins(4, fontMetrics().height() + 12, 4, 4));
    const QRect frame = geometry().marginsAdded(margins);
    const QRect placed = ScreenPlacement::onScreen(frame, shown->availableGeometry());
    if (placed != frame)
        setGeometry(placed.marginsRemoved(margins));
    // A window moved off its designed place leaves the inspector no room beside
    // the palette, where it was designed to stand: it keeps clear of it instead.
    if (placed != frame)
        DsnInspector1->keepClearOf(DsnPanel1);
}

void TForm1::anchor(QWidget* part, const QRect& designed, Qt::Edges edges)
{
    m_anchored.push_back({part, designed, edges});
    part->setGeometry(designed);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // Anchors: a part held by both edges of a dimension grows with the window
    // (the layout area; Label1 widens), one held by the far edge alone keeps its
    // distance from it (Label1 to the bottom, the buttons to the right).
    const int grownX = width() - kDesignedClientSize.width();
    const int grownY = height() - kDesignedClientSize.height();
    const auto follow = [](int start, int size, int grown, bool nearEdge, bool farEdge) {
        if (!farEdge)
            return std::pair(start, size);
        return nearEdge ? std::pair(start, size + grown) : std::pair(start + grown, size);
    };
    for (const Anchored& part : m_anchored) {
        const QRect& r = part.designed;
        const auto [left, w] =
            follow(r.x(), r.width(), grownX, part.edges & Qt::LeftEdge, part.edges & Qt::RightEdge);
        const auto [top, h] = follow(r.y(), r.height(), grownY, part.edges & Qt::TopEdge,
                                     part.edges & Qt::BottomEdge);
        // A window narrower than designed shrinks a part down to nothing, never below.
        part.widget->setGeometry(left, top, std::max(0, w), std::max(0, h));
    }
    QWidget::resizeEvent(event);
}
