// "Export..." of the 10,000-object campsite (about 70 MB as a file) from the
// window, as PNG at the layout area's size and at twice it: the time of the
// whole handler (dialog answered by the test's dialogs, picture drawn,
// encoded and saved atomically), and how much the peak memory of a fresh
// process grows during its first export, against the sizes of the campsite
// file and of the PNG.
#include "bench/benchmain.h"
#include "bench/campsite/campsitefixture.h"
#include "campsite/Unit1.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitefile.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnstage.h"
#include "tests/support/scripteddialogs.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Campsite {
    QTemporaryDir folder;
    QString campsiteFile = folder.filePath(QStringLiteral("large.gnd"));
    TForm1 form;

    Campsite()
    {
        const QList<CampsiteObject> objects = BenchCampsite::objects();
        CampsiteFile::save(campsiteFile, BenchCampsite::pointers(objects));
        form.show();
        form.openCampsite(campsiteFile);
    }

    /// "Export..." to \a name in the campsite's folder; false when it reported a failure.
    bool exportAs(const QString& name)
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.push_back(folder.filePath(name));
        form.Export1->trigger();
        return dialogs.messages.isEmpty() && dialogs.saveRequests.size() == 1;
    }
    double megabytes(const QString& name) const
    {
        return double(QFileInfo(folder.filePath(name)).size()) / (1024.0 * 1024.0);
    }
};

std::unique_ptr<Campsite> sharedCampsite;

Campsite& campsite()
{
    if (!sharedCampsite)
        sharedCampsite = std::make_unique<Campsite>();
    return *sharedCampsite;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
double statusKB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').front().toDouble();
    return -1;
}

// Sets the peak resident memory back to the present one.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void exportPng(benchmark::State& state, const QString& name)
{
    Campsite& site = campsite();
    if (site.form.document()->objects().size() != 10000) {
        state.SkipWithError("the campsite was not opened");
        return;
    }
    for (auto _ : state) {
        if (!site.exportAs(name)) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.counters["gnd_MB"] = site.megabytes(QStringLiteral("large.gnd"));
    state.counters["png_MB"] = site.megabytes(name);
}

void BM_ExportPng(benchmark::State& state)
{
    exportPng(state, QStringLiteral("large.png"));
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportPngAt2x(benchmark::State& state)
{
    exportPng(state, QStringLiteral("large@2x.png"));
}
BENCHMARK(BM_ExportPngAt2x)->Unit(benchmark::kMillisecond)->UseRealTime();

// The growth of the peak resident memory during the first export in a fresh
// process of this program ("--export-growth FILE"), which opens the campsite
// and draws the window first, as a user would have it before exporting.
void BM_ExportPngPeakMemoryGrowth(benchmark::State& state)
{
    Campsite& site = campsite();
    double growthMB = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--export-growth"), site.campsiteFile});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            state.SkipWithError("the measured process failed");
            return;
        }
        growthMB =
            std::max(growthMB, process.readAllStandardOutput().trimmed().toDouble() / 1024.0);
    }
    const double gndMB = site.megabytes(QStringLiteral("large.gnd"));
    const double pngMB =
        double(QFileInfo(site.campsiteFile + QStringLiteral(".png")).size()) / (1024.0 * 1024.0);
    state.counters["growth_MB"] = growthMB;
    state.counters["gnd_MB"] = gndMB;
    state.counters["png_MB"] = pngMB;
    state.counters["growth_per_gnd"] = growthMB / gndMB;
    state.counters["growth_per_png"] = growthMB / pngMB;
}
BENCHMARK(BM_ExportPngPeakMemoryGrowth)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The process that BM_ExportPngPeakMemoryGrowth measures: prints the growth in kB.
int measureExportGrowth(const QString& campsiteFile)
{
    TForm1 form;
    form.show();
    form.openCampsite(campsiteFile);
    QImage screen(form.DsnStage1->size(), QImage::Format_RGB32);
    form.DsnStage1->render(&screen);
    ScriptedDialogs dialogs;
    dialogs.saveAnswers.push_back(campsiteFile + QStringLiteral(".png"));
    if (!resetPeakMemory())
        return 1;
    const double before = statusKB("VmRSS:");
    form.Export1->trigger();
    const double peak = statusKB("VmHWM:");
    if (!dialogs.messages.isEmpty() || before < 0 || peak < 0)
        return 1;
    std::printf("%.0f\n", peak - before);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--export-growth") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        return measureExportGrowth(QString::fromLocal8Bit(argv[2]));
    }
    return runBenchmarks(argc, argv, [] { sharedCampsite.reset(); });
}
