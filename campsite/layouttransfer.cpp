#include "campsite/layouttransfer.h"

#include "campsite/core/campsiteclipboard.h"
#include "campsite/core/campsitefile.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnstage.h"
#include "common/core/failure.h"

#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Objects read in are named by the layout area's rule for read-in objects
// against \a names, and handed to \a take.
class NamingReadTarget final : public CampsiteReadTarget {
public:
    using Take = std::function<void(std::unique_ptr<CampsiteObject>)>;

    NamingReadTarget(const NameRegistry& names, Take take) : m_names(names), m_take(std::move(take))
    {
    }

    QString nameForReadObject(const QString& storedName, CampsiteObject::Kind kind) override
    {
        if (!storedName.isEmpty() && !m_names.contains(storedName))
            return storedName;
        return m_names.firstFreeName(kind == CampsiteObject::Kind::Image ? QStringLiteral("Image")
                                                                         : QStringLiteral("Label"));
    }

    void addReadObject(CampsiteObject object) override
    {
        m_take(std::make_unique<CampsiteObject>(std::move(object)));
    }

private:
    const NameRegistry& m_names;
    Take m_take;
};

// A read that takes long shows how far it has come, and can be cancelled.
class ReadProgressDialog {
public:
    ReadProgressDialog(QWidget* parent, qsizetype total)
        : m_dialog(QStringLiteral("Reading the campsite..."), QStringLiteral("Cancel"), 0, kSteps,
                   parent),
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

    bool proceed(qsizetype bytesRead)
    {
        // A few updates a second; each lets the dialog show itself and hear Cancel.
        if (bytesRead >= m_nextLook) {
            m_nextLook = bytesRead + kLookEvery;
            if (m_clock.elapsed() >= m_nextUpdate) {
                m_nextUpdate = m_clock.elapsed() + 50;
                m_dialog.setValue(int(kSteps * bytesRead / m_total));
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
};

QList<const CampsiteObject*> constant(const QList<CampsiteObject*>& objects)
{
    return QList<const CampsiteObject*>(objects.begin(), objects.end());
}

} // namespace

void LayoutTransfer::Save(const QString& fileName)
{
    m_designer.clearSelection();
    CampsiteFile::save(fileName, constant(m_designer.objects()));
}

void LayoutTransfer::Load(const QString& fileName)
{
    // Most files are read before a dialog would be worth making.
    QElapsedTimer clock;
    clock.start();
    std::optional<ReadProgressDialog> progress;
    qsizetype nextLook = 0;
    Load(fileName, [&](qsizetype bytesRead, qsizetype bytesTotal) {
        if (!progress) {
            if (bytesRead < nextLook)
                return true;
            nextLook = bytesRead + ReadProgressDialog::kLookEvery;
            if (clock.elapsed() < 250)
                return true;
            progress.emplace(m_stage.window(), bytesTotal);
        }
        return progress->proceed(bytesRead);
    });
}

void LayoutTransfer::Load(const QString& fileName, const Progress& progress)
{
    const bool wasDesigning = m_designer.isDesignMode();
    m_designer.setDesignMode(false);
    QByteArray contents = CampsiteFile::readContents(fileName);
    // The whole file is read before the layout area is cleared, so that a
    // cancelled read leaves it as it was. Objects are named as they will be
    // once the area's own objects are gone.
    NameRegistry names = m_stage.campsiteLayout().names();
    for (const auto& object : m_stage.campsiteLayout().objects())
        names.remove(object->name);
    std::vector<std::unique_ptr<CampsiteObject>> read;
    NamingReadTarget target(names, [&](std::unique_ptr<CampsiteObject> object) {
        names.add(object->name);
        read.push_back(std::move(object));
    });
    std::exception_ptr failure;
    try {
        CampsiteFile::readObjects(fileName, contents, target, [&](qsizetype bytesRead) {
            return progress(bytesRead, contents.size());
        });
    } catch (const CampsiteStream::ReadCancelled&) {
        m_designer.setDesignMode(wasDesigning);
        return;
    } catch (const Failure&) {
        failure = std::current_exception(); // the objects read before the break stay
    }
    // What only the reading needed goes before the area files the objects' names.
    contents = QByteArray();
    names = NameRegistry();
    m_designer.destroyAllObjects();
    for (auto& object : read)
        m_designer.addReadInObject(std::move(object));
    if (failure)
        std::rethrow_exception(failure);
    if (wasDesigning)
        m_designer.setDesignMode(true);
}

void LayoutTransfer::Copy()
{
    if (m_designer.selectedObjects().isEmpty())
        return;
    CampsiteClipboard::copy(constant(m_designer.selectedObjects()));
}

void LayoutTransfer::Cut()
{
    if (m_designer.selectedObjects().isEmpty())
        return;
    Copy();
    m_designer.deleteSelection();
}

void LayoutTransfer::Paste()
{
    if (!m_designer.isDesignMode() || !CampsiteClipboard::hasObjects() ||
        !m_designer.selectedObjects().isEmpty())
        return;
    m_designer.clearSelection();
    QList<CampsiteObject*> added;
    NamingReadTarget target(m_stage.campsiteLayout().names(),
                            [&](std::unique_ptr<CampsiteObject> object) {
                                added.append(m_designer.addReadInObject(std::move(object)));
                            });
    // Each object joins the selection as it is read; the inspector hears of
    // them together, also when a failure stops the paste.
    const auto selectPasted = [&] {
        m_designer.addToSelection(added);
        m_designer.refresh();
    };
    try {
        CampsiteClipboard::paste(target, m_stage.size());
    } catch (...) {
        selectPasted();
        throw;
    }
    selectPasted();
}
