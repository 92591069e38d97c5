#pragma once

#include <QByteArrayView>
#include <QRect>
#include <QSize>
#include <QString>

class CampsiteDocument;
class CampsiteRecovery;

#include <functional>

/// The campsite's objects in and out: Save and Load of campsite files and
/// Copy, Cut and Paste through the clipboard. Failures are thrown (Failure)
/// for the window's error box.
class LayoutTransfer {
public:
    explicit LayoutTransfer(CampsiteDocument& document) : m_document(document) {}

    /// Empties the selection and writes the campsite's objects to \a fileName;
    /// the campsite is then saved under that name.
    void save(const QString& fileName);
    /// Replaces the campsite's objects with those of \a fileName, as a new
    /// history. The file is read whole first: one that cannot be opened or
    /// read to its end leaves the campsite as it was, history and all. A read
    /// that takes long shows its progress in a dialog whose Cancel does the same.
    void load(const QString& fileName);

    /// Told how many of the file's bytes have been read; answers whether to go on.
    using Progress = std::function<bool(qsizetype bytesRead, qsizetype bytesTotal)>;
    /// load() with \a progress in place of the progress dialog; a cancelled
    /// read leaves the campsite as it was.
    void load(const QString& fileName, const Progress& progress);

    /// Replaces the campsite's objects with those of a recovery copy's
    /// \a campsite bytes, which belonged to \a fileName (empty for none), as a
    /// new history with unsaved changes. Fails as a file that cannot be read.
    void recover(QByteArrayView campsite, const QString& fileName);

    /// Puts the selected objects, in selection order, on the clipboard; does
    /// nothing when the selection is empty.
    void copy();
    /// Copy, then the selected objects are deleted (one step).
    void cut();
    /// With an empty selection, adds the clipboard's objects at the top, each
    /// named by the rule for read-in objects, brought inside an area of
    /// \a area and selected, as one step. Data that cannot be read stops the
    /// paste; the objects pasted before it stay and are selected.
    void paste(QSize area);
    /// The same, bringing the objects inside \a area (layout coordinates):
    /// the part of the layout area that the view shows. A paste that takes
    /// long shows its progress as load() does; Cancel pastes nothing.
    void paste(const QRect& area);
    /// paste() with \a progress (told of the clipboard block's bytes) in place
    /// of the progress dialog.
    void paste(const QRect& area, const Progress& progress);

private:
    CampsiteDocument& m_document;
};

/// At start: offers the campsite of a run that ended with unsaved changes
/// (offerRecovery) and, on Recover, puts it into \a document. True when it did.
bool offerCampsiteRecovery(CampsiteRecovery& recovery, CampsiteDocument& document);
