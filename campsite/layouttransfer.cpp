#include "campsite/layouttransfer.h"

#include "campsite/core/campsiteclipboard.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitefile.h"
#include "campsite/core/campsiteobject.h"
#include "campsite/core/campsiterecovery.h"
#include "campsite/core/campsitestream.h"
#include "campsite/core/labelsfittedonreading.h"
#include "common/recoveryoffer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The progress of a read (a file or the clipboard) as the window shows it.
// Most reads are over before a dialog would be worth making; until one shows,
// the window paints and its timers run, but its input waits: nothing may
// change the campsite halfway through a read. A read that takes long shows
// how far it has come in a dialog, and can be cancelled there.
class ReadingProgress {
public:
    ReadingProgress() { m_clock.start(); }

    bool operator()(qsizetype bytesRead, qsizetype bytesTotal)
    {
        // The clock is looked at after every so many bytes or calls, not after
        // every object: calls come after every object, and between the slices
        // of one long string, where the count of bytes stands still.
        if (bytesRead < m_nextLook && ++m_calls < kCallsPerLook)
            return !canceled();
        m_nextLook = bytesRead + kLookEvery;
        m_calls = 0;
        const qint64 now = m_clock.elapsed();
        if (now < m_nextAnswer)
            return !canceled();
        m_nextAnswer = now + kAnswerEvery;
        if (!m_dialog && now >= kDialogAfter)
            makeDialog();
        if (m_dialog) {
            const int value = int(std::min<qsizetype>(
                kSteps, kSteps * bytesRead / std::max<qsizetype>(bytesTotal, 1)));
            if (value != m_dialog->value()) {
                // Shows the dialog once its minimum duration is over; then lets events in.
                m_dialog->setValue(value);
            } else {
                // The same value would not be set again: the dialog is shown
                // and the window answers all the same.
                if (!m_dialog->isVisible())
                    m_dialog->show();
                QCoreApplication::processEvents();
            }
        }
        if (!m_dialog || !m_dialog->isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !canceled();
    }

private:
    static constexpr qsizetype kLookEvery = 64 * 1024;
    static constexpr int kCallsPerLook = 16;
    /// How often, in milliseconds, the window is let to answer while reading.
    static constexpr qint64 kAnswerEvery = 50;
    static constexpr qint64 kDialogAfter = 250;
    static constexpr int kSteps = 1000;

    void makeDialog()
    {
        m_dialog.emplace(QCoreApplication::translate("LayoutTransfer", "Reading the campsite..."),
                         //: The button that stops reading a campsite file.
                         QCoreApplication::translate("LayoutTransfer", "Cancel"), 0, kSteps,
                         QApplication::activeWindow());
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(250); // once the read has taken half a second
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setValue(0);
    }
    bool canceled() const { return m_dialog && m_dialog->wasCanceled(); }

    QElapsedTimer m_clock;
    std::optional<QProgressDialog> m_dialog;
    qsizetype m_nextLook = 0;
    int m_calls = 0;
    qint64 m_nextAnswer = kAnswerEvery;
};

} // namespace

void LayoutTransfer::save(const QString& fileName)
{
    m_document.clearSelection();
    CampsiteFile::save(fileName, m_document.layout().constObjects());
    m_document.markSaved(fileName);
}

void LayoutTransfer::load(const QString& fileName)
{
    ReadingProgress progress;
    load(fileName, std::ref(progress));
}

void LayoutTransfer::load(const QString& fileName, const Progress& progress)
{
    const qsizetype total = QFileInfo(fileName).size();
    // Sizing one long caption is heard too, at the count of the bytes read so far.
    qsizetype heard = 0;
    LabelsFittedOnReading target(m_document.reservedNames(), m_document.labelFont());
    target.setBetweenSlices([&] {
        if (!progress(heard, total))
            throw CampsiteStream::ReadCancelled();
    });
    try {
        CampsiteFile::read(fileName, target, [&](qsizetype bytesRead) {
            heard = bytesRead;
            return progress(bytesRead, total);
        });
    } catch (const CampsiteStream::ReadCancelled&) {
        return;
    }
    m_document.replace(target.takeLayout(), fileName);
}

void LayoutTransfer::recover(QByteArrayView campsite, const QString& fileName)
{
    // The objects come back as they were, labels not sized anew: the same bytes.
    CampsiteLayout read = m_document.emptyLayout();
    read.buildIndex();
    try {
        CampsiteStream::read(campsite, read, CampsiteStream::Mode::File);
    } catch (const ObjectStreamError&) {
        throw Failure(CampsiteFile::cannotReadMessage(fileName));
    }
    m_document.replace(std::move(read), fileName);
    m_document.markUnsaved();
}

void LayoutTransfer::copy()
{
    if (m_document.selectedObjects().isEmpty())
        return;
    const QList<CampsiteObject*>& selected = m_document.selectedObjects();
    CampsiteClipboard::copy(QList<const CampsiteObject*>(selected.begin(), selected.end()));
}

void LayoutTransfer::cut()
{
    if (m_document.selectedObjects().isEmpty())
        return;
    copy();
    m_document.remove(m_document.selectedObjects(), CampsiteDocument::Removal::Cut);
}

void LayoutTransfer::paste(QSize area)
{
    paste(QRect(QPoint(0, 0), area));
}

void LayoutTransfer::paste(const QRect& area)
{
    ReadingProgress progress;
    paste(area, std::ref(progress));
}

void LayoutTransfer::paste(const QRect& area, const Progress& progress)
{
    if (!CampsiteClipboard::hasObjects() || !m_document.selectedObjects().isEmpty())
        return;
    // Read beside the campsite, bearing its names, then added as one step,
    // also when a failure stops the paste; a cancelled paste adds nothing.
    LabelsFittedOnReading pasted(m_document.layout().emptyWithSameNames(), m_document.labelFont());
    const auto addPasted = [&] { m_document.paste(pasted.takeLayout().takeAll()); };
    qsizetype heard = 0, total = 0;
    pasted.setBetweenSlices([&] {
        if (!progress(heard, total))
            throw CampsiteStream::ReadCancelled();
    });
    try {
        CampsiteClipboard::paste(pasted, area, [&](qsizetype bytesRead, qsizetype bytesTotal) {
            heard = bytesRead;
            total = bytesTotal;
            return progress(bytesRead, bytesTotal);
        });
    } catch (const CampsiteStream::ReadCancelled&) {
        return;
    } catch (...) {
        addPasted();
        throw;
    }
    addPasted();
}

bool offerCampsiteRecovery(CampsiteRecovery& recovery, CampsiteDocument& document)
{
    return offerRecovery(
        recovery.store(),
        {[](const QByteArray& bytes) { return CampsiteRecovery::decode(bytes).has_value(); },
         &CampsiteRecovery::question,
         [&document](const QByteArray& bytes) {
             const std::optional<CampsiteRecovery::Content> content =
                 CampsiteRecovery::decode(bytes);
             LayoutTransfer(document).recover(content->campsite, content->fileName);
         }});
}
