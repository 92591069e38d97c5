/*
 * Keeps a recovery copy in step with a campsite document. The constructor hooks the document's
 * object, modified and file-name signals to one handler: while the document is modified the
 * handler tells the store a new copy is due, and otherwise it discards the copy. The store takes
 * capture() on the window's thread, which copies the objects and the file name into a writer. That
 * writer later builds the stream bytes and wraps them with encode(). decode() undoes encode() when
 * a copy is offered back at start, and question() words that offer.
 */
#include "campsite/core/campsiterecovery.h"

#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitestream.h"
#include "common/core/recoveryparts.h"

#include <QLocale>

#include <memory>
#include <vector>

namespace {

// The same kind tag is given to RecoveryParts when encoding and when decoding, so both sides agree
// on what a campsite copy is.
const QByteArray kKind = QByteArrayLiteral("Tentwise campsite recovery 1");
const QByteArray kFileName = QByteArrayLiteral("file");
const QByteArray kCampsite = QByteArrayLiteral("campsite");

} // namespace

CampsiteRecovery::CampsiteRecovery(CampsiteDocument& document, const QString& folder,
                                   QObject* parent)
    : QObject(parent), m_document(document), m_store(folder, [this] { return capture(); })
{
    // One handler serves all three signals, so a document that goes back to its saved state loses
    // its copy by the same path that renews it.
    const auto follow = [this] {
        if (m_document.isModified())
            m_store.changed();
        else
            m_store.discard();
    };
    connect(&m_document, &CampsiteDocument::objectsChanged, this, follow);
    connect(&m_document, &CampsiteDocument::modifiedChanged, this, follow);
    connect(&m_document, &CampsiteDocument::fileNameChanged, this, follow);
}

RecoveryStore::Writer CampsiteRecovery::capture() const
{
    // An empty writer stands for no copy while the document matches its file.
    if (!m_document.isModified())
        return {};
    // Copies share their parts with the document's objects; the store destroys
    // them on this thread again.
    auto objects = std::make_shared<std::vector<CampsiteObject>>();
    // The vector is reserved to the document's object count so that the copy loop does not
    // reallocate.
    objects->reserve(m_document.layout().objects().size());
    for (const auto& object : m_document.layout().objects())
        objects->push_back(*object);
    // The writer holds the shared vector and the file name by value, so it does not depend on the
    // document changing afterwards; the stream is built only when the writer runs.
    return [objects, fileName = m_document.fileName()] {
        // CampsiteStream::write takes pointers, so pointers into the copied objects are listed
        // rather than copying the objects again.
        QList<const CampsiteObject*> list;
        list.reserve(qsizetype(objects->size()));
        for (const CampsiteObject& object : *objects)
            list.append(&object);
        return encode({fileName, CampsiteStream::write(list)});
    };
}

QByteArray CampsiteRecovery::encode(const Content& content)
{
    RecoveryParts parts(kKind);
    parts.addText(kFileName, content.fileName);
    parts.add(kCampsite, content.campsite);
    return parts.encode();
}

std::optional<CampsiteRecovery::Content> CampsiteRecovery::decode(QByteArrayView bytes)
{
    const std::optional<RecoveryParts> parts = RecoveryParts::decode(bytes, kKind);
    // A copy without a campsite part is rejected; the file name part is read as text only once
    // this check passes.
    if (!parts || !parts->part(kCampsite))
        return std::nullopt;
    return Content{parts->text(kFileName), *parts->part(kCampsite)};
}

QString CampsiteRecovery::question(const QDateTime& written)
{
    //: Asked at start: %1 is the date and time the recovery copy was written.
    return tr("Recover the unsaved campsite from %1?")
        .arg(QLocale().toString(written, QLocale::ShortFormat));
}
