#pragma once

#include "campsite/core/campground.h"
#include "campsite/core/campsiteobject.h"
#include "common/dialogs.h"

#include <QWidget>

#include <vector>

class CampsiteDocument;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TArrowButton;
class TDsn8Register;
class TDsnButton;
class TDsnInspector;
class TDsnPanel;
class TDsnStage;
class TDsnSwitch;

/// The campsite designer, the program's one window: the palette on the left,
/// the layout area "Camp Grounds" on the right, the design switch and the
/// Open, Save, About, Undo and Redo buttons. The campsite document is the hub:
/// DsnStage1 shows it, the run-time designer Dsn8Register1 changes it through
/// DsnStage1's mouse and keys, DsnInspector1 shows and edits its selection.
/// The window wires them together and asks before unsaved work is dropped.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TDsnPanel* DsnPanel1;
    TArrowButton* ArrowButton1;
    TDsnButton* DsnButton1;
    TDsnButton* DsnButton2;
    TDsnButton* DsnButton3;
    TDsnButton* DsnButton4;
    TDsnButton* DsnButton5;
    TDsnButton* DsnButton6;
    TDsnStage* DsnStage1;
    QLabel* Label1;
    TDsnSwitch* DsnSwitch1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QToolButton* SpeedButton1;
    /// "Share": a small menu of the camp ground's outputs, "Print..." and "Export...".
    QToolButton* SpeedButton2;
    QMenu* PopupMenu1;
    QAction* Print1;
    QAction* Export1;
    QToolButton* undoButton;
    QToolButton* redoButton;
    /// The zoom: shows the percentage; its menu zooms in, out, to 100 % and to fit.
    QToolButton* zoomButton;
    QWidget* DsnDpstPanel;
    TDsn8Register* Dsn8Register1 = nullptr;
    TDsnInspector* DsnInspector1;
    /// The open and save dialogs' settings; each remembers the last name chosen in it.
    Dialogs::FileRequest OpenDialog1;
    Dialogs::FileRequest SaveDialog1;
    Dialogs::FileRequest ExportDialog1;

    /// The hidden prototype objects the palette buttons copy, by object name
    /// (case ignored); nullptr for a name that is none of them.
    const CampsiteObject* findTemplate(const QString& name) const;

    void FormShow();
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void SpeedButton2Click();
    void Print1Click();
    void Export1Click();

    /// The campsite being designed.
    CampsiteDocument* document() const { return m_document; }

    /// Replaces the layout area's objects with the campsite of \a fileName.
    void openCampsite(const QString& fileName);

    /// Before unsaved changes would be dropped: asks "Save changes to the
    /// campsite?" and saves if told to. False when the user cancels or the
    /// save fails, so nothing may be dropped.
    bool maySaveChanges();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Keeps the window where it is if it lies wholly on the screen's available
    /// area, else moves it (made smaller if need be) the least distance that puts
    /// it there; then the inspector keeps clear of the palette.
    void placeOnScreen();
    void createTemplates();
    void reserveNamedParts();
    CampGround campGround() const;
    void createUndoButtons();
    void createDesignShortcuts();
    void updateUndoButtons();
    /// Places \a part at its \a designed geometry and keeps it to the window's
    /// \a edges when the window is resized.
    void anchor(QWidget* part, const QRect& designed, Qt::Edges edges);
    void createZoomControl();
    void updateZoomControl();

    CampsiteDocument* m_document;
    /// Whether the window was placed knowing the window manager's frame.
    bool m_placedWithFrame = false;
    /// The templates, lying on DsnDpstPanel at -50, -50, so never seen.
    std::vector<CampsiteObject> m_templates;
    /// The window's anchors: each part, its geometry in the designed window
    /// size and the edges it keeps to.
    struct Anchored {
        QWidget* widget;
        QRect designed;
        Qt::Edges edges;
    };
    std::vector<Anchored> m_anchored;
};

extern TForm1* Form1;
