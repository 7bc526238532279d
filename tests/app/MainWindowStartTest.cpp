#include "MainWindowFixture.h"

#include "foundation/DrawingCalibration.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "objects/KuVectorObjectRectangle.h"
#include "platform/IniFile.h"

#include "app/ColorComboBox.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QUrl>

#include <stdexcept>

namespace {

class MainWindowStart : public MainWindowFixture {
protected:
    QString SettingsFileName() const { return GetAppDataFolder() + "veltissettings.json"; }
    void AddRectangle()
    {
        Insert(new TKuVectorObjectRectangle(draw, {10, 10}, {50, 10}, {50, 30}, {10, 30}, {30, 0},
                                            false));
    }
};

TEST_F(MainWindowStart, ConstructionBuildsTheWindowWithoutBlocking)
{
    EXPECT_STREQ(form->metaObject()->className(), "TFormMain");
    EXPECT_EQ(FormMain, form.get());
    EXPECT_EQ(FrameKuVectorBox, frame);
    EXPECT_EQ(&DrawingCalibration(), frame);
    EXPECT_EQ(frame->objectName(), "FrameKuVectorBox1000");
    EXPECT_EQ(form->windowTitle(), "Korvan Veltis");
    EXPECT_EQ(form->minimumSize(), QSize(600, 400));
    EXPECT_TRUE(form->ToolBarSave->isHidden());
    EXPECT_EQ(form->ScrollBoxDraw, frame->ScrollBoxDraw());
    EXPECT_EQ(draw->ScrollBoxDraw(), frame->ScrollBoxDraw());
    EXPECT_EQ(form->LabelVersion->text(), "Version " + GetVersionInfo(QString(), 2));
    EXPECT_EQ(form->Printer()->docName(), "Korvan Veltis");
    ASSERT_NE(form->SettingsGlobal, nullptr);
    EXPECT_FALSE(form->Modified);
    EXPECT_TRUE(form->SelectNewTreeItems);
    EXPECT_FALSE(draw->MultiInsertMode);
    EXPECT_TRUE(form->BackgroundImageFileName.isEmpty());
    const QScreen *screen = QGuiApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(draw->GetScreenScale(), screen ? screen->devicePixelRatio() : 1.0);
}

TEST_F(MainWindowStart, SettingsFileIsAppliedWhenTheWindowIsMade)
{
    {
        TKuObjectSettingsGlobal saved(SettingsFileName());
        saved.SetStrokeColor(0xFF112233);
        saved.SetLineThickness(4.0f);
        ASSERT_TRUE(saved.SaveToFile(SettingsFileName()));
    }
    TGlobalSettingsGuard::Reset();

    form.reset();
    form = std::make_unique<TFormMain>();
    EXPECT_EQ(form->ComboColorBoxStroke->Color(), 0xFF112233);
    EXPECT_EQ(form->VectorDraw->GetStrokeColor(), 0xFF112233);
    EXPECT_FLOAT_EQ(form->VectorDraw->GetLineThickness(), 4.0f);
}

TEST_F(MainWindowStart, ShowingTheWindowStartsTheStartUpTimer)
{
    form->show();
    EXPECT_TRUE(form->TimerStart->isActive());
    EXPECT_TRUE(form->TimerStart->isSingleShot());
    EXPECT_EQ(form->TimerStart->interval(), 1);
    form->TimerStart->stop();
}

TEST_F(MainWindowStart, StartUpWorkHandsThePictureToTheDocumentAndAppliesTheZoom)
{
    SetPicture(200, 100);
    draw->BackgroundBitmap = nullptr;
    form->SyncZoom->SetValue(2.0);
    form->TimerStart->start();
    form->TimerStartTimer();
    EXPECT_FALSE(form->TimerStart->isActive());
    EXPECT_EQ(draw->BackgroundBitmap, &frame->BackgroundBitmap());
    EXPECT_DOUBLE_EQ(frame->Zoom(), 2.0);
}

TEST_F(MainWindowStart, ClosingWithoutChangesClosesAtOnceAndKeepsTheSettings)
{
    AddRectangle();
    form->Modified = false;
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_EQ(form->VectorDraw, nullptr);
    EXPECT_EQ(form->SettingsGlobal, nullptr);
    EXPECT_TRUE(QFileInfo::exists(SettingsFileName()));
    const IniFile ini(GetIniFileName());
    EXPECT_TRUE(ini.KeyExists("TFormMain", "Left"));
}

TEST_F(MainWindowStart, ChangesWithoutObjectsCloseWithoutAQuestion)
{
    form->Modified = true;
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(modal.Calls().empty());
}

struct CloseCase {
    const char *Name;
    TModalAnswer Answer;
    bool Closes;
};

class ClosePrompt : public MainWindowStart, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePrompt, AsksToSaveUnsavedObjects)
{
    AddRectangle();
    ASSERT_TRUE(form->Modified);
    modal.QueueAnswer(GetParam().Answer);
    EXPECT_EQ(form->close(), GetParam().Closes);

    const auto questions = modal.CallsOf(ScriptedModalInteraction::TCallKind::YesNoCancel);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Text, "Do you want to save the measurement changes?");
    if (GetParam().Closes) {
        EXPECT_EQ(form->VectorDraw, nullptr);
    } else {
        ASSERT_NE(form->VectorDraw, nullptr);
        EXPECT_EQ(form->VectorDraw->GetObjectCount(), 1);
        EXPECT_EQ(form->TreeViewMain->topLevelItemCount(), 1);
    }
}

// Yes saves first; a save that is cancelled or fails keeps the window open.
INSTANTIATE_TEST_SUITE_P(Table, ClosePrompt,
                         ::testing::Values(CloseCase{"No", TModalAnswer::No, true},
                                           CloseCase{"Cancel", TModalAnswer::Cancel, false},
                                           CloseCase{"YesWithoutASave", TModalAnswer::Yes, false}),
                         [](const ::testing::TestParamInfo<CloseCase> &info) {
                             return std::string(info.param.Name);
                         });

// A save that fails by an exception must neither leave the close event nor lose the objects.
class ThrowingSaveDialog : public ScriptedModalInteraction {
public:
    std::optional<TFileDialogResult> AskSaveFileName(const TFileDialogRequest &) override
    {
        throw std::runtime_error("disk gone");
    }
};

TEST_F(MainWindowStart, SaveThatThrowsOnCloseKeepsTheWindowOpen)
{
    AddRectangle();
    ThrowingSaveDialog throwing;
    throwing.QueueAnswer(TModalAnswer::Yes);
    ModalInteraction *previous = InstallModalInteraction(&throwing);
    const bool closed = form->close();
    InstallModalInteraction(previous);

    EXPECT_FALSE(closed);
    ASSERT_NE(form->VectorDraw, nullptr);
    EXPECT_EQ(form->VectorDraw->GetObjectCount(), 1);
    EXPECT_TRUE(form->Modified);
    const auto messages = throwing.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "disk gone");
}

TEST_F(MainWindowStart, ExitClosesTheWindow)
{
    form->show();
    form->TimerStart->stop();
    form->MenuItemExitClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->VectorDraw, nullptr);
}

TEST_F(MainWindowStart, TimersAndWheelRestAfterTheClose)
{
    ASSERT_TRUE(form->close());
    form->TimerZoomTimer();
    form->TimerStartTimer();
    form->FormResize();
    form->RefreshAllObjects();
    EXPECT_FALSE(form->TimerZoom->isActive());
    EXPECT_FALSE(form->TimerMousePos->isActive());
}

TEST_F(MainWindowStart, DroppedFilesStartTheZoomTimerEvenWhenNothingLoads)
{
    form->ScrollBoxDrawDragDrop({});
    EXPECT_FALSE(form->TimerZoom->isActive());
    form->ScrollBoxDrawDragDrop({"/nonexistent/picture.png", "/nonexistent/second.png"});
    EXPECT_TRUE(form->TimerZoom->isActive());
}

TEST_F(MainWindowStart, DrawingAcceptsDraggedFilesAsALink)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/picture.png")});
    QWidget *viewport = frame->View()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::LinkAction);
}

TEST_F(MainWindowStart, DestroyedWindowLeavesNoPointersBehind)
{
    const IDrawingCalibration *frameCalibration = frame;
    form.reset();
    EXPECT_EQ(FormMain, nullptr);
    EXPECT_EQ(FrameKuVectorBox, nullptr);
    EXPECT_NE(&DrawingCalibration(), frameCalibration);
    // The settings no longer reach a window.
    GlobalSettings().SetDecimalPlaces(3);
    GlobalSettings().SetMarkerSize(4.0f);
}

} // namespace
