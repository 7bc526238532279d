// Loading, saving and deleting measurements of 1,000 to 100,000 objects: the time per object
// must stay flat (no step that grows with the square of the object count).
#include "document/KuVectorDraw.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObject.h"
#include "platform/Base64Text.h"
#include "platform/DrawingScene.h"
#include "platform/ScriptedModalInteraction.h"

#include "MeasurementFixture.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using MeasurementFixture::WriteFixture;

struct TDrawing {
    DrawingScene scene;
    std::unique_ptr<TKuVectorDraw> draw = std::make_unique<TKuVectorDraw>(&scene, nullptr);
};

void BM_LoadMeasurement(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString fileName = WriteFixture(folder, count);
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<TDrawing>();
        state.ResumeTiming();
        const bool loaded = drawing->draw->LoadFromFile(fileName);
        state.PauseTiming();
        if (!loaded || drawing->draw->GetObjectCount() != count)
            state.SkipWithError("the fixture did not load");
        drawing.reset();
        DraggedMarker = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_SaveMeasurement(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    TDrawing drawing;
    drawing.draw->LoadFromFile(WriteFixture(folder, count));
    const QString target = folder.filePath(QStringLiteral("saved.zlt"));
    for (auto _ : state) {
        if (!drawing.draw->SaveToFile(target, false, QString(), QByteArray()))
            state.SkipWithError("saving failed");
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// A loaded measurement as the program holds it once it is back in its event loop: the view has
// painted, so the scene has polished (and sorted) the new items.
std::unique_ptr<TDrawing> LoadedDrawing(benchmark::State &state, const QString &fileName)
{
    auto drawing = std::make_unique<TDrawing>();
    const int count = int(state.range(0));
    if (!drawing->draw->LoadFromFile(fileName) || drawing->draw->GetObjectCount() != count)
        state.SkipWithError("the fixture did not load");
    QCoreApplication::processEvents();
    drawing->scene.items(QRectF(0, 0, 1, 1));
    return drawing;
}

// Clearing a loaded measurement, as a new measurement or closing the program does.
void BM_ClearMeasurement(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString fileName = WriteFixture(folder, count);
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = LoadedDrawing(state, fileName);
        state.ResumeTiming();
        drawing->draw->Clear();
        state.PauseTiming();
        drawing.reset();
        DraggedMarker = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Deleting every other object of a loaded measurement, selected with their handles shown.
void BM_DeleteSelectedMeasurement(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString fileName = WriteFixture(folder, count);
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = LoadedDrawing(state, fileName);
        for (int i = 0; i < count; i += 2)
            drawing->draw->GetObject(i)->SetSelected(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        drawing->draw->DeleteSelected();
        state.PauseTiming();
        if (drawing->draw->GetObjectCount() != count / 2)
            state.SkipWithError("the selection was not deleted");
        drawing.reset();
        DraggedMarker = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count / 2);
}

// Destroying the document of a loaded measurement, as closing the window does.
void BM_DestroyMeasurement(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString fileName = WriteFixture(folder, count);
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = LoadedDrawing(state, fileName);
        state.ResumeTiming();
        drawing->draw.reset();
        state.PauseTiming();
        drawing.reset();
        DraggedMarker = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// A measurement with a 24-megapixel photo embedded: about 10 MB of JPEG as Base64 text, kept
// as bytes as the main window keeps it.
void BM_PictureMeasurement(benchmark::State &state)
{
    QTemporaryDir folder;
    QByteArray photo(10 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 7919) >> 3);
    const QByteArray imageData = Base64Text::EncodeLines(photo);
    const QString fileName = folder.filePath(QStringLiteral("photo.zlt"));
    for (auto _ : state) {
        TDrawing drawing;
        if (!drawing.draw->SaveToFile(fileName, true, QStringLiteral("photo.jpg"), imageData) ||
            !drawing.draw->LoadFromFile(fileName) || drawing.draw->ImageData != imageData)
            state.SkipWithError("the picture did not travel");
    }
    state.SetBytesProcessed(state.iterations() * imageData.size());
}

BENCHMARK(BM_PictureMeasurement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMeasurement)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMeasurement)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearMeasurement)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSelectedMeasurement)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyMeasurement)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A message (a fixture that no longer reads) fails the benchmark rather than waiting for
    // an answer.
    ScriptedModalInteraction noDialogs;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
