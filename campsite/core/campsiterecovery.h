#pragma once

#include "common/core/recoverystore.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class CampsiteDocument;

/// The campsite's recovery copy (RecoveryStore): while the campsite has unsaved
/// changes, its file bytes, as a save would write them, and the file name it
/// belongs to (none for a campsite never saved). Every change of the campsite
/// is followed by a copy; a campsite without unsaved changes (opened, saved,
/// undone back to its saved state) has none.
///
/// Taking the copy on the window's thread costs a copy of the objects (each
/// shares its picture, name and caption with the document's); they are turned
/// into file bytes and written on the store's worker.
class CampsiteRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kProgram = "pitchgrid";

    /// What a copy holds.
    struct Content {
        QString fileName;
        QByteArray campsite;
    };

    /// Follows \a document, keeping its copies in \a folder.
    CampsiteRecovery(CampsiteDocument& document, const QString& folder, QObject* parent = nullptr);

    RecoveryStore& store() { return m_store; }

    /// The copy's bytes for \a content.
    static QByteArray encode(const Content& content);
    /// The content of a copy's bytes; nullopt when they are no campsite copy.
    static std::optional<Content> decode(QByteArrayView bytes);
    /// "Recover the unsaved campsite from <time>?"
    static QString question(const QDateTime& written);

    /// What the store takes on the window's thread: a writer of the copy that
    /// holds copies of the objects, or none while nothing is unsaved.
    RecoveryStore::Writer capture() const;

private:
    CampsiteDocument& m_document;
    RecoveryStore m_store;
};
