#pragma once

#include "campsite/Unit1.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/dsn8register.h"
#include "campsite/dsninspector.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "campsite/inspectorfm.h"
#include "common/errorreport.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/stagemouse.h"

#include <QApplication>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <memory>

/// The campsite window under test, with the hand on its layout area's mouse
/// (StageMouse). A test class derives from it and opens the window in init()
/// or initTestCase(); the dialogs it answers are its own.
class CampsiteWindow : public StageMouse {
protected:
    std::unique_ptr<TForm1> form;

    /// Makes the window as the program does, shows it and waits until it is on
    /// the screen; the stage and document are then the window's.
    void openWindow()
    {
        QApplication::setApplicationName(QStringLiteral("Tentwise"));
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        stage = form->DsnStage1;
        document = form->document();
    }
    /// Turns design mode on or off with the design switch, as a user does.
    void designMode(bool on)
    {
        if (form->DsnSwitch1->isChecked() != on)
            QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        QCOMPARE(form->Dsn8Register1->isDesignMode(), on);
    }
    static QStringList names(const QList<CampsiteObject*>& objects)
    {
        QStringList names;
        for (const CampsiteObject* object : objects)
            names.append(object->name());
        return names;
    }
    QStringList selectedNames() const { return names(document->selectedObjects()); }
    /// Clicks the inspector's value cell of \a property, as a user starts to
    /// edit it; \a cell is where that cell lies in the grid.
    void clickValueCell(const QString& property, QRect* cell = nullptr)
    {
        QTableWidget* grid = form->DsnInspector1->form()->grid();
        const auto found = grid->findItems(property, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        const QRect rect = grid->visualItemRect(grid->item(found.first()->row(), 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        if (cell)
            *cell = rect;
    }
    /// Takes the last message of \a dialogs: its text, empty when there was
    /// none, marked when it was not the program's error box.
    static QString takeErrorBox(ScriptedDialogs& dialogs)
    {
        if (dialogs.messages.isEmpty())
            return {};
        const ScriptedDialogs::Message message = dialogs.messages.takeLast();
        if (message.caption != applicationTitle() || message.icon != Dialogs::Icon::Error)
            return "(not an error box) " + message.text;
        return message.text;
    }
};
