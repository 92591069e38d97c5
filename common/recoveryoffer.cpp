/*
 * Runs the start-up recovery question. It takes the store's orphan copy, checks it with the
 * offer's isCopy, and asks through Dialogs. It then adopts, discards or releases the orphan, so
 * each path that took one hands it back.
 */
#include "common/recoveryoffer.h"

#include "common/core/recoverystore.h"
#include "common/dialogs.h"
#include "common/errorreport.h"

bool offerRecovery(RecoveryStore& store, const RecoveryOffer& offer)
{
    const std::optional<RecoveryStore::Orphan> orphan = store.takeOrphan();
    if (!orphan)
        return false;
    if (!offer.isCopy(orphan->bytes)) {
        store.releaseOrphan(); // another version's, or damaged: left as it is
        return false;
    }
    switch (Dialogs::instance().askRecover(nullptr, applicationTitle(),
                                           offer.question(orphan->written))) {
    case Dialogs::Recovery::Recover: {
        bool recovered = false;
        // A Failure thrown by recover is reported by runHandler and leaves recovered false, so the
        // orphan is released, not adopted.
        runHandler([&] {
            offer.recover(orphan->bytes);
            recovered = true;
        });
        if (recovered)
            store.adoptOrphan();
        else
            store.releaseOrphan();
        return recovered;
    }
    case Dialogs::Recovery::Discard:
        store.discardOrphan();
        return false;
    case Dialogs::Recovery::Later:
        break;
    }
    store.releaseOrphan();
    return false;
}
