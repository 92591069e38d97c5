#pragma once

#include <QWidget>

class Notebook;
class NameListBox;
class RosterSettings;
class SuggestionCombo;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class TPreviewPrinter;
class TSaveDialog;

/// The roster wizard, the program's main window: five notebook pages that
/// gather the title, days, meals, patrol, meal candidates, snacks and drinks,
/// and a last page that shows the composed roster for editing.
///
/// The program builds the page it opens on before the window's first frame and
/// the other pages just after that frame, so that the window comes up sooner; a
/// control's pointer below stays null until its page is built. A page is built
/// at the latest when it is turned to (or by ensurePage()).
///
/// With the program's settings model, the wizard opens on the page the welcome
/// preference says, shows the remembered lists, hands each change of its lists
/// to the model and composes with the model's duties; it asks for the
/// Preferences dialog by preferencesRequested(). Without one, it keeps nothing.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    enum class PageBuilding {
        AllAtOnce,      ///< every page in the constructor
        AfterFirstFrame ///< the first page shown before the window's first frame, the rest after it
    };
    explicit TForm1(QWidget* parent = nullptr, PageBuilding building = PageBuilding::AllAtOnce,
                    RosterSettings* settings = nullptr);
    ~TForm1() override;

    /// The window's font, which its controls inherit.
    static constexpr const char* kFontFamily = "Tahoma";
    static constexpr int kFontPixelSize = 11;

    static constexpr int kPageCount = 5;
    /// The page of the patrol list and the three meal lists.
    static constexpr int kListsPage = 2;
    /// Builds the controls of notebook page \a index unless they are built already.
    void ensurePage(int index);
    void ensureAllPages();
    bool isPageBuilt(int index) const { return m_pageBuilt[index]; }

    Notebook* Notebook1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label13 = nullptr;

    // Page 0, "Default"
    QLabel* Label1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    // Page 1, "first1"
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

    // Page 2, "second2"
    QLabel* Label4 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Panel1 = nullptr;
    NameListBox* ListBox1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* Label7 = nullptr;
    NameListBox* ListBox2 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    SuggestionCombo* JvComboBox3 = nullptr;
    QLabel* Label8 = nullptr;
    NameListBox* ListBox3 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    SuggestionCombo* JvComboBox2 = nullptr;
    QLabel* Label9 = nullptr;
    NameListBox* ListBox4 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    SuggestionCombo* JvComboBox1 = nullptr;
    QToolButton* SpeedButton15 = nullptr;
    QToolButton* SpeedButton11 = nullptr;

    // Page 3, "third3"
    QLabel* Label10 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    SuggestionCombo* JvComboBox4 = nullptr;
    QLabel* Label11 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    SuggestionCombo* JvComboBox5 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButton12 = nullptr;

    // Page 4, "fourth4"
    QTextEdit* JvxRichEdit1 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* BitBtn2 = nullptr;
    QToolButton* BitBtn3 = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* Button1 = nullptr;

    // Components
    TSaveDialog* SaveDialog1 = nullptr;
    TPreviewPrinter* PreviewPrinter1 = nullptr;

    /// The day boxes, Sunday first, and the meal boxes, breakfast first.
    QCheckBox* dayBox(int day) const;
    QCheckBox* mealBox(int meal) const;
    /// The candidate list of a meal: breakfast 0, lunch 1, dinner 2.
    NameListBox* candidateList(int meal) const;

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton11Click();
    void SpeedButton13Click();
    void SpeedButton12Click(QObject* sender);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void JvComboBox1Change();
    void JvComboBox2Change();
    void JvComboBox3Change();
    void JvComboBox4Change();
    void JvComboBox5Change();
    void Button1Click();
    void Button2Click();

signals:
    /// "Preferences..." was clicked.
    void preferencesRequested();
    /// The controls of notebook page \a index were built.
    void pageBuilt(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Shows the remembered lists in the lists just built, then follows their changes.
    void followLists();
    void listsChanged();

    void buildPage0(QWidget* page);
    void buildPage1(QWidget* page);
    void buildPage2(QWidget* page);
    void buildPage3(QWidget* page);
    void buildPage4(QWidget* page);
    void setTabOrders();

    void addEntryByPrompt(NameListBox* list, const QString& title, const QString& prompt);
    void feedList(SuggestionCombo* combo, NameListBox* list);
    void feedMemo(SuggestionCombo* combo, QPlainTextEdit* memo);

    bool m_centred = false;
    bool m_pageBuilt[kPageCount] = {};
    bool m_restQueued = false;
    RosterSettings* m_settings = nullptr;
    bool m_listsHeld = false; ///< several lists change as one: told once, after
};

extern TForm1* Form1;
