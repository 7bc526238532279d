// Large measurements through the main window, the road a user takes: File > Load Measurement,
// Edit > Select all, a click beside the objects, Delete, and File > Load Image answered with Yes
// (the picture replaces the objects), each followed by the window's repaint, at 1,000 to 100,000
// objects. The time per object must stay flat.
#include "app/AutoForms.h"
#include "app/Main.h"
#include "document/KuVectorDraw.h"
#include "objects/KuVectorMarker.h"
#include "platform/AllocatorTuning.h"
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

    void LoadMeasurement(const TFiles &files)
    {
        modal.QueueFileName(files.Measurement);
        form->ActionLoadMeasurementExecute();
    }
    void SelectAll() { form->ActionSelectAllExecute(); }
    // A press and release on the drawing beside every object.
    void ClickBesideTheObjects()
    {
        form->VectorDraw->ScrollBoxDrawMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 5990,
                                                 3995);
        form->VectorDraw->ScrollBoxDrawMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, 5990, 3995);
    }
    int Objects() const { return form->VectorDraw->GetObjectCount(); }
    int Items() const { return form->TreeViewMain->topLevelItemCount(); }

    ScriptedModalInteraction modal;
    std::unique_ptr<TFormMain> form = std::make_unique<TFormMain>();
};

// Times the road, and the window's repaint after it, on a new window that prepare has readied;
// check names what went wrong, or gives null.
template <typename Prepare, typename Road, typename Check>
void TimeRoad(benchmark::State &state, Prepare prepare, Road road, Check check)
{
    const TFiles files(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TShownWindow>();
        prepare(*window, files);
        QApplication::processEvents();
        state.ResumeTiming();
        road(*window, files);
        QApplication::processEvents();
        state.PauseTiming();
        if (const char *error = check(*window, int(state.range(0))))
            state.SkipWithError(error);
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Nothing(TShownWindow &, const TFiles &) {}

void Loaded(TShownWindow &window, const TFiles &files)
{
    window.LoadMeasurement(files);
}

void LoadedAndSelected(TShownWindow &window, const TFiles &files)
{
    window.LoadMeasurement(files);
    window.SelectAll();
}

const char *AllLoaded(TShownWindow &window, int count)
{
    return window.Objects() == count && window.Items() == count
               ? nullptr
               : "the measurement did not load into the tree";
}

const char *NoneLeft(TShownWindow &window, int)
{
    return window.Objects() == 0 && window.Items() == 0 ? nullptr : "objects were left";
}

void BM_WindowLoadMeasurement(benchmark::State &state)
{
    TimeRoad(state, Nothing, Loaded, AllLoaded);
}

void BM_WindowSelectAll(benchmark::State &state)
{
    TimeRoad(
        state, Loaded, [](TShownWindow &window, const TFiles &) { window.SelectAll(); },
        [](TShownWindow &window, int count) -> const char * {
            return window.form->VectorDraw->GetSelectedObjectCount() == count
                       ? nullptr
                       : "not every object was selected";
        });
}

void BM_WindowDeselectAll(benchmark::State &state)
{
    TimeRoad(
        state, LoadedAndSelected,
        [](TShownWindow &window, const TFiles &) { window.ClickBesideTheObjects(); },
        [](TShownWindow &window, int) -> const char * {
            return window.form->VectorDraw->GetSelectedObjectCount() == 0 &&
                           window.form->TreeViewMain->selectedItems().isEmpty()
                       ? nullptr
                       : "objects stayed selected";
        });
}

void BM_WindowDeleteAll(benchmark::State &state)
{
    TimeRoad(
        state, LoadedAndSelected,
        [](TShownWindow &window, const TFiles &) { window.form->ActionDeleteObjectsExecute(); },
        NoneLeft);
}

void BM_WindowReplaceByPicture(benchmark::State &state)
{
    TimeRoad(
        state, Loaded,
        [](TShownWindow &window, const TFiles &files) {
            window.modal.QueueFileName(files.Picture);
            window.modal.QueueAnswer(TModalAnswer::Yes);
            window.form->ActionLoadImageExecute();
        },
        [](TShownWindow &window, int count) -> const char * {
            if (window.form->BackgroundImageFileName != QLatin1String("site.png"))
                return "the picture was not taken";
            return NoneLeft(window, count);
        });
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
    // As the program does.
    TuneAllocatorForManyObjects();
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
