#include "roster/core/rostersettings.h"

#include "common/core/failure.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString nativeFullPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

RosterSettings::RosterSettings(SettingsFile settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_store(PatrolStore::besideSettings(m_settings.path()))
{
}

void RosterSettings::load()
{
    // A file of "FormVersion" below 0 applies nothing: the preference keeps its default.
    const std::optional<SettingsFile::Restored> restored = m_settings.restore();
    m_showWelcome = restored ? restored->showWelcome.value_or(true) : true;

    const PatrolStore::Reading reading = m_store.read();
    const PatrolStore::Contents& kept = reading.contents;
    m_fairDuties = kept.fairDuties;
    m_rememberPatrol = kept.rememberPatrol;
    m_lists = {};
    if (m_rememberPatrol) {
        m_lists[0] = kept.patrol;
        for (size_t meal = 0; meal < kept.candidates.size(); ++meal)
            m_lists[meal + 1] = kept.candidates[meal];
    }
    emit changed();

    if (reading.state != PatrolStore::State::Damaged)
        return;
    // What could not be read is kept whole, never replaced by the defaults.
    const QString unreadable = nativeFullPath(m_store.path());
    if (!m_store.moveAside()) {
        m_storeKept = true;
        //: %1 is the full path of the file that keeps the patrol
        throw Failure(
            tr("%1 can not be read. It is left as it is and not written").arg(unreadable));
    }
    //: %1 is the full path of the file that keeps the patrol, %2 where it was moved to
    throw Failure(tr("%1 can not be read. It is kept as %2")
                      .arg(unreadable, nativeFullPath(m_store.backupPath())));
}

RosterComposition::Duties RosterSettings::duties() const
{
    return m_fairDuties ? RosterComposition::Duties::Fair : RosterComposition::Duties::Random;
}

void RosterSettings::setShowWelcome(bool show)
{
    if (show == m_showWelcome)
        return;
    m_showWelcome = show;
    emit changed();
}

void RosterSettings::setFairDuties(bool fair)
{
    if (fair == m_fairDuties)
        return;
    m_fairDuties = fair;
    emit changed();
    store(Options);
}

void RosterSettings::setRememberPatrol(bool remember)
{
    if (remember == m_rememberPatrol)
        return;
    m_rememberPatrol = remember;
    emit changed();
    store(remember ? Options | ListsPart : Options);
}

void RosterSettings::setLists(const Lists& lists)
{
    if (lists == m_lists)
        return;
    m_lists = lists;
    emit changed();
    if (m_rememberPatrol)
        store(ListsPart);
}

void RosterSettings::finish()
{
    if (m_unstored)
        store(0);
}

void RosterSettings::store(int parts)
{
    // A store that cannot be written is said once, not at every name added; the
    // end of the program says it again if it still fails then.
    const bool alreadySaid = m_unstored != 0 && parts != 0;
    parts |= m_unstored;
    //: %1 is a file's name
    const QString unableToWrite =
        tr("Unable to write to %1").arg(QLatin1String(PatrolStore::kFileName));
    if (m_storeKept) {
        m_unstored = parts;
        if (alreadySaid)
            return;
        throw Failure(unableToWrite);
    }
    // The parts this program did not change stay as the store holds them now,
    // which another running program may have written since the start.
    const PatrolStore::Reading now = m_store.read();
    QString moved;
    if (now.state == PatrolStore::State::Damaged) {
        if (!m_store.moveAside()) {
            m_unstored = parts;
            if (alreadySaid)
                return;
            throw Failure(unableToWrite);
        }
        //: %1 is the full path of the file that keeps the patrol, %2 where it was moved to
        moved = tr("%1 can not be read. It is kept as %2")
                    .arg(nativeFullPath(m_store.path()), nativeFullPath(m_store.backupPath()));
    }
    if (now.state != PatrolStore::State::Read)
        parts = Options | ListsPart; // nothing there to keep: all of it is ours
    PatrolStore::Contents contents = now.contents;
    if (parts & Options) {
        contents.fairDuties = m_fairDuties;
        contents.rememberPatrol = m_rememberPatrol;
    }
    if (parts & ListsPart) {
        contents.patrol = m_lists[0];
        for (size_t meal = 0; meal < contents.candidates.size(); ++meal)
            contents.candidates[meal] = m_lists[meal + 1];
    }
    if (!contents.rememberPatrol) { // lists are kept only while the patrol is remembered
        contents.patrol.clear();
        for (QStringList& list : contents.candidates)
            list.clear();
    }
    try {
        m_store.save(contents);
    } catch (const Failure&) {
        m_unstored = parts;
        if (alreadySaid)
            return;
        throw;
    }
    m_unstored = 0;
    if (!moved.isEmpty())
        throw Failure(moved);
}
