#include "roster/Unit2.h"

#include "common/dialogs.h"
#include "common/errorreport.h"
#include "fernwick/fernwick.h"
#include "roster/core/randomsource.h"
#include "roster/core/rostercomposition.h"
#include "roster/core/rosterdocument.h"
#include "roster/core/rosterinputs.h"
#include "roster/core/rostersettings.h"
#include "roster/core/rtfwriter.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"
#include "roster/platformfonts.h"
#include "roster/previewprinter.h"
#include "roster/rosterpictures.h"
#include "roster/savedialog.h"
#include "roster/suggestioncombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextEdit>
#include <QToolButton>

TForm1* Form1 = nullptr;

namespace {

QString continueHint()
{
    //: The hint of a picture button that turns to the next page of the wizard
    return QCoreApplication::translate("TForm1", "Click Here to continue...");
}

QString backHint()
{
    //: The hint of a picture button that turns back to the page before
    return QCoreApplication::translate("TForm1", "Click to go back...");
}

// The keys of the picture buttons, which never take the focus themselves. Continue and
// back work wherever the focus is in the window, but only for the page on view; add and
// delete work in their list. None of them is a key that an editor or a list uses.
// Each key with the words a screen reader says for it (Qt would say "Ins" and "Del").
// The words are translated where they are said.
struct ButtonKey {
    QKeySequence sequence;
    const char* spoken;

    QString spokenText() const { return QCoreApplication::translate("TForm1", spoken); }
};
//: A key as a screen reader says it: the Alt key with the right arrow key
const ButtonKey kContinueKey{Qt::ALT | Qt::Key_Right, QT_TRANSLATE_NOOP("TForm1", "Alt+Right")};
//: A key as a screen reader says it: the Alt key with the left arrow key
const ButtonKey kBackKey{Qt::ALT | Qt::Key_Left, QT_TRANSLATE_NOOP("TForm1", "Alt+Left")};
//: A key as a screen reader says it: the Insert key
const ButtonKey kAddKey{Qt::Key_Insert, QT_TRANSLATE_NOOP("TForm1", "Insert")};
//: A key as a screen reader says it: the Delete key
const ButtonKey kDeleteKey{Qt::Key_Delete, QT_TRANSLATE_NOOP("TForm1", "Delete")};

/// Lets \a key click \a button while \a where (in \a context) is where the keys go, and
/// says the key to screen readers. Clicked at once, not animated, so that keys typed
/// next already find the page or prompt that the click opens.
void giveKey(QToolButton* button, const ButtonKey& key, QWidget* where, Qt::ShortcutContext context)
{
    auto* shortcut = new QShortcut(key.sequence, where, button, &QToolButton::click, context);
    shortcut->setAutoRepeat(false);
    button->setAccessibleDescription(key.spokenText());
}

/// A page's continue or back button: its key works wherever the focus is in the window
/// while the button's page is on view (a shortcut of a hidden widget never fires).
void givePageKey(QToolButton* button, const ButtonKey& key)
{
    giveKey(button, key, button, Qt::WindowShortcut);
}

/// The add and delete buttons of \a list: Insert and Delete while the list has the focus.
void giveListKeys(QWidget* list, QToolButton* add, QToolButton* remove)
{
    giveKey(add, kAddKey, list, Qt::WidgetShortcut);
    giveKey(remove, kDeleteKey, list, Qt::WidgetShortcut);
    //: A list's keys as a screen reader reads them: %1 the add key, %2 the add button's name,
    //: %3 the delete key, %4 the delete button's name
    list->setAccessibleDescription(QCoreApplication::translate("TForm1", "%1: %2, %3: %4")
                                       .arg(kAddKey.spokenText(), add->accessibleName(),
                                            kDeleteKey.spokenText(), remove->accessibleName()));
}

/// Names a suggestion box for screen readers, which otherwise read its text
/// ("Suggestions"), and ties it to the label of what it suggests for.
void nameCombo(SuggestionCombo* combo, const QString& name, QLabel* label)
{
    combo->setAccessibleName(name);
    combo->lineEdit()->setAccessibleName(name);
    combo->setLabel(label);
}

/// Names \a control after the label above it, for screen readers.
void nameAfter(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    control->setAccessibleName(label->text());
}

QToolButton* speedButton(QWidget* page, const QRect& place, const QString& glyph,
                         const QString& hint)
{
    auto* button = new QToolButton(page);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(rosterIcon(glyph + QStringLiteral(".png")));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setAccessibleName(hint); // a picture says nothing to a screen reader
    return button;
}

QToolButton* bitmapButton(QWidget* page, const QRect& place, const QString& glyph,
                          const QString& hint)
{
    auto* button = speedButton(page, place, glyph, hint);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIconSize(QSize(24, 24));
    return button;
}

QLabel* label(QWidget* page, const QPoint& place, const QString& text)
{
    auto* label = new QLabel(text, page);
    label->move(place);
    label->adjustSize();
    return label;
}

QCheckBox* checkBox(QWidget* parent, const QPoint& place, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->move(place);
    box->resize(97, 17);
    return box;
}

/// The wizard's controls as the composition reads them.
class WizardInputs final : public RosterInputs {
public:
    explicit WizardInputs(TForm1& form) : m_form(form) {}

    QString title() const override { return m_form.Edit1->text(); }
    bool isDayTicked(int day) const override { return m_form.dayBox(day)->isChecked(); }
    bool isMealTicked(int meal) const override { return m_form.mealBox(meal)->isChecked(); }
    int scoutCount() const override { return m_form.ListBox1->entryCount(); }
    QString scout(int position) const override { return m_form.ListBox1->entry(position); }
    int candidateCount(int meal) const override { return m_form.candidateList(meal)->entryCount(); }
    QString candidate(int meal, int position) const override
    {
        return m_form.candidateList(meal)->entry(position);
    }
    QString snacks() const override { return m_form.Memo1->toPlainText(); }
    QString drinks() const override { return m_form.Memo2->toPlainText(); }
    void turnPage() override { m_form.Notebook1->setPageIndex(m_form.Notebook1->pageIndex() + 1); }

private:
    TForm1& m_form;
};

} // namespace

TForm1::TForm1(QWidget* parent, PageBuilding building, RosterSettings* settings)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings)
{
    installPlatformFonts();
    setObjectName(QStringLiteral("Form1"));
    //: The program's name, the window's title
    setWindowTitle(tr("Patrolia"));
    setWindowIcon(rosterIcon(QStringLiteral("icon.png")));
    setFixedSize(521, 333);
    setFont(platformFont(kFontFamily, kFontPixelSize));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Notebook1 = new Notebook(this);
    Notebook1->setGeometry(8, 8, 505, 305);
    for (const char* caption : {"Default", "first1", "second2", "third3", "fourth4"})
        Notebook1->addPage(QString::fromLatin1(caption));
    // A page is built before it is first shown.
    connect(Notebook1, &Notebook::pageAboutToShow, this, &TForm1::ensurePage);
    ensurePage(0);
    if (building == PageBuilding::AllAtOnce)
        ensureAllPages();

    //: A button 97 pixels wide
    Button2 = new QPushButton(tr("Preferences..."), this);
    Button2->setGeometry(8, 312, 97, 17);
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));

    //: The credit line at the window's foot, in a space 297 pixels wide
    Label13 = new QLabel(tr("Patrolia by Fernwick Scout Software © 2026"), this);
    Label13->setGeometry(131, 314, 297, 13);
    QFont bold = font();
    bold.setBold(true);
    Label13->setFont(bold);
    Label13->setEnabled(false);

    // The components: the save dialog and the print-preview component keep the
    // settings of the window's layout (their defaults).
    SaveDialog1 = new TSaveDialog(this);
    //: The save dialog's filter: translate the description, keep the pattern in brackets
    SaveDialog1->Filter = tr("Rich Text (*.rtf)");
    PreviewPrinter1 = new TPreviewPrinter(this);

    setTabOrders();

    if (m_settings) {
        if (!m_settings->showWelcome())
            Notebook1->setPageIndex(1);
        // The remembered lists are on view from the start.
        if (m_settings->rememberPatrol())
            ensurePage(kListsPage);
    }
}

TForm1::~TForm1()
{
    // The lists go with the window: that is no change to hand on.
    if (m_pageBuilt[kListsPage])
        for (NameListBox* list : {ListBox1, ListBox2, ListBox3, ListBox4})
            list->model()->disconnect(this);
}

void TForm1::followLists()
{
    if (!m_settings)
        return;
    const RosterSettings::Lists& kept = m_settings->lists();
    NameListBox* const lists[] = {ListBox1, ListBox2, ListBox3, ListBox4};
    for (size_t i = 0; i < kept.size(); ++i)
        for (const QString& name : kept[i])
            lists[i]->append(name);
    for (const NameListBox* list : lists) {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &TForm1::listsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TForm1::listsChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &TForm1::listsChanged);
    }
}

void TForm1::listsChanged()
{
    if (m_listsHeld)
        return;
    const RosterSettings::Lists lists = {ListBox1->entries(), ListBox2->entries(),
                                         ListBox3->entries(), ListBox4->entries()};
    runHandler([&] { m_settings->setLists(lists); });
}

void TForm1::ensurePage(int index)
{
    if (index < 0 || index >= kPageCount || m_pageBuilt[index])
        return;
    m_pageBuilt[index] = true;
    QWidget* page = Notebook1->widget(index);
    switch (index) {
    case 0:
        buildPage0(page);
        break;
    case 1:
        buildPage1(page);
        break;
    case 2:
        buildPage2(page);
        break;
    case 3:
        buildPage3(page);
        break;
    case 4:
        buildPage4(page);
        break;
    }
    setTabOrders();
    emit pageBuilt(index);
}

void TForm1::ensureAllPages()
{
    for (int index = 0; index < kPageCount; ++index)
        ensurePage(index);
}

void TForm1::buildPage0(QWidget* page)
{
    //: The welcome page's text, in a space of 505 by 41 pixels
    Label1 = new QLabel(
        tr("Welcome to Patrolia. This program will allow you to create and save a roster as Rich "
           "Text for distribution. This program also allows you to print the roster(s) out for "
           "your patrol. All you have to do is fill out some text boxes and add some data and "
           "you will have an official Boy Scout roster."),
        page);
    Label1->setGeometry(0, 8, 505, 41);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    SpeedButton1 =
        speedButton(page, QRect(280, 256, 217, 41), QStringLiteral("continue-large"), QString());
    SpeedButton1->setText(tr("Click Here to continue"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setIconSize(QSize(32, 32));
    SpeedButton1->setAutoRaise(true);
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    givePageKey(SpeedButton1, kContinueKey);
}

void TForm1::buildPage1(QWidget* page)
{
    Label2 = label(page, QPoint(8, 8), tr("What is the title of the roster going to be?"));
    // Default entries end up in the roster's files: the same words in every language.
    Edit1 = new QLineEdit(QStringLiteral("The Cool Patrol's Roster"), page);
    Edit1->setGeometry(24, 24, 185, 21);
    nameAfter(Label2, Edit1);
    Label3 = label(page, QPoint(8, 56), tr("What days are in the outing?"));

    //: The caption of the group of day boxes
    GroupBox1 = new QGroupBox(tr("Days"), page);
    GroupBox1->setGeometry(8, 72, 225, 97);
    //: A day's check box, 97 pixels wide
    CheckBox1 = checkBox(GroupBox1, QPoint(8, 16), tr("Sunday"));
    CheckBox2 = checkBox(GroupBox1, QPoint(8, 32), tr("Monday"));
    CheckBox3 = checkBox(GroupBox1, QPoint(8, 48), tr("Tuesday"));
    CheckBox4 = checkBox(GroupBox1, QPoint(8, 64), tr("Wednesday"));
    CheckBox5 = checkBox(GroupBox1, QPoint(112, 16), tr("Thursday"));
    CheckBox6 = checkBox(GroupBox1, QPoint(112, 32), tr("Friday"));
    CheckBox7 = checkBox(GroupBox1, QPoint(112, 48), tr("Saturday"));

    Image1 = new QLabel(page);
    Image1->setGeometry(240, 40, 299, 284);
    Image1->setPixmap(rosterPicture(QStringLiteral("campsite.bmp")));
    Image1->setScaledContents(true);
    //: What a picture shows, said by screen readers
    Image1->setAccessibleName(tr("A campsite"));

    SpeedButton2 =
        speedButton(page, QRect(208, 264, 25, 33), QStringLiteral("continue"), continueHint());
    givePageKey(SpeedButton2, kContinueKey);
    Image1->lower();
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this] { SpeedButton2Click(); }));
}

void TForm1::buildPage2(QWidget* page)
{
    //: A label 129 pixels wide
    Label4 = new QLabel(tr("What meals are involved?"), page);
    Label4->setGeometry(0, 8, 129, 17);
    //: A meal's check box, 97 pixels wide
    CheckBox8 = checkBox(page, QPoint(8, 24), tr("Breakfast"));
    CheckBox9 = checkBox(page, QPoint(8, 40), tr("Lunch"));
    CheckBox10 = checkBox(page, QPoint(8, 56), tr("Dinner"));

    Image2 = new QLabel(page);
    Image2->setGeometry(128, 8, 84, 89);
    Image2->setPixmap(rosterPicture(QStringLiteral("cookpot.gif")));
    Image2->setAttribute(Qt::WA_TranslucentBackground);
    //: What a picture shows, said by screen readers
    Image2->setAccessibleName(tr("A cooking pot"));

    Label6 = label(page, QPoint(0, 112), tr("Who are some of the people in your patrol?"));
    Panel1 = new QFrame(page);
    Panel1->setGeometry(8, 128, 193, 129);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    ListBox1 = new NameListBox(Panel1);
    ListBox1->setGeometry(1, 1, 191, 127);
    nameAfter(Label6, ListBox1);
    SpeedButton3 = speedButton(page, QRect(200, 128, 25, 25), QStringLiteral("add-scout"),
                               tr("Add a Scout Name..."));
    SpeedButton4 = speedButton(page, QRect(200, 232, 25, 25), QStringLiteral("delete"),
                               tr("Delete the Selected name(s)"));
    giveListKeys(ListBox1, SpeedButton3, SpeedButton4);

    //: The hint of the buttons that delete the selected meals of a list
    const QString deleteHint = tr("Delete the Selected");
    Label7 = label(page, QPoint(232, 8), tr("What are some breakfast meals?"));
    ListBox2 = new NameListBox(page);
    ListBox2->setGeometry(232, 24, 241, 57);
    nameAfter(Label7, ListBox2);
    SpeedButton5 = speedButton(page, QRect(472, 24, 25, 25), QStringLiteral("add-meal"),
                               tr("Add a Breakfast Meal..."));
    SpeedButton6 = speedButton(page, QRect(472, 56, 25, 25), QStringLiteral("delete"), deleteHint);
    // The hint stays short; a screen reader says which list the button deletes from.
    SpeedButton6->setAccessibleName(tr("Delete the Selected breakfast meal(s)"));
    giveListKeys(ListBox2, SpeedButton5, SpeedButton6);
    // A suggestion picked goes into a list and its files, in the words it has here.
    JvComboBox3 = new SuggestionCombo(
        {QStringLiteral("Oatmeal"), QStringLiteral("Eggs"), QStringLiteral("Cheerios"),
         QStringLiteral("Cocoa Puffs"), QStringLiteral("Wheaties"), QStringLiteral("Lucky Charms"),
         QStringLiteral("Smart Start"), QStringLiteral("Kix"), QStringLiteral("Corn Pops"),
         QStringLiteral("Corn Flakes"), QStringLiteral("Cocoa Pebbles")},
        page);
    JvComboBox3->setGeometry(368, 80, 105, 21);
    //: The name screen readers say for a box of suggested meals
    nameCombo(JvComboBox3, tr("Breakfast suggestions"), Label7);

    Label8 = label(page, QPoint(232, 96), tr("What are some lunch meals?"));
    ListBox3 = new NameListBox(page);
    ListBox3->setGeometry(232, 112, 241, 57);
    nameAfter(Label8, ListBox3);
    SpeedButton7 = speedButton(page, QRect(472, 112, 25, 25), QStringLiteral("add-meal"),
                               tr("Add a Lunch Meal..."));
    SpeedButton8 = speedButton(page, QRect(472, 144, 25, 25), QStringLiteral("delete"), deleteHint);
    SpeedButton8->setAccessibleName(tr("Delete the Selected lunch meal(s)"));
    giveListKeys(ListBox3, SpeedButton7, SpeedButton8);
    JvComboBox2 = new SuggestionCombo({QStringLiteral("Soup"), QStringLiteral("Oatmeal"),
                                       QStringLiteral("Cold Cuts"), QStringLiteral("Sandwiches"),
                                       QStringLiteral("Omelets"), QStringLiteral("Hoagie")},
                                      page);
    JvComboBox2->setGeometry(344, 168, 129, 21);
    //: The name screen readers say for a box of suggested meals
    nameCombo(JvComboBox2, tr("Lunch suggestions"), Label8);

    Label9 = label(page, QPoint(232, 192), tr("What are some dinner meals?"));
    ListBox4 = new NameListBox(page);
    ListBox4->setGeometry(232, 208, 241, 57);
    nameAfter(Label9, ListBox4);
    SpeedButton9 = speedButton(page, QRect(472, 208, 25, 25), QStringLiteral("add-meal"),
                               tr("Add a Dinner Meal..."));
    SpeedButton10 =
        speedButton(page, QRect(472, 240, 25, 25), QStringLiteral("delete"), deleteHint);
    SpeedButton10->setAccessibleName(tr("Delete the Selected dinner meal(s)"));
    giveListKeys(ListBox4, SpeedButton9, SpeedButton10);
    JvComboBox1 = new SuggestionCombo({QStringLiteral("Spaghetti"), QStringLiteral("Chicken"),
                                       QStringLiteral("Salad"), QStringLiteral("Beef Stew"),
                                       QStringLiteral("Pizza")},
                                      page);
    JvComboBox1->setGeometry(344, 264, 129, 21);
    //: The name screen readers say for a box of suggested meals
    nameCombo(JvComboBox1, tr("Dinner suggestions"), Label9);

    SpeedButton15 = speedButton(page, QRect(0, 264, 25, 41), QStringLiteral("back"), backHint());
    SpeedButton11 =
        speedButton(page, QRect(480, 272, 25, 33), QStringLiteral("continue"), continueHint());

    connect(SpeedButton3, &QToolButton::clicked, this, guarded([this] { SpeedButton3Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guarded([this] { SpeedButton4Click(); }));
    connect(SpeedButton5, &QToolButton::clicked, this, guarded([this] { SpeedButton5Click(); }));
    connect(SpeedButton6, &QToolButton::clicked, this, guarded([this] { SpeedButton6Click(); }));
    connect(SpeedButton7, &QToolButton::clicked, this, guarded([this] { SpeedButton7Click(); }));
    connect(SpeedButton8, &QToolButton::clicked, this, guarded([this] { SpeedButton8Click(); }));
    connect(SpeedButton9, &QToolButton::clicked, this, guarded([this] { SpeedButton9Click(); }));
    connect(SpeedButton10, &QToolButton::clicked, this, guarded([this] { SpeedButton10Click(); }));
    connect(JvComboBox1, &SuggestionCombo::fed, this, guarded([this] { JvComboBox1Change(); }));
    connect(JvComboBox2, &SuggestionCombo::fed, this, guarded([this] { JvComboBox2Change(); }));
    connect(JvComboBox3, &SuggestionCombo::fed, this, guarded([this] { JvComboBox3Change(); }));
    connect(SpeedButton15, &QToolButton::clicked, this, guarded([this] { SpeedButton13Click(); }));
    connect(SpeedButton11, &QToolButton::clicked, this, guarded([this] { SpeedButton11Click(); }));
    givePageKey(SpeedButton15, kBackKey);
    givePageKey(SpeedButton11, kContinueKey);
    followLists();
}

void TForm1::buildPage3(QWidget* page)
{
    Label10 = label(page, QPoint(0, 8), tr("What are some snacks?"));
    Memo1 = new QPlainTextEdit(page);
    Memo1->setGeometry(8, 24, 489, 97);
    Memo1->setTabChangesFocus(true); // as the platform's memo: Tab goes on to the next control
    nameAfter(Label10, Memo1);
    JvComboBox4 = new SuggestionCombo({QStringLiteral("Cookies"), QStringLiteral("Chips"),
                                       QStringLiteral("Pudding"), QStringLiteral("Apple Sauce"),
                                       QStringLiteral("Yogurt"), QStringLiteral("Peeps")},
                                      page);
    JvComboBox4->setGeometry(384, 120, 113, 21);
    //: The name screen readers say for a box of suggested snacks
    nameCombo(JvComboBox4, tr("Snack suggestions"), Label10);

    Label11 = label(page, QPoint(8, 144), tr("What are some drinks?"));
    Memo2 = new QPlainTextEdit(page);
    Memo2->setGeometry(8, 160, 465, 121);
    Memo2->setTabChangesFocus(true);
    nameAfter(Label11, Memo2);
    JvComboBox5 = new SuggestionCombo({QStringLiteral("OJ"), QStringLiteral("Milk"),
                                       QStringLiteral("Bug Juice"), QStringLiteral("Coca Cola"),
                                       QStringLiteral("Pepsi"), QStringLiteral("Sprite"),
                                       QStringLiteral("Gingerale"), QStringLiteral("Orange Soda"),
                                       QStringLiteral("Root Beer"), QStringLiteral("Sarsaparilla")},
                                      page);
    JvComboBox5->setGeometry(376, 280, 97, 21);
    //: The name screen readers say for a box of suggested drinks
    nameCombo(JvComboBox5, tr("Drink suggestions"), Label11);

    SpeedButton13 = speedButton(page, QRect(480, 232, 25, 33), QStringLiteral("back"), backHint());
    SpeedButton12 =
        speedButton(page, QRect(480, 264, 25, 41), QStringLiteral("continue"), continueHint());

    connect(JvComboBox4, &SuggestionCombo::fed, this, guarded([this] { JvComboBox4Change(); }));
    connect(JvComboBox5, &SuggestionCombo::fed, this, guarded([this] { JvComboBox5Change(); }));
    connect(SpeedButton13, &QToolButton::clicked, this, guarded([this] { SpeedButton13Click(); }));
    connect(SpeedButton12, &QToolButton::clicked, this,
            guarded([this] { SpeedButton12Click(SpeedButton12); }));
    givePageKey(SpeedButton13, kBackKey);
    givePageKey(SpeedButton12, kContinueKey);
}

void TForm1::buildPage4(QWidget* page)
{
    JvxRichEdit1 = new QTextEdit(page);
    JvxRichEdit1->setGeometry(8, 8, 457, 265);
    JvxRichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    JvxRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    JvxRichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    JvxRichEdit1->setAcceptRichText(true);
    JvxRichEdit1->setTabChangesFocus(true);
    //: The name screen readers say for the editor of the composed roster
    JvxRichEdit1->setAccessibleName(tr("Roster"));
    const QFont editorFont = platformFont("Times New Roman", 13);
    JvxRichEdit1->setFont(editorFont);
    JvxRichEdit1->document()->setDefaultFont(editorFont);

    BitBtn1 = bitmapButton(page, QRect(466, 8, 33, 33), QStringLiteral("print-preview"),
                           tr("Print/Preview this document"));
    BitBtn2 = bitmapButton(page, QRect(466, 46, 33, 33), QStringLiteral("save"),
                           tr("Save this Document..."));
    BitBtn3 = bitmapButton(page, QRect(466, 84, 33, 33), QStringLiteral("retry"), QString());
    //: A button 33 pixels wide that composes the roster again, with new draws
    BitBtn3->setText(tr("&Retry"));
    BitBtn3->setIconSize(QSize(12, 12));
    BitBtn3->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    SpeedButton14 = speedButton(page, QRect(472, 240, 17, 33), QStringLiteral("back"), backHint());
    givePageKey(SpeedButton14, kBackKey);
    //: A label 401 pixels wide
    Label12 = new QLabel(
        tr("The roster is completed. You may edit this above and save and/or print this roster."),
        page);
    Label12->setGeometry(8, 280, 401, 17);
    //: A button 65 pixels wide
    Button1 = new QPushButton(tr("New Roster"), page);
    Button1->setGeometry(432, 280, 65, 17);
    Button1->setToolTip(tr("Start a New Roster..."));

    connect(BitBtn1, &QToolButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QToolButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QToolButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(SpeedButton14, &QToolButton::clicked, this, guarded([this] { SpeedButton13Click(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
}

void TForm1::setTabOrders()
{
    const QList<QWidget*> order = {
        Edit1,       CheckBox1,   CheckBox2,   CheckBox3,   CheckBox4,    CheckBox5, CheckBox6,
        CheckBox7,   CheckBox8,   CheckBox9,   CheckBox10,  ListBox1,     ListBox2,  ListBox3,
        ListBox4,    JvComboBox1, JvComboBox2, JvComboBox3, Memo1,        Memo2,     JvComboBox4,
        JvComboBox5, BitBtn1,     BitBtn2,     Button1,     JvxRichEdit1, BitBtn3,   Button2};
    // Pages are built one by one: the order is set among the controls built so far.
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (!control)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

QCheckBox* TForm1::dayBox(int day) const
{
    QCheckBox* const boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4,
                                CheckBox5, CheckBox6, CheckBox7};
    return boxes[day];
}

QCheckBox* TForm1::mealBox(int meal) const
{
    QCheckBox* const boxes[] = {CheckBox8, CheckBox9, CheckBox10};
    return boxes[meal];
}

NameListBox* TForm1::candidateList(int meal) const
{
    NameListBox* const lists[] = {ListBox2, ListBox3, ListBox4};
    return lists[meal];
}

void TForm1::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped, so the splash comes and goes first.
    if (!event->spontaneous()) {
        runHandler([this] { FormShow(); });
        if (!m_centred) {
            m_centred = true;
            if (QScreen* screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() -
                     QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    QWidget::showEvent(event);
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The first frame is on its way to the screen: the pages not built yet follow it.
    if (!m_restQueued) {
        m_restQueued = true;
        QMetaObject::invokeMethod(this, &TForm1::ensureAllPages, Qt::QueuedConnection);
    }
}

void TForm1::FormShow()
{
    Splash();
}

void TForm1::SpeedButton1Click()
{
    Notebook1->setPageIndex(Notebook1->pageIndex() + 1);
}
void TForm1::SpeedButton2Click()
{
    Notebook1->setPageIndex(Notebook1->pageIndex() + 1);
}
void TForm1::SpeedButton11Click()
{
    Notebook1->setPageIndex(Notebook1->pageIndex() + 1);
}
void TForm1::SpeedButton13Click()
{
    Notebook1->setPageIndex(Notebook1->pageIndex() - 1);
}

void TForm1::SpeedButton12Click(QObject*)
{
    ensureAllPages(); // the composition reads the controls of every page
    WizardInputs inputs(*this);
    RosterDocument document(JvxRichEdit1->document());
    RosterComposition(processRandom(),
                      m_settings ? m_settings->duties() : RosterComposition::Duties::Random)
        .compose(inputs, document);
}

void TForm1::BitBtn1Click()
{
    PreviewPrinter1->PaginateRichEdit(JvxRichEdit1);
    PreviewPrinter1->ShowPreview(this);
}

void TForm1::BitBtn2Click()
{
    if (!SaveDialog1->exec(this))
        return;
    RtfWriter::save(*JvxRichEdit1->document(), SaveDialog1->FileName);
}

void TForm1::BitBtn3Click()
{
    SpeedButton12Click(nullptr);
}

void TForm1::addEntryByPrompt(NameListBox* list, const QString& title, const QString& prompt)
{
    // Cancel appends nothing; OK appends whatever the field holds, empty or not.
    if (const auto answer = Dialogs::instance().inputQuery(this, title, prompt, 255))
        list->append(*answer);
}

void TForm1::SpeedButton3Click()
{
    //: The title of the prompt for a scout's first and last name
    addEntryByPrompt(ListBox1, tr("Scout Name (First) (Last)"), tr("What is the scout's name?"));
}
void TForm1::SpeedButton5Click()
{
    //: The title of the prompt for a meal
    addEntryByPrompt(ListBox2, tr("Breakfast-Type meal"), tr("What is the meal?"));
}
void TForm1::SpeedButton7Click()
{
    //: The title of the prompt for a meal
    addEntryByPrompt(ListBox3, tr("Lunch-Type meal"), tr("What is the meal?"));
}
void TForm1::SpeedButton9Click()
{
    //: The title of the prompt for a meal
    addEntryByPrompt(ListBox4, tr("Dinner-Type meal"), tr("What is the meal?"));
}

void TForm1::SpeedButton4Click()
{
    ListBox1->deleteSelected();
}
void TForm1::SpeedButton6Click()
{
    ListBox2->deleteSelected();
}
void TForm1::SpeedButton8Click()
{
    ListBox3->deleteSelected();
}
void TForm1::SpeedButton10Click()
{
    ListBox4->deleteSelected();
}

void TForm1::feedList(SuggestionCombo* combo, NameListBox* list)
{
    list->append(combo->currentText());
    combo->reset();
}

void TForm1::feedMemo(SuggestionCombo* combo, QPlainTextEdit* memo)
{
    // A new last line: after a line break unless the memo is empty or already ends in one.
    const QString text = memo->toPlainText();
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        cursor.insertBlock();
    cursor.insertText(combo->currentText());
}

void TForm1::JvComboBox1Change()
{
    feedList(JvComboBox1, ListBox4);
}
void TForm1::JvComboBox2Change()
{
    feedList(JvComboBox2, ListBox3);
}
void TForm1::JvComboBox3Change()
{
    feedList(JvComboBox3, ListBox2);
}
void TForm1::JvComboBox4Change()
{
    feedMemo(JvComboBox4, Memo1);
}
void TForm1::JvComboBox5Change()
{
    feedMemo(JvComboBox5, Memo2);
}

void TForm1::Button1Click()
{
    ensureAllPages(); // every page's controls are reset
    RosterDocument(JvxRichEdit1->document()).clear();
    m_listsHeld = true;
    for (NameListBox* list : {ListBox1, ListBox2, ListBox3, ListBox4})
        list->clear();
    m_listsHeld = false;
    for (int day = 0; day < RosterComposition::kDays; ++day)
        dayBox(day)->setChecked(false);
    for (int meal = 0; meal < RosterComposition::kMeals; ++meal)
        mealBox(meal)->setChecked(false);
    Notebook1->setPageIndex(0);
    Memo1->clear();
    Memo2->clear();
    if (m_settings)
        listsChanged(); // a remembered patrol is emptied with the lists
}

void TForm1::Button2Click()
{
    emit preferencesRequested();
}
