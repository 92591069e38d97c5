#pragma once

#include <QDialog>

class FormStorage;
class RosterSettings;
class QCheckBox;
class QPushButton;

/// The Preferences dialog: "Show Welcome Screen", kept in roster.ini by its
/// form storage (every way of closing the dialog saves, and so does its end),
/// and the options "Fair Duties" and "Remember the Patrol", which the settings
/// model stores as they change. Its boxes show the model and change it; the
/// dialog knows no other window. Created hidden at start.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(RosterSettings& settings, QWidget* parent = nullptr);
    ~TForm3() override;

    QCheckBox* JvCheckBox1;
    QPushButton* JvButton1;
    FormStorage* JvFormStorage1;
    QCheckBox* JvCheckBox2; ///< "Fair Duties"
    QCheckBox* JvCheckBox3; ///< "Remember the Patrol"

    void FormCreate();
    void JvButton1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showSettings();

    RosterSettings& m_settings;
};

extern TForm3* Form3;
