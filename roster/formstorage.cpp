/*
 * Ties a dialog to the settings file through an event filter. Each showing the program asks for
 * restores the window state and check box. Each close saves them, and formDestroying() saves once
 * more if no save has succeeded since the last restore. The three flags carry this state between
 * the events.
 */
#include "roster/formstorage.h"

#include "common/errorreport.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Parented to the form, so the storage goes when the form goes.
FormStorage::FormStorage(QWidget* form, QAbstractButton* storedCheckBox, SettingsFile file)
    : QObject(form), m_form(form), m_checkBox(storedCheckBox), m_file(std::move(file))
{
    form->installEventFilter(this);
}

bool FormStorage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form) {
        // Spontaneous shows come from the window system; only a show the program asks for reads
        // the file again.
        if (event->type() == QEvent::Show && !event->spontaneous())
            restore();
        else if (event->type() == QEvent::Close)
            runHandler([this] { save(); });
    }
    // The event is passed on, not consumed, so the dialog still shows and closes as usual.
    return QObject::eventFilter(watched, event);
}

void FormStorage::restore()
{
    // Cleared so that formDestroying saves again unless a later save succeeds.
    m_saved = false;
    if (const auto restored = m_file.restore()) {
        // The dialog cannot be maximized: it keeps its size.
        if (restored->showState == 2)
            m_form->setWindowState(m_form->windowState() | Qt::WindowMinimized);
        else
            m_form->setWindowState(m_form->windowState() & ~Qt::WindowMinimized);
        if (restored->showWelcome)
            m_checkBox->setChecked(*restored->showWelcome);
    }
    m_restored = true;
}

void FormStorage::save()
{
    // Before any restore the check box and window still hold defaults; writing them would
    // overwrite the stored preference.
    if (!m_restored)
        return;
    SettingsFile::Saved values;
    const Qt::WindowStates state = m_form->windowState();
    values.showCmd = state & Qt::WindowMinimized ? 2 : state & Qt::WindowMaximized ? 3 : 1;
    // Flags is 2 only when the state is both minimized and maximized, otherwise 0.
    values.flags = (state & Qt::WindowMinimized) && (state & Qt::WindowMaximized) ? 2 : 0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        values.screenSize = screen->size();
        values.pixelsPerInch = qRound(screen->logicalDotsPerInch());
    }
    values.normalRect = m_form->frameGeometry();
    values.visible = m_destroying;
    values.showWelcome = m_checkBox->isChecked();
    m_file.save(values);
    // Set only after save returns; a thrown Failure leaves it false, so formDestroying tries
    // again.
    m_saved = true;
}

void FormStorage::formDestroying()
{
    m_destroying = true;
    if (!m_saved)
        save();
}
