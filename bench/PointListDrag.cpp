// One drag step of a corner of a magic-wand polygon with about 21,000 corners: the Update that
// every mouse move runs (outline and area, label, paint-box fit, handles), with the object
// selected so that its handles are shown, as they are while a corner is dragged.
#include "document/KuVectorDraw.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "platform/DrawingScene.h"

#include "BenchPictures.h"

#include <QApplication>
#include <QGraphicsView>

#include <benchmark/benchmark.h>

namespace {

// Dragging a corner of the outline that the magic wand traces around a frayed blob of a photo
// (about 21,000 corners).
void BM_DragCornerOfTracedOutline(benchmark::State &state)
{
    static const QImage picture = BenchPictures::BlobPicture(true);
    DrawingScene scene;
    scene.setSceneRect(0, 0, 6000, 4000);
    QGraphicsView view(&scene);
    TKuVectorDraw draw(&scene, &view);
    auto *wand =
        new TKuVectorObjectPolygonMagicWand(&draw, &picture, BenchPictures::Start(), 20, false);
    const int corners = wand->MarkerCount();
    TKuVectorMarker *corner = wand->Marker(corners / 3);
    DraggedMarker = corner;
    const TPointD start = corner->Point;
    const double step = static_cast<double>(state.range(0));
    int moves = 0;
    for (auto _ : state) {
        const double offset = (moves++ % 2 == 0) ? step : 0.0;
        corner->HandleMouseMove(nullptr, Qt::NoModifier, start.x() + offset, start.y());
    }
    DraggedMarker = nullptr;
    state.counters["corners"] = corners;
    delete wand;
}
// Steps of 1 and 5 pixels keep the outline free of crossings; a step of 300 pixels makes the
// two edges at the corner cross the blob's rim, so that the outline is traced in full.
BENCHMARK(BM_DragCornerOfTracedOutline)
    ->Arg(1)
    ->Arg(5)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
