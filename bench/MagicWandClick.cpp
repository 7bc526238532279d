// A click with the magic wand on a 6000 x 4000 photo: the region search alone beside the whole
// creation of the object (search, one corner per outline point with its handle on the surface,
// paint-box fit, area and label), on a blob with a smooth rim and on one with a frayed rim.
#include "document/KuVectorDraw.h"
#include "geometry/MagicWandRegion.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "platform/DrawingScene.h"

#include "BenchMain.h"
#include "BenchPictures.h"

#include <QGraphicsView>

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint32_t Threshold = 20;

const QImage &Picture(bool frayed)
{
    static const QImage smooth = BenchPictures::BlobPicture(false);
    static const QImage ragged = BenchPictures::BlobPicture(true);
    return frayed ? ragged : smooth;
}

void BM_RegionSearchOnly(benchmark::State &state)
{
    const QImage &picture = Picture(state.range(0) != 0);
    std::size_t corners = 0;
    for (auto _ : state) {
        const TMagicWandOutline outline =
            FindRegionOutline(picture, BenchPictures::Start(), Threshold);
        corners = outline.Corners.size();
        benchmark::DoNotOptimize(outline.Corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_RegionSearchOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MagicWandClick(benchmark::State &state)
{
    const QImage &picture = Picture(state.range(0) != 0);
    DrawingScene scene;
    scene.setSceneRect(0, 0, picture.width(), picture.height());
    QGraphicsView view(&scene);
    TKuVectorDraw draw(&scene, &view);
    double area = 0;
    int corners = 0;
    for (auto _ : state) {
        auto *wand = new TKuVectorObjectPolygonMagicWand(&draw, &picture, BenchPictures::Start(),
                                                         Threshold, false);
        area = wand->GetArea();
        corners = wand->MarkerCount();
        state.PauseTiming();
        delete wand;
        state.ResumeTiming();
    }
    state.counters["corners"] = corners;
    state.counters["area"] = area;
}
BENCHMARK(BM_MagicWandClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::RunWithApplication(argc, argv);
}
