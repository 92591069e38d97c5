// The layout area's cost follows what it shows, not what the campsite holds:
// repainting the view, hit tests and bands over the 100 MB campsites of 4
// million bare labels (all in one corner) and of about a million tiny labels
// (in rows far down the layout), a zoom step over 10,000 tents, and moving one
// object among a million with the repaint that follows it.
#include "bench/benchmain.h"
#include "bench/campsite/campsitefixture.h"
#include "campsite/Unit1.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnstage.h"
#include "tests/campsite/hostilecampsites.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

/// One window at a time: the campsites are large.
struct Site {
    std::unique_ptr<TForm1> form;
    TDsnStage* stage() const { return form->DsnStage1; }
    CampsiteDocument* document() const { return form->document(); }
};
std::unique_ptr<Site> current;
QString currentName;

Site& openedInDesignMode(const QString& name, const std::function<void(TForm1&)>& fill)
{
    if (currentName != name) {
        current.reset();
        current = std::make_unique<Site>();
        current->form = std::make_unique<TForm1>();
        current->form->show();
        fill(*current->form);
        current->form->Dsn8Register1->setDesignMode(true);
        QImage screen(current->stage()->size(), QImage::Format_RGB32);
        current->stage()->render(&screen); // builds the index
        currentName = name;
    }
    return *current;
}

void openFile(TForm1& form, QByteArray (*make)(qsizetype), const char* fileName)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QLatin1String(fileName));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(make(100 * 1024 * 1024)) <= 0)
            qFatal("cannot write %s", qPrintable(name));
    }
    form.openCampsite(name);
}

Site& bareLabels()
{
    return openedInDesignMode("bare", [](TForm1& form) {
        openFile(form, HostileCampsites::bareLabels, "bare-labels.gnd");
    });
}

Site& tinyLabels()
{
    return openedInDesignMode("tiny", [](TForm1& form) {
        openFile(form, HostileCampsites::tinyLabels, "tiny-labels.gnd");
        // Half way down the rows, where every part of the view is covered.
        form.DsnStage1->scrollByView(QPointF(0, form.document()->objects().size() / 80 * 16));
    });
}

/// \a count tents of 24 x 24 in rows, 32 pixels apart.
Site& tents(int count)
{
    return openedInDesignMode(QStringLiteral("tents %1").arg(count), [count](TForm1& form) {
        const CampsiteObject* tent = form.findTemplate(QStringLiteral("Dpst_TImage"));
        CampsiteLayout layout = form.document()->emptyLayout();
        for (int i = 0; i < count; ++i) {
            auto object = std::make_unique<CampsiteObject>(*tent);
            object->setName(ObjectName());
            object->geometry = QRect(32 * (i % 1000), 32 * (i / 1000), 24, 24);
            layout.addReadIn(std::move(object));
        }
        form.document()->replace(std::move(layout), {});
    });
}

/// The 10,000 objects of the large campsite file, all within the layout area.
Site& tenThousandTents()
{
    return openedInDesignMode("10,000", [](TForm1& form) {
        CampsiteLayout layout = form.document()->emptyLayout();
        for (const CampsiteObject& object : BenchCampsite::objects())
            layout.addReadIn(std::make_unique<CampsiteObject>(object));
        form.document()->replace(std::move(layout), {});
    });
}

void repaintView(benchmark::State& state, Site& site)
{
    QImage screen(site.stage()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        site.stage()->render(&screen);
    state.counters["objects"] = double(site.document()->objects().size());
}

void BM_RepaintViewBareLabels(benchmark::State& state)
{
    repaintView(state, bareLabels());
}
BENCHMARK(BM_RepaintViewBareLabels)->Unit(benchmark::kMillisecond);

void BM_HitTestBareLabels(benchmark::State& state)
{
    Site& site = bareLabels();
    for (auto _ : state)
        benchmark::DoNotOptimize(site.document()->layout().objectAt({5, 5}));
}
BENCHMARK(BM_HitTestBareLabels)->Unit(benchmark::kMicrosecond);

// What the band finds over the whole view: all 4 million (the selection of
// them is as large as they are many).
void BM_BandQueryBareLabels(benchmark::State& state)
{
    Site& site = bareLabels();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            site.document()->layout().objectsOverlapping(site.stage()->visibleArea()));
}
BENCHMARK(BM_BandQueryBareLabels)->Unit(benchmark::kMillisecond);

void BM_RepaintViewTinyLabels(benchmark::State& state)
{
    repaintView(state, tinyLabels());
}
BENCHMARK(BM_RepaintViewTinyLabels)->Unit(benchmark::kMillisecond);

void BM_HitTestTinyLabels(benchmark::State& state)
{
    Site& site = tinyLabels();
    const QPoint middle = site.stage()->toLayout(QPointF(site.stage()->viewport().center()));
    for (auto _ : state)
        benchmark::DoNotOptimize(site.document()->layout().objectAt(middle));
}
BENCHMARK(BM_HitTestTinyLabels)->Unit(benchmark::kMicrosecond);

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A band with Ctrl from corner to corner of the view, selecting what it shows, with the repaint.
void BM_BandOverViewTinyLabels(benchmark::State& state)
{
    Site& site = tinyLabels();
    QImage screen(site.stage()->size(), QImage::Format_RGB32);
    const QRect view = site.stage()->viewport();
    for (auto _ : state) {
        sendMouse(site.stage(), QEvent::MouseButtonPress, view.bottomRight(), Qt::ControlModifier);
        sendMouse(site.stage(), QEvent::MouseMove, view.topLeft(), Qt::ControlModifier);
        sendMouse(site.stage(), QEvent::MouseButtonRelease, view.topLeft(), Qt::ControlModifier);
        site.stage()->render(&screen);
        state.PauseTiming();
        state.counters["selected"] = double(site.document()->selectedObjects().size());
        site.document()->clearSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BandOverViewTinyLabels)->Unit(benchmark::kMillisecond);

// One zoom step (in, then out) about the view's middle, with the repaint.
void BM_ZoomStepTenThousandTents(benchmark::State& state)
{
    Site& site = tenThousandTents();
    QImage screen(site.stage()->size(), QImage::Format_RGB32);
    bool in = true;
    for (auto _ : state) {
        in ? site.stage()->zoomIn() : site.stage()->zoomOut();
        site.stage()->render(&screen);
        in = !in;
    }
}
BENCHMARK(BM_ZoomStepTenThousandTents)->Unit(benchmark::kMillisecond);

// Moving one tent among a million by a grid step; the repaint is what the
// window does next: only the tent's old and new rectangles.
void BM_MoveOneAmongMillionRepaint(benchmark::State& state)
{
    Site& site = tents(1000000);
    CampsiteObject* tent = site.document()->objects()[1000 * 5 + 5];
    QApplication::processEvents();
    int step = 8;
    for (auto _ : state) {
        site.document()->move({tent}, {step, 0});
        QApplication::processEvents();
        step = -step;
    }
}
BENCHMARK(BM_MoveOneAmongMillionRepaint)->Unit(benchmark::kMillisecond);

// For comparison: the whole view repainted over the million tents.
void BM_RepaintViewMillionTents(benchmark::State& state)
{
    repaintView(state, tents(1000000));
}
BENCHMARK(BM_RepaintViewMillionTents)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [] { current.reset(); });
}
