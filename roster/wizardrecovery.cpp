/*
 * Keeps a recovery copy of the roster wizard's patrol and meal lists and of its roster text. The
 * constructor hands capture() to the store and follows each page already built, and pageBuilt
 * leads later pages into follow(); from then on every list insertion, removal or reset and every
 * edit of the roster document tells the store that something changed. The store asks capture() for
 * a writer, which is empty when nothing counts as unsaved work and otherwise encodes a snapshot
 * taken at that moment. At start, offer() passes a decode check, the question text and recover()
 * to offerRecovery; recover() rebuilds both pages, refills their controls and shows the roster
 * page.
 */
#include "roster/wizardrecovery.h"

#include "common/core/failure.h"
#include "common/recoveryoffer.h"
#include "roster/Unit2.h"
#include "roster/core/rostercomposition.h"
#include "roster/core/rosterrecovery.h"
#include "roster/core/rostersettings.h"
#include "roster/core/rtfwriter.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"

#include <QCheckBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Page index of the roster editor, used with isPageBuilt, ensurePage and setPageIndex just as
// TForm1::kListsPage is for the lists.
constexpr int kRosterPage = 4;

} // namespace

// The store is given capture() as its callback, so every copy it makes reflects the wizard's state
// at the time the store asks for it.
WizardRecovery::WizardRecovery(TForm1& form, const RosterSettings& settings, const QString& folder,
                               QObject* parent)
    : QObject(parent), m_form(form), m_settings(settings),
      m_store(folder, [this] { return capture(); })
{
    // Pages built after this object exists are followed when they announce themselves.
    connect(&m_form, &TForm1::pageBuilt, this, &WizardRecovery::follow);
    // Whether the lists count as unsaved work follows "Remember the Patrol".
    connect(&settings, &RosterSettings::changed, this, [this] { m_store.changed(); });
    // Pages built before this object existed will not emit pageBuilt again, so they are followed
    // here.
    for (int page = 0; page < TForm1::kPageCount; ++page)
        if (m_form.isPageBuilt(page))
            follow(page);
}

// Connects the change signals of the controls on the given page; any other page connects nothing.
void WizardRecovery::follow(int page)
{
    const auto changed = [this] { m_store.changed(); };
    if (page == TForm1::kListsPage) {
        // The four list boxes are cast to QListWidget so that they fit into one initializer list.
        for (QListWidget* list : {static_cast<QListWidget*>(m_form.ListBox1),
                                  static_cast<QListWidget*>(m_form.ListBox2),
                                  static_cast<QListWidget*>(m_form.ListBox3),
                                  static_cast<QListWidget*>(m_form.ListBox4)}) {
            // Inserted, removed and reset rows count as changes, so filling, emptying and clearing
            // a list all lead to a new copy.
            connect(list->model(), &QAbstractItemModel::rowsInserted, this, changed);
            connect(list->model(), &QAbstractItemModel::rowsRemoved, this, changed);
            connect(list->model(), &QAbstractItemModel::modelReset, this, changed);
        }
    } else if (page == kRosterPage) {
        // Every edit of the roster text, including formatting, counts as a change.
        connect(m_form.JvxRichEdit1->document(), &QTextDocument::contentsChanged, this, changed);
    }
}

RecoveryStore::Writer WizardRecovery::capture() const
{
    // The lists are copied into content even when they alone will not justify a copy, so that any
    // copy made for the roster text carries them too.
    RosterRecovery::Content content;
    bool any = false;
    if (m_form.isPageBuilt(TForm1::kListsPage)) {
        content.patrol = m_form.ListBox1->entries();
        any = !content.patrol.isEmpty();
        for (int meal = 0; meal < RosterComposition::kMeals; ++meal) {
            content.candidates[size_t(meal)] = m_form.candidateList(meal)->entries();
            any = any || !content.candidates[size_t(meal)].isEmpty();
        }
        // Lists that "Remember the Patrol" keeps are no work of this run alone.
        if (m_settings.rememberPatrol())
            any = false;
    }
    // Roster text always makes a copy, whatever "Remember the Patrol" says, and the lists captured
    // above travel with it.
    if (m_form.isPageBuilt(kRosterPage) && !m_form.JvxRichEdit1->document()->isEmpty()) {
        const QTextDocument& document = *m_form.JvxRichEdit1->document();
        content.richText = document.toHtml();
        // Each block's character format is stored in document order; recover() applies them back
        // only when the block count matches.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            content.blockFormats.append(RosterRecovery::describeBlockFormat(block.charFormat()));
        content.rtf = RtfWriter::toRtf(document);
        any = true;
    }
    // An empty writer tells the store there is nothing to keep.
    if (!any)
        return {};
    // The closure owns the snapshot, so encoding it later is unaffected by edits made after
    // capture.
    return [content = std::move(content)] { return RosterRecovery::encode(content); };
}

bool WizardRecovery::offer()
{
    // The first callback only checks that the bytes decode; whether anything is put back depends
    // on offerRecovery, whose result is returned.
    return offerRecovery(
        m_store, {[](const QByteArray& bytes) { return RosterRecovery::decode(bytes).has_value(); },
                  &RosterRecovery::question, [this](const QByteArray& bytes) { recover(bytes); }});
}

void WizardRecovery::recover(const QByteArray& bytes)
{
    const std::optional<RosterRecovery::Content> content = RosterRecovery::decode(bytes);
    // Bytes that do not decode end the recovery with a Failure instead of a half-filled wizard.
    if (!content)
        throw Failure(tr("The recovery copy can not be read"));
    // Both pages are built first so that their list boxes and editor exist before they are filled.
    m_form.ensurePage(TForm1::kListsPage);
    m_form.ensurePage(kRosterPage);
    // Each list is cleared before refilling, so recovered entries replace the current ones instead
    // of being added to them.
    m_form.ListBox1->clear();
    for (const QString& name : content->patrol)
        m_form.ListBox1->append(name);
    for (int meal = 0; meal < RosterComposition::kMeals; ++meal) {
        m_form.candidateList(meal)->clear();
        for (const QString& name : content->candidates[size_t(meal)])
            m_form.candidateList(meal)->append(name);
    }
    // Put back as the starting point of the user's edits, with nothing to undo.
    QTextDocument* document = m_form.JvxRichEdit1->document();
    // A copy without roster text leaves the editor and the current page as they are.
    if (!content->richText.isEmpty()) {
        document->setHtml(content->richText);
        // setHtml may split or merge blocks; when the count differs, the stored formats can no
        // longer be matched to blocks, so the HTML's own formats are kept.
        if (document->blockCount() == content->blockFormats.size()) {
            int index = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                QTextCursor(block).setBlockCharFormat(
                    RosterRecovery::blockFormat(content->blockFormats[index++]));
        }
        document->clearUndoRedoStacks();
        // Shows the recovered roster at once.
        m_form.Notebook1->setPageIndex(kRosterPage);
    }
}
