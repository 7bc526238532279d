// One drag step of a corner of a magic-wand polygon with about 21,000 corners: the Update that
// every mouse move runs (outline and area, label, paint-box fit, handles), with the object
// selected so that its handles are shown, as they are while a corner is dragged; and the same
// step followed by the repaint of a view that shows the whole object, under either item index
// of the scene.
#include "document/KuVectorDraw.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "platform/DrawingScene.h"

#include "BenchMain.h"
#include "BenchPictures.h"

#include <QGraphicsView>

#include <benchmark/benchmark.h>

namespace {

// The outline that the magic wand traces around a frayed blob of a photo.
TKuVectorObjectPolygonMagicWand *TracedOutline(TKuVectorDraw &draw)
{
    static const QImage picture = BenchPictures::BlobPicture(true);
    return new TKuVectorObjectPolygonMagicWand(&draw, &picture, BenchPictures::Start(), 20, false);
}

// Moves the corner by step and back, one mouse move per call.
class TCornerDrag {
public:
    TCornerDrag(TKuVectorObjectPolygonMagicWand &wand, double step)
        : m_corner(wand.Marker(wand.MarkerCount() / 3)), m_start(m_corner->Point), m_step(step)
    {
        DraggedMarker = m_corner;
    }
    ~TCornerDrag() { DraggedMarker = nullptr; }
    TCornerDrag(const TCornerDrag &) = delete;
    TCornerDrag &operator=(const TCornerDrag &) = delete;

    void Move()
    {
        const double offset = (m_moves++ % 2 == 0) ? m_step : 0.0;
        m_corner->HandleMouseMove(nullptr, Qt::NoModifier, m_start.x() + offset, m_start.y());
    }

private:
    TKuVectorMarker *m_corner;
    TPointD m_start;
    double m_step;
    int m_moves = 0;
};

void BM_DragCornerOfTracedOutline(benchmark::State &state)
{
    DrawingScene scene;
    scene.setSceneRect(0, 0, 6000, 4000);
    QGraphicsView view(&scene);
    TKuVectorDraw draw(&scene, &view);
    auto *wand = TracedOutline(draw);
    state.counters["corners"] = wand->MarkerCount();
    {
        TCornerDrag drag(*wand, static_cast<double>(state.range(0)));
        for (auto _ : state)
            drag.Move();
    }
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

// Argument 0: the scene's own choice (no index); 1: Qt's default tree index.
void BM_DragCornerAndRepaint(benchmark::State &state)
{
    DrawingScene scene;
    if (state.range(0) == 1)
        scene.setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    scene.setSceneRect(0, 0, 6000, 4000);
    QGraphicsView view(&scene);
    view.resize(1200, 800);
    view.setTransform(QTransform::fromScale(0.19, 0.19));
    view.show();
    TKuVectorDraw draw(&scene, &view);
    auto *wand = TracedOutline(draw);
    QCoreApplication::processEvents(); // the view is exposed
    view.viewport()->repaint();
    state.counters["corners"] = wand->MarkerCount();
    {
        TCornerDrag drag(*wand, 1);
        for (auto _ : state) {
            drag.Move();
            view.viewport()->repaint();
        }
    }
    delete wand;
}
BENCHMARK(BM_DragCornerAndRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::RunWithApplication(argc, argv);
}
