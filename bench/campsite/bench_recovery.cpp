// The recovery copy of the 10,000-object campsite: what it costs the window's
// thread (copying the objects, and later letting the copies go) and what the
// store's worker does off that thread (the file bytes, the atomic write).
#include "bench/benchmain.h"
#include "bench/campsite/campsitefixture.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsiterecovery.h"
#include "campsite/core/campsitestream.h"
#include "campsite/layouttransfer.h"

#include <QTemporaryDir>

namespace {

// The large campsite as unsaved work of a document.
struct LargeCampsite {
    QTemporaryDir folder;
    CampsiteDocument document;
    CampsiteRecovery recovery{document, folder.path()};
    LargeCampsite()
    {
        const QList<CampsiteObject> objects = BenchCampsite::objects();
        LayoutTransfer(document).recover(CampsiteStream::write(BenchCampsite::pointers(objects)),
                                         QString());
    }
};

LargeCampsite& large()
{
    static LargeCampsite* const campsite = new LargeCampsite;
    return *campsite;
}

// On the window's thread: taking the copy and, after the write, letting it go.
void BM_RecoveryOnWindowThread(benchmark::State& state)
{
    LargeCampsite& campsite = large();
    for (auto _ : state) {
        RecoveryStore::Writer writer = campsite.recovery.capture();
        benchmark::DoNotOptimize(writer);
    }
}
BENCHMARK(BM_RecoveryOnWindowThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// On the worker: the copy's bytes and its atomic write.
void BM_RecoveryOnWorker(benchmark::State& state)
{
    LargeCampsite& campsite = large();
    const RecoveryStore::Writer writer = campsite.recovery.capture();
    for (auto _ : state) {
        campsite.recovery.store().changed();
        campsite.recovery.store().flush();
    }
    state.counters["bytes"] = double(writer().size());
}
BENCHMARK(BM_RecoveryOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
