// Campsite files of 10,000 objects (about 70 MB): parsing, reading into
// objects, writing and saving; opening one in the window and painting the
// layout area, and saving the window's layout. Peak memory is measured in a
// fresh process of this program ("--read-file FILE", "--open-file FILE"), for
// that file, for a hostile one of 10 MB made of distinct pictures of
// 540 x 540 pixels in 5.4 KB each, and for two of 100 MB made of some
// 1.4 million tiny labels and some 4 million bare ones. It also writes the
// hostile files that bench/campsite/openwindow.sh opens in the real window.
#include "bench/campsite/campsitefixture.h"
#include "campsite/Unit1.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitefile.h"
#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamreader.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "campsite/layouttransfer.h"
#include "common/errorreport.h"
#include "tests/campsite/hostilecampsites.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <QProcess>

#include <cstdio>
#include <functional>

namespace {

class Collector final : public CampsiteReadTarget {
public:
    QList<CampsiteObject> objects;
    ObjectName nameForReadObject(const ObjectName& storedName, CampsiteObject::Kind) override
    {
        return storedName;
    }
    void addReadObject(CampsiteObject object) override { objects.append(std::move(object)); }
};

const QByteArray& largeStream()
{
    static const QByteArray stream = [] {
        const QList<CampsiteObject> objects = BenchCampsite::objects();
        return CampsiteStream::write(BenchCampsite::pointers(objects));
    }();
    return stream;
}

// Walks the stream without creating anything: the object stream parser alone.
void BM_ParseStream(benchmark::State& state)
{
    const QByteArray& stream = largeStream();
    for (auto _ : state) {
        ObjectStreamReader reader(stream);
        int entries = 0;
        while (!reader.atEndOfList()) {
            reader.readSignature();
            reader.readPrefix();
            benchmark::DoNotOptimize(reader.readShortString());
            benchmark::DoNotOptimize(reader.readShortString());
            reader.skipObjectRecordBody();
            ++entries;
        }
        reader.readEndOfList();
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.counters["file_MB"] = double(stream.size()) / 1e6;
}
BENCHMARK(BM_ParseStream)->Unit(benchmark::kMillisecond);

// The stream read into campsite objects, pictures shared.
void BM_ReadObjects(benchmark::State& state)
{
    const QByteArray& stream = largeStream();
    for (auto _ : state) {
        Collector collector;
        CampsiteStream::read(stream, collector, CampsiteStream::Mode::File);
        benchmark::DoNotOptimize(collector.objects.size());
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_ReadObjects)->Unit(benchmark::kMillisecond);

void BM_WriteStream(benchmark::State& state)
{
    const QList<CampsiteObject> objects = BenchCampsite::objects();
    const QList<const CampsiteObject*> pointers = BenchCampsite::pointers(objects);
    for (auto _ : state)
        benchmark::DoNotOptimize(CampsiteStream::write(pointers));
    state.SetBytesProcessed(state.iterations() * largeStream().size());
}
BENCHMARK(BM_WriteStream)->Unit(benchmark::kMillisecond);

// Saving to a file: the stream and the atomic save.
void BM_SaveFile(benchmark::State& state)
{
    const QList<CampsiteObject> objects = BenchCampsite::objects();
    const QList<const CampsiteObject*> pointers = BenchCampsite::pointers(objects);
    QTemporaryDir folder;
    const QString fileName = folder.filePath("large.gnd");
    for (auto _ : state)
        CampsiteFile::save(fileName, pointers);
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The large campsite saved to a file of its own, once.
const QString& largeFile()
{
    static QTemporaryDir folder;
    static const QString fileName = [] {
        const QString name = folder.filePath("large.gnd");
        const QList<CampsiteObject> objects = BenchCampsite::objects();
        CampsiteFile::save(name, BenchCampsite::pointers(objects));
        return name;
    }();
    return fileName;
}

// The hostile campsites: 10 MB of pictures, 100 MB of tiny labels, 100 MB of
// bare labels, each with the option that writes it for the real window's
// measure (bench/campsite/openwindow.sh).
struct HostileFile {
    const char* writeOption;
    const char* fileName;
    QByteArray (*make)(qsizetype fileBytes);
    qsizetype fileBytes;

    bool writeTo(const QString& name) const
    {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(make(fileBytes)) > 0;
    }
    // Saved to a file of its own, once per process.
    QString saved() const
    {
        static QTemporaryDir folder;
        const QString name = folder.filePath(QLatin1String(fileName));
        if (!writeTo(name))
            qFatal("cannot write %s", qPrintable(name));
        return name;
    }
};
const HostileFile kManyPictures{"--write-many-pictures", "many-pictures.gnd",
                                HostileCampsites::manyPictures, 10 * 1024 * 1024};
const HostileFile kTinyLabels{"--write-tiny-labels", "tiny-labels.gnd",
                              HostileCampsites::tinyLabels, 100 * 1024 * 1024};
const HostileFile kBareLabels{"--write-bare-labels", "bare-labels.gnd",
                              HostileCampsites::bareLabels, 100 * 1024 * 1024};
// For the real window's measure alone: long captions and hints, names that
// are not of the naming rule's form.
const HostileFile kCaption5MB{"--write-caption-5mb", "caption-5mb.gnd",
                              HostileCampsites::longCaption, 5 * 1024 * 1024};
const HostileFile kCaption50MB{"--write-caption-50mb", "caption-50mb.gnd",
                               HostileCampsites::longCaption, 50 * 1024 * 1024};
const HostileFile kLongCaptions{
    "--write-long-captions", "long-captions.gnd",
    [](qsizetype length) { return HostileCampsites::longCaptions(2500, length); }, 4096};
const HostileFile kLongHint{"--write-long-hint", "long-hint.gnd", HostileCampsites::longHint,
                            20 * 1024 * 1024};
const HostileFile kOtherNames{"--write-other-names", "other-names.gnd",
                              HostileCampsites::bareLabelsOtherNames, 100 * 1024 * 1024};
// One image whose picture block of 1.5 GB is a hole in the file.
constexpr quint32 kHugePictureBytes = 1536u * 1024 * 1024;

const QString& manyPicturesFile()
{
    static const QString fileName = kManyPictures.saved();
    return fileName;
}

const QString& tinyLabelsFile()
{
    static const QString fileName = kTinyLabels.saved();
    return fileName;
}

const QString& bareLabelsFile()
{
    static const QString fileName = kBareLabels.saved();
    return fileName;
}

// Runs this program with \a option and \a fileName in a fresh process: its
// time, and the peak memory it reports, as counters.
void measureInFreshProcess(benchmark::State& state, const char* option,
                           const QString& fileName = largeFile())
{
    double peakMB = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QLatin1String(option), fileName});
        if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            state.SkipWithError("the measured process failed");
            return;
        }
        peakMB = std::max(peakMB, process.readAllStandardOutput().trimmed().toDouble() / 1024.0);
    }
    const double fileMB = double(QFileInfo(fileName).size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = fileMB;
    state.counters["peak_MB"] = peakMB;
    state.counters["peak_per_file_size"] = peakMB / fileMB;
}

// The measured process's peak resident memory in kB (VmHWM), printed for the benchmark.
int reportPeakMemory(int result)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            std::printf("%s\n", line.mid(6).trimmed().split(' ').front().constData());
    }
    return result;
}

// Reading the file into objects, without a window (whole process).
void BM_ReadFilePeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--read-file");
}
BENCHMARK(BM_ReadFilePeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The window started, the file opened into its layout area and painted (whole process).
void BM_OpenAndPaintPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--open-file");
}
BENCHMARK(BM_OpenAndPaintPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same for the hostile file of many pictures.
void BM_ReadManyPicturesPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--read-file", manyPicturesFile());
}
BENCHMARK(BM_ReadManyPicturesPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_OpenManyPicturesPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--open-file", manyPicturesFile());
}
BENCHMARK(BM_OpenManyPicturesPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The same for the hostile file of tiny labels: one run each, as one takes seconds.
void BM_ReadTinyLabelsPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--read-file", tinyLabelsFile());
}
BENCHMARK(BM_ReadTinyLabelsPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_OpenTinyLabelsPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--open-file", tinyLabelsFile());
}
BENCHMARK(BM_OpenTinyLabelsPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same for the hostile file of bare labels, the most objects 100 MB can hold.
void BM_ReadBareLabelsPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--read-file", bareLabelsFile());
}
BENCHMARK(BM_ReadBareLabelsPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_OpenBareLabelsPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--open-file", bareLabelsFile());
}
BENCHMARK(BM_OpenBareLabelsPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The window alone, started and painted empty: what the two above include besides the file.
void BM_EmptyWindowPeakMemory(benchmark::State& state)
{
    measureInFreshProcess(state, "--empty-window");
}
BENCHMARK(BM_EmptyWindowPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

TForm1& window()
{
    static TForm1* form = [] {
        auto* form = new TForm1;
        form->show();
        return form;
    }();
    return *form;
}

// Opening the file in the window (replacing the 10,000 objects of the last
// open) and painting the layout area.
void BM_OpenAndPaint(benchmark::State& state)
{
    TForm1& form = window();
    QImage screen(form.DsnStage1->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form.openCampsite(largeFile());
        form.DsnStage1->render(&screen);
    }
    if (form.document()->objects().size() != 10000)
        state.SkipWithError("not all objects were opened");
}
BENCHMARK(BM_OpenAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Save" of the window's 10,000 objects.
void BM_SaveLayout(benchmark::State& state)
{
    TForm1& form = window();
    form.openCampsite(largeFile());
    QTemporaryDir folder;
    const QString fileName = folder.filePath("saved.gnd");
    for (auto _ : state)
        LayoutTransfer(*form.document()).save(fileName);
}
BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process that BM_ReadFilePeakMemory measures.
int readFile(const char* fileName)
{
    const QString name = QString::fromLocal8Bit(fileName);
    Collector collector;
    CampsiteFile::read(name, collector);
    return collector.objects.isEmpty() ? 1 : 0;
}

// The processes that BM_OpenAndPaintPeakMemory and BM_EmptyWindowPeakMemory measure.
int openAndPaint(const char* fileName)
{
    TForm1 form;
    form.show();
    if (fileName)
        form.openCampsite(QString::fromLocal8Bit(fileName));
    QImage screen(form.DsnStage1->size(), QImage::Format_RGB32);
    form.DsnStage1->render(&screen);
    return form.document()->layout().isEmpty() == !fileName ? 0 : 1;
}

// The process that openwindow.sh measures the window's longest wait in: the
// window opens the file as from the command line (with the progress of a long
// read), then the pointer rests on the first object (its hint), the design
// switch is turned on, the first object selected, cut and pasted back, each
// once the one before is over. A timer on the window's thread notes the longest time between its
// ticks: how long the window did not answer. Prints it in milliseconds.
int longestWait(const char* fileName)
{
    TForm1 form;
    form.show();
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longest = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    heartbeat.start(10);
    const QPoint first(12, 12); // inside the first object, at (8, 8) of the layout area
    const auto press = [](QWidget* widget, QPoint at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &down);
        QApplication::sendEvent(widget, &up);
    };
    const auto control = [](QWidget* widget, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::ControlModifier);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(widget, &down);
        QApplication::sendEvent(widget, &up);
    };
    const QList<std::function<void()>> steps = {
        [&] { runHandler([&] { form.openCampsite(QString::fromLocal8Bit(fileName)); }); },
        [&] { form.DsnStage1->repaint(); },
        [&] {
            QHelpEvent rest(QEvent::ToolTip, first, form.DsnStage1->mapToGlobal(first));
            QApplication::sendEvent(form.DsnStage1, &rest);
        },
        [&] { form.DsnSwitch1->click(); },
        [&] { press(form.DsnStage1, first); },
        [&] { form.DsnStage1->repaint(); },
        // The selected object cut and pasted back: through the clipboard, sized anew.
        [&] { control(form.DsnStage1, Qt::Key_X); },
        [&] { form.DsnStage1->repaint(); },
        [&] { control(form.DsnStage1, Qt::Key_V); },
        [&] { form.DsnStage1->repaint(); },
    };
    qsizetype next = 0;
    bool busy = false; // a step's own event loop (the read's progress) runs timers too
    QTimer stepper;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (busy)
            return;
        if (next == steps.size()) {
            QCoreApplication::exit(0); // without closing the window, which would ask to save
            return;
        }
        busy = true;
        const qint64 before = longest;
        longest = 0;
        steps[next++]();
        // Each step's own longest wait on standard error, to tell which one waits.
        std::fprintf(stderr, "step %lld: %lld ms\n", static_cast<long long>(next),
                     static_cast<long long>(std::max(longest, clock.elapsed() - lastTick)));
        longest = std::max(before, std::max(longest, clock.elapsed() - lastTick));
        busy = false;
    });
    stepper.start(200);
    QApplication::exec();
    std::printf("%lld\n", static_cast<long long>(longest));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The files for measuring the real window (bench/campsite/openwindow.sh).
    for (const HostileFile* hostile : {&kManyPictures, &kTinyLabels, &kBareLabels, &kCaption5MB,
                                       &kCaption50MB, &kLongCaptions, &kLongHint, &kOtherNames}) {
        if (argc == 3 && std::string(argv[1]) == hostile->writeOption)
            return hostile->writeTo(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--write-huge-picture")
        return HostileCampsites::hugePicture(kHugePictureBytes)
                       .writeTo(QString::fromLocal8Bit(argv[2]))
                   ? 0
                   : 1;
    if (argc == 3 && std::string(argv[1]) == "--write-tents") {
        const QList<CampsiteObject> objects = BenchCampsite::objects();
        CampsiteFile::save(QString::fromLocal8Bit(argv[2]), BenchCampsite::pointers(objects));
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--read-file")
        return reportPeakMemory(readFile(argv[2]));
    QApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--open-file")
        return reportPeakMemory(openAndPaint(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--longest-wait")
        return longestWait(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--empty-window")
        return reportPeakMemory(openAndPaint(nullptr));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
