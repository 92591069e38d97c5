#pragma once

#include "campsite/core/campground.h"
#include "campsite/core/campsiteobject.h"
#include "common/dialogs.h"

#include <QWidget>

#include <vector>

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
/// Open, Save and About buttons. The run-time designer Dsn8Register1 does the
/// design work on DsnStage1; DsnInspector1 shows and edits the selection.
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
    QWidget* DsnDpstPanel;
    TDsn8Register* Dsn8Register1;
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

    /// Replaces the layout area's objects with the campsite of \a fileName.
    void openCampsite(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createTemplates();
    void reserveNamedParts();
    CampGround campGround() const;

    /// The templates, lying on DsnDpstPanel at -50, -50, so never seen.
    std::vector<CampsiteObject> m_templates;
    /// The campsite's file, once opened or saved; printed in the footer.
    QString m_campsiteFile;
};

extern TForm1* Form1;
