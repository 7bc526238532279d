// Large measurements through the main window, the road a user takes: File > Load Measurement,
// Edit > Select all, a click beside the objects, Delete, and File > Load Image answered with Yes
// (the picture replaces the objects), each followed by the window's repaint, at 1,000 to 100,000
// objects. The time per object must stay flat.
#include "app/AutoForms.h"
#include "app/Main.h"
#include "document/KuVectorDraw.h"
#include "objects/KuVectorMarker.h"
#include "platform/ScriptedModalInteraction.h"

#include "MeasurementFixture.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using MeasurementFixture::WriteFixture;

// The files of one benchmark: the measurement of its size and a picture of 1200 x 800 pixels.
struct TFiles {
    explicit TFiles(int count) : Measurement(WriteFixture(folder, count))
    {
        QImage picture(1200, 800, QImage::Format_RGB32);
        picture.fill(QColor(0x70, 0x90, 0xA8));
        picture.save(Picture);
    }
    QTemporaryDir folder;
    QString Measurement;
    QString Picture = folder.filePath(QStringLiteral("site.png"));
};

// The main window with its dialogs, shown and done with its start-up.
class TShownWindow {
public:
    TShownWindow()
    {
        CreateAutoForms(form.get());
        form->resize(1280, 900);
        form->show();
        form->TimerStart->stop();
        QApplication::processEvents();
    }
    ~TShownWindow()
    {
        // The close question of an unsaved drawing is not asked here.
        form->Modified = false;
        FreeAutoForms();
        form.reset();
        DraggedMarker = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void LoadMeasurement(benchmark::State &state, const TFiles &files)
    {
        modal.QueueFileName(files.Measurement);
        form->ActionLoadMeasurementExecute();
        QApplication::processEvents();
        if (form->VectorDraw->GetObjectCount() != int(state.range(0)) ||
            form->TreeViewMain->topLevelItemCount() != int(state.range(0)))
            state.SkipWithError("the measurement did not load into the tree");
    }
    void SelectAll()
    {
        form->ActionSelectAllExecute();
        QApplication::processEvents();
    }

    ScriptedModalInteraction modal;
    std::unique_ptr<TFormMain> form = std::make_unique<TFormMain>();
};

void BM_WindowLoadMeasurement(benchmark::State &state)
{
    const TFiles files(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TShownWindow>();
        state.ResumeTiming();
        window->LoadMeasurement(state, files);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WindowSelectAll(benchmark::State &state)
{
    const TFiles files(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TShownWindow>();
        window->LoadMeasurement(state, files);
        state.ResumeTiming();
        window->SelectAll();
        state.PauseTiming();
        if (window->form->VectorDraw->GetSelectedObjectCount() != int(state.range(0)))
            state.SkipWithError("not every object was selected");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A click on the drawing beside every object, after select all: the document deselects them all.
void BM_WindowDeselectAll(benchmark::State &state)
{
    const TFiles files(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TShownWindow>();
        window->LoadMeasurement(state, files);
        window->SelectAll();
        TKuVectorDraw *draw = window->form->VectorDraw;
        state.ResumeTiming();
        draw->ScrollBoxDrawMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 5990, 3995);
        draw->ScrollBoxDrawMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, 5990, 3995);
        QApplication::processEvents();
        state.PauseTiming();
        if (draw->GetSelectedObjectCount() != 0 ||
            !window->form->TreeViewMain->selectedItems().isEmpty())
            state.SkipWithError("objects stayed selected");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WindowDeleteAll(benchmark::State &state)
{
    const TFiles files(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TShownWindow>();
        window->LoadMeasurement(state, files);
        window->SelectAll();
        state.ResumeTiming();
        window->form->ActionDeleteObjectsExecute();
        QApplication::processEvents();
        state.PauseTiming();
        if (window->form->VectorDraw->GetObjectCount() != 0 ||
            window->form->TreeViewMain->topLevelItemCount() != 0)
            state.SkipWithError("objects were left");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WindowReplaceByPicture(benchmark::State &state)
{
    const TFiles files(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TShownWindow>();
        window->LoadMeasurement(state, files);
        window->modal.QueueFileName(files.Picture);
        window->modal.QueueAnswer(TModalAnswer::Yes);
        state.ResumeTiming();
        window->form->ActionLoadImageExecute();
        QApplication::processEvents();
        state.PauseTiming();
        if (window->form->VectorDraw->GetObjectCount() != 0 ||
            window->form->TreeViewMain->topLevelItemCount() != 0 ||
            window->form->BackgroundImageFileName != QLatin1String("site.png"))
            state.SkipWithError("the picture did not replace the objects");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WindowLoadMeasurement)->Apply(Sizes);
BENCHMARK(BM_WindowSelectAll)->Apply(Sizes);
BENCHMARK(BM_WindowDeselectAll)->Apply(Sizes);
BENCHMARK(BM_WindowDeleteAll)->Apply(Sizes);
BENCHMARK(BM_WindowReplaceByPicture)->Apply(Sizes);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its placement and settings in a home of its own, not the user's.
    QTemporaryDir privateHome;
    qputenv("HOME", privateHome.path().toLocal8Bit());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, (privateHome.path() + "/" + variable).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
