// The designer with 5,000 objects on the layout area: hit testing, a band
// selecting all, moving all by one grid step with the repaint, placing one more,
// undoing and redoing a move of all with the repaint, and the memory that a
// thousand steps of history take.
#include "bench/benchmain.h"
#include "campsite/Unit1.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsnstage.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <QImage>
#include <QMouseEvent>
#include <QUndoStack>

#include <malloc.h>
#include <memory>

namespace {

constexpr int kObjects = 5000;

// Press and release carry the left button as their own button, a move carries none; the left
// button counts as held for press and move, and nothing is held after the release.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A single move event jumps straight to the end point, so every drag reaches the designer as one
// step rather than a path.
void drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    sendMouse(widget, QEvent::MouseButtonPress, from, modifiers);
    sendMouse(widget, QEvent::MouseMove, to, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, to, modifiers);
}

/// The window in design mode with 5,000 tents, hills and labels, overlapping
/// in rows across the layout area.
struct Campsite {
    TForm1 form;
    // Initialized in declaration order, so these read from the form, which is already built; the
    // screen image takes the stage's size at construction.
    TDsnStage* stage = form.DsnStage1;
    TDsn8Register* designer = form.Dsn8Register1;
    CampsiteDocument* document = form.document();
    QImage screen{stage->size(), QImage::Format_RGB32};

    Campsite()
    {
        const char* kinds[] = {"Dpst_TImage", "Dpst_TImageXXXX", "Dpst_TLabel", "Dpst_TImageXXX"};
        CampsiteLayout layout = document->emptyLayout();
        for (int i = 0; i < kObjects; ++i) {
            auto object =
                std::make_unique<CampsiteObject>(*form.findTemplate(QLatin1String(kinds[i % 4])));
            object->setName(ObjectName());
            // Here (i / 71) * 6 % 440 groups as ((i / 71) * 6) % 440. For i = 71, the object lands
            // at (8 + 497, 8 + 6) = (505, 14). With an x step of 7 and a size of 24, neighbours
            // overlap.
            object->geometry.moveTo(8 + (i * 7) % 500, 8 + (i / 71) * 6 % 440);
            object->geometry.setSize(QSize(24, 24));
            object->autoSize = false;
            layout.addReadIn(std::move(object));
        }
        // The whole layout is handed over in one call, and only after that is design mode switched
        // on.
        document->replace(std::move(layout), {});
        designer->setDesignMode(true);
    }
    void repaint() { stage->render(&screen); }
};

// Built on first use and shared by every benchmark, so a selection or undo history left by one
// benchmark carries into the next.
std::unique_ptr<Campsite> sharedCampsite;

Campsite& campsite()
{
    if (!sharedCampsite)
        sharedCampsite = std::make_unique<Campsite>();
    return *sharedCampsite;
}

void BM_HitTestBottomObject(benchmark::State& state)
{
    Campsite& site = campsite();
    // The first object lies under all later ones at its corner: the search runs through all.
    const QPoint point = site.form.document()->objects().first()->geometry.topLeft();
    for (auto _ : state)
        benchmark::DoNotOptimize(site.form.document()->layout().objectAt(point));
}
BENCHMARK(BM_HitTestBottomObject)->Unit(benchmark::kMicrosecond);

void BM_HitTestEmptyPlace(benchmark::State& state)
{
    Campsite& site = campsite();
    for (auto _ : state)
        benchmark::DoNotOptimize(site.form.document()->layout().objectAt({535, 461}));
}
BENCHMARK(BM_HitTestEmptyPlace)->Unit(benchmark::kMicrosecond);

void BM_BandSelectingAll(benchmark::State& state)
{
    Campsite& site = campsite();
    const QPoint corner(site.stage->width() - 1, site.stage->height() - 1);
    for (auto _ : state) {
        // The drag runs from the bottom-right pixel to (0, 0) with Control held, so the band spans
        // the whole area.
        drag(site.stage, corner, {0, 0}, Qt::ControlModifier);
        site.repaint();
    }
    // Checked once after the loop.
    if (site.form.document()->selectedObjects().size() != kObjects)
        state.SkipWithError("the band did not select all objects");
}
BENCHMARK(BM_BandSelectingAll)->Unit(benchmark::kMillisecond);

void BM_MovingAllOneStepWithRepaint(benchmark::State& state)
{
    Campsite& site = campsite();
    // Selects all objects before the timed loop, so each drag below moves the whole selection.
    drag(site.stage, {site.stage->width() - 1, site.stage->height() - 1}, {0, 0},
         Qt::ControlModifier);
    CampsiteObject* first = site.form.document()->objects().first();
    int step = 8;
    for (auto _ : state) {
        // The press point is recomputed from the first object's moved corner, one pixel inside it.
        // The step flips between +8 and -8, so every two iterations bring the objects back where
        // they started.
        const QPoint from = first->geometry.topLeft() + QPoint(1, 1);
        drag(site.stage, from, from + QPoint(step, 0));
        site.repaint();
        step = -step;
    }
    if (site.form.document()->selectedObjects().size() != kObjects)
        state.SkipWithError("the move lost the selection");
}
BENCHMARK(BM_MovingAllOneStepWithRepaint)->Unit(benchmark::kMillisecond);

void BM_PlacingOneMore(benchmark::State& state)
{
    Campsite& site = campsite();
    site.document->clearSelection(); // the handles of a selection would take the press
    for (auto _ : state) {
        site.form.DsnButton1->pressed();
        drag(site.stage, {200, 200}, {240, 240});
        // The undo runs outside the timing. The count check after the loop shows that each undo
        // removed the placed object.
        state.PauseTiming();
        site.document->undoStack()->undo();
        state.ResumeTiming();
    }
    if (site.form.document()->objects().size() != kObjects)
        state.SkipWithError("placing went wrong");
}
BENCHMARK(BM_PlacingOneMore)->Unit(benchmark::kMicrosecond);

// Undo (or redo) of a move of all 5,000 objects, with the repaint of the layout area.
void undoOrRedoMovingAll(benchmark::State& state, bool undo)
{
    Campsite& site = campsite();
    site.document->selectAll();
    // One move of every selected object makes one undo step; the undo text check after the loop
    // confirms this.
    site.document->move(site.document->selectedObjects(), {8, 0});
    QUndoStack* stack = site.document->undoStack();
    for (auto _ : state) {
        // Each iteration ends with the stack back at the moved state. For redo, the untimed undo
        // comes first; for undo, the untimed redo comes after the repaint.
        if (!undo) {
            state.PauseTiming();
            stack->undo();
            state.ResumeTiming();
            stack->redo();
        } else {
            stack->undo();
        }
        site.repaint();
        if (undo) {
            state.PauseTiming();
            stack->redo();
            state.ResumeTiming();
        }
    }
    if (stack->undoText() != QStringLiteral("Move 5000 objects"))
        state.SkipWithError("the move was not one step");
}
void BM_UndoMovingAllWithRepaint(benchmark::State& state)
{
    undoOrRedoMovingAll(state, true);
}
void BM_RedoMovingAllWithRepaint(benchmark::State& state)
{
    undoOrRedoMovingAll(state, false);
}
BENCHMARK(BM_UndoMovingAllWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoMovingAllWithRepaint)->Unit(benchmark::kMillisecond);

// The heap that 1,000 undo steps of moving one object take (counter "bytes").
void BM_ThousandSingleMovesMemory(benchmark::State& state)
{
    Campsite& site = campsite();
    QUndoStack* stack = site.document->undoStack();
    CampsiteObject* object = site.document->objects().first();
    for (auto _ : state) {
        // The history is cleared so that each iteration measures 1,000 new steps. In glibc,
        // uordblks is the number of bytes in allocated heap chunks.
        stack->clear();
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 1000; ++i)
            site.document->move({object}, {i % 2 ? -1 : 1, 0});
        const size_t after = mallinfo2().uordblks;
        state.counters["bytes"] = double(after - before);
    }
    // A count of 1,000 shows the moves were kept as separate steps rather than merged.
    if (stack->count() != 1000)
        state.SkipWithError("the moves were not 1,000 steps");
}
BENCHMARK(BM_ThousandSingleMovesMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The callback releases the shared campsite.
    return runBenchmarks(argc, argv, [] { sharedCampsite.reset(); });
}
