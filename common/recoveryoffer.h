#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class RecoveryStore;

/// What a program tells offerRecovery() about its copies.
struct RecoveryOffer {
    /// Whether the bytes are a copy of this program's that can be read.
    std::function<bool(const QByteArray& bytes)> isCopy;
    /// The question for a copy written at the given time.
    std::function<QString(const QDateTime& written)> question;
    /// Puts the copy's work back; may throw Failure.
    std::function<void(const QByteArray& bytes)> recover;
};

/// At start, before the window: when \a store's folder holds a copy of an
/// instance that is no longer running, asks once (Dialogs::askRecover) whether
/// to recover the newest one. Recover puts it back and makes it this
/// instance's copy; Discard deletes it; closing the box leaves it for the next
/// start. True when work was recovered.
bool offerRecovery(RecoveryStore& store, const RecoveryOffer& offer);
