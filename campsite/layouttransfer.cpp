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

// Until a read's dialog shows, the window paints and its timers run, but its
// input waits: nothing may change the campsite halfway through a read.
void answerWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A read that takes long shows how far it has come, and can be cancelled.
class ReadProgressDialog {
public:
    ReadProgressDialog(QWidget* parent, qsizetype total)
        : m_dialog(QCoreApplication::translate("LayoutTransfer", "Reading the campsite..."),
                   //: The button that stops reading a campsite file.
                   QCoreApplication::translate("LayoutTransfer", "Cancel"), 0, kSteps, parent),
          m_total(std::max<qsizetype>(total, 1))
    {
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(250); // once the read has taken half a second
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.setValue(0);
        m_clock.start();
    }

    /// The clock is looked at after every so many bytes, not after every object.
    static constexpr qsizetype kLookEvery = 64 * 1024;

    /// Nor after every call: calls come after every object, and between the
    /// slices of one long string, where the count of bytes stands still.
    static constexpr int kCallsPerLook = 16;

    /// How often, in milliseconds, the window is let to answer while reading.
    static constexpr qint64 kAnswerEvery = 50;

    bool proceed(qsizetype bytesRead)
    {
        // A few updates a second; each lets the dialog show itself and hear Cancel.
        if (bytesRead >= m_nextLook || ++m_calls >= kCallsPerLook) {
            m_nextLook = bytesRead + kLookEvery;
            m_calls = 0;
            if (m_clock.elapsed() >= m_nextUpdate) {
                m_nextUpdate = m_clock.elapsed() + kAnswerEvery;
                const int value = int(kSteps * bytesRead / m_total);
                if (value != m_dialog.value()) {
                    m_dialog.setValue(value);
                } else {
                    // The same value would not be set again: the dialog is shown
                    // and the window answers all the same.
                    if (!m_dialog.isVisible())
                        m_dialog.show();
                    QCoreApplication::processEvents();
                }
                if (!m_dialog.isVisible())
                    answerWithoutInput();
            }
        }
        return !m_dialog.wasCanceled();
    }

private:
    static constexpr int kSteps = 1000;
    QProgressDialog m_dialog;
    qsizetype m_total;
    QElapsedTimer m_clock;
    qint64 m_nextUpdate = 0;
    qsizetype m_nextLook = 0;
    int m_calls = 0;
};

// The progress of a read (a file or the clipboard) as the window shows it:
// most reads are over before a dialog would be worth making.
class ReadingProgress {
public:
    ReadingProgress() { m_clock.start(); }

    bool operator()(qsizetype bytesRead, qsizetype bytesTotal)
    {
        if (!m_dialog) {
            if (bytesRead < m_nextLook && ++m_calls < ReadProgressDialog::kCallsPerLook)
                return true;
            m_nextLook = bytesRead + ReadProgressDialog::kLookEvery;
            m_calls = 0;
            if (m_clock.elapsed() < 250) {
                if (m_clock.elapsed() >= m_nextAnswer) {
                    m_nextAnswer = m_clock.elapsed() + ReadProgressDialog::kAnswerEvery;
                    answerWithoutInput();
                }
                return true;
            }
            m_dialog.emplace(QApplication::activeWindow(), bytesTotal);
        }
        return m_dialog->proceed(bytesRead);
    }

private:
    QElapsedTimer m_clock;
    std::optional<ReadProgressDialog> m_dialog;
    qsizetype m_nextLook = 0;
    int m_calls = 0;
    qint64 m_nextAnswer = ReadProgressDialog::kAnswerEvery;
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
