#include "MainWindowFixture.h"

#include "app/ColorComboBox.h"
#include "app/TextInput.h"
#include "common/CaseName.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"
#include "platform/DrawingScene.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QtTest/QTest>

#include <stdexcept>

namespace {

class Tools : public MainWindowFixture {
protected:
    Tools() { SetPicture(); }

    TKuVectorObjectRectangle *AddRectangle(double x, double y)
    {
        return Insert(new TKuVectorObjectRectangle(draw, {x, y}, {x + 40, y}, {x + 40, y + 20},
                                                   {x, y + 20}, {x + 20, y - 20}, false));
    }
    bool ObjectsShown() const { return frame->View()->scene() == frame->ScrollBoxDraw(); }
};

struct ToolCase {
    const char *Name;
    void (TFormMain::*Handler)();
    QToolButton *TFormMain::*Button;
    TKuVectorInsertMode Mode;
};

class ToolChoice : public Tools, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolChoice, PressesTheButtonAndSetsTheInsertMode)
{
    (form.get()->*GetParam().Handler)();
    EXPECT_EQ(draw->GetKuVectorInsertMode(), GetParam().Mode);
    QToolButton *button = form.get()->*GetParam().Button;
    EXPECT_TRUE(button->isChecked());
    for (QAbstractButton *other : form->SpeedButtonGroup1->buttons()) {
        if (other == button)
            continue;
        EXPECT_FALSE(other->isChecked()) << other->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToolChoice,
    ::testing::Values(
        ToolCase{"Line", &TFormMain::ActionInsertLineExecute, &TFormMain::SpeedButtonLine, vimLine},
        ToolCase{"Rectangle", &TFormMain::SpeedButtonRectangleClick,
                 &TFormMain::SpeedButtonRectangle, vimRectangle},
        ToolCase{"Ellipse", &TFormMain::ActionInsertEllipseExecute, &TFormMain::SpeedButtonEllipse,
                 vimEllipse},
        ToolCase{"Circle", &TFormMain::ActionInsertCircleExecute, &TFormMain::SpeedButtonCircle,
                 vimCircle},
        ToolCase{"CircleTwoPoints", &TFormMain::ActionInsertCircle2PExecute,
                 &TFormMain::SpeedButtonCircle, vimCircle},
        ToolCase{"Polygon", &TFormMain::SpeedButtonPolygonClick, &TFormMain::SpeedButtonPolygon,
                 vimPolygon},
        ToolCase{"Polyline", &TFormMain::ActionInsertPolylineExecute,
                 &TFormMain::SpeedButtonPolyline, vimPolyline},
        ToolCase{"Angle", &TFormMain::SpeedButtonAngleClick, &TFormMain::SpeedButtonAngle,
                 vimAngle},
        ToolCase{"Bezier", &TFormMain::ActionInsertBezierExecute, &TFormMain::SpeedButtonBezier,
                 vimBezier},
        ToolCase{"BezierClosed", &TFormMain::SpeedButtonBezierClosedClick,
                 &TFormMain::SpeedButtonBezierClosed, vimBezierClosed},
        ToolCase{"Text", &TFormMain::ActionInsertTextExecute, &TFormMain::SpeedButtonText, vimText},
        ToolCase{"MagicWand", &TFormMain::SpeedButtonMagicWandClick,
                 &TFormMain::SpeedButtonMagicWand, vimMagicWand},
        ToolCase{"InsertNode", &TFormMain::SpeedButtonInsertNodeClick,
                 &TFormMain::SpeedButtonInsertNode, vimInsertNode},
        ToolCase{"DeleteNode", &TFormMain::ActionDeletePolygonNodeExecute,
                 &TFormMain::SpeedButtonDeleteNode, vimDeleteNode},
        ToolCase{"Ruler", &TFormMain::ActionInsertRulerExecute, &TFormMain::SpeedButtonRuler,
                 vimScale}),
    [](const ::testing::TestParamInfo<ToolCase> &info) { return std::string(info.param.Name); });

TEST_F(Tools, StartStateHasTheSelectionToolAndNoDrawingTools)
{
    TFormMain fresh;
    EXPECT_TRUE(fresh.SpeedButtonArrow->isChecked());
    EXPECT_TRUE(fresh.ActionNone->isChecked());
    EXPECT_EQ(fresh.VectorDraw->GetKuVectorInsertMode(), vimSelect);
    EXPECT_FALSE(fresh.SpeedButtonLine->isEnabled());
    EXPECT_FALSE(fresh.ActionInsertLine->isEnabled());
    EXPECT_FALSE(fresh.SpeedButtonInsertNode->isEnabled());
    EXPECT_FALSE(fresh.SpeedButtonHide->isChecked());
    EXPECT_TRUE(fresh.SpeedButtonImage->isEnabled());
    EXPECT_TRUE(fresh.ActionInsertMagicWand->isEnabled());
}

TEST_F(Tools, EnablingTheToolsEnablesBothNodeButtons)
{
    form->EnableTools(false);
    form->EnableTools(true);
    EXPECT_TRUE(form->SpeedButtonInsertNode->isEnabled());
    EXPECT_TRUE(form->SpeedButtonDeleteNode->isEnabled());
    EXPECT_TRUE(form->ActionInsertDxf->isEnabled());
}

TEST_F(Tools, FinishedObjectPressesTheSelectionButtonAgain)
{
    form->ActionInsertLineExecute();
    draw->SetKuVectorInsertMode(vimSelect);
    EXPECT_TRUE(form->SpeedButtonArrow->isChecked());
    EXPECT_FALSE(form->SpeedButtonLine->isChecked());
}

TEST_F(Tools, CtrlPressOnAnInsertButtonKeepsTheTool)
{
    QTest::mousePress(form->SpeedButtonLine, Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseRelease(form->SpeedButtonLine, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(draw->MultiInsertMode);
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimLine);

    QTest::mouseClick(form->SpeedButtonRectangle, Qt::LeftButton);
    EXPECT_FALSE(draw->MultiInsertMode);
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimRectangle);
}

TEST_F(Tools, SelectionButtonLeavesMultiInsert)
{
    draw->MultiInsertMode = true;
    QTest::mouseClick(form->SpeedButtonArrow, Qt::LeftButton);
    EXPECT_FALSE(draw->MultiInsertMode);
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimSelect);
}

TEST_F(Tools, HideButtonHidesAndShowsAllObjects)
{
    AddRectangle(10, 10);
    QTest::mouseClick(form->SpeedButtonHide, Qt::LeftButton);
    EXPECT_TRUE(form->SpeedButtonHide->isChecked());
    EXPECT_FALSE(ObjectsShown());
    EXPECT_EQ(draw->GetObjectCount(), 1); // hiding changes nothing in the document

    QTest::mouseClick(form->SpeedButtonHide, Qt::LeftButton);
    EXPECT_FALSE(form->SpeedButtonHide->isChecked());
    EXPECT_TRUE(ObjectsShown());
}

TEST_F(Tools, InsertButtonShowsHiddenObjectsFirst)
{
    QTest::mouseClick(form->SpeedButtonHide, Qt::LeftButton);
    ASSERT_FALSE(ObjectsShown());
    QTest::mouseClick(form->SpeedButtonEllipse, Qt::LeftButton);
    EXPECT_TRUE(ObjectsShown());
    EXPECT_FALSE(form->SpeedButtonHide->isChecked());
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimEllipse);
}

TEST_F(Tools, HiddenObjectsKeepTheZoomOfTheView)
{
    form->SyncZoom->SetValue(2.0);
    form->TimerZoomTimer();
    QTest::mouseClick(form->SpeedButtonHide, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(frame->View()->transform().m11(), 2.0);
    QTest::mouseClick(form->SpeedButtonHide, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(frame->View()->transform().m11(), 2.0);
}

TEST_F(Tools, RulerToolWithAnExistingRulerDeletesItOnYes)
{
    Insert(new TKuVectorObjectScale(draw, {0, 0}, {100, 0}, false));
    modal.QueueAnswer(TModalAnswer::Yes);
    form->SpeedButtonRulerClick();
    EXPECT_EQ(draw->GetScaleIndex(), -1);
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimScale);
    EXPECT_TRUE(form->SpeedButtonRuler->isChecked());
    ASSERT_EQ(modal.CallsOf(ScriptedModalInteraction::TCallKind::YesNo).size(), 1u);
}

TEST_F(Tools, RulerToolWithAnExistingRulerKeepsEverythingOnNo)
{
    Insert(new TKuVectorObjectScale(draw, {0, 0}, {100, 0}, false));
    form->ActionInsertLineExecute();
    modal.QueueAnswer(TModalAnswer::No);
    QTest::mouseClick(form->SpeedButtonRuler, Qt::LeftButton);
    EXPECT_EQ(draw->GetScaleIndex(), 0);
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimLine);
    EXPECT_TRUE(form->SpeedButtonLine->isChecked());
}

// Buttons, menus and timers are signal handlers: what a command throws is shown, never passed on
// into the event loop.
class ThrowingQuestion : public ScriptedModalInteraction {
public:
    TModalAnswer AskYesNo(const QString &, const QString &, TModalIcon, TModalAnswer) override
    {
        throw std::runtime_error("no answer");
    }
};

TEST_F(Tools, CommandThatThrowsFromAButtonIsShownAndKeepsTheRuler)
{
    Insert(new TKuVectorObjectScale(draw, {0, 0}, {100, 0}, false));
    ThrowingQuestion throwing;
    ModalInteraction *previous = InstallModalInteraction(&throwing);
    EXPECT_NO_THROW(form->SpeedButtonRuler->click());
    InstallModalInteraction(previous);

    EXPECT_EQ(draw->GetScaleIndex(), 0);
    const auto messages = throwing.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "no answer");
}

TEST_F(Tools, RulerButtonShowsTheRuler)
{
    draw->SetRulerVisible(false);
    form->MenuItemShowRuler->setChecked(false);
    form->SpeedButtonRulerClick();
    EXPECT_TRUE(draw->GetRulerVisible());
    EXPECT_TRUE(form->MenuItemShowRuler->isChecked());
}

TEST_F(Tools, DxfToolNeedsACalibratedRealUnit)
{
    form->ActionInsertDxfExecute();
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimSelect);
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.contains("#1847"));
    EXPECT_TRUE(messages[0].Text.contains("DXF import requires a valid ruler"));

    frame->SetUnitText("mm");
    form->ActionInsertDxfExecute();
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimDxf);
    EXPECT_TRUE(form->SpeedButtonArrow->isChecked()); // the DXF button never stays pressed
}

TEST_F(Tools, DeleteKeyInTheTreeDeletesTheSelectedObjects)
{
    TKuVectorObjectRectangle *first = AddRectangle(10, 10);
    AddRectangle(100, 10);
    TKuVectorObjectRectangle *third = AddRectangle(200, 10);
    first->SetSelected(true);
    third->SetSelected(true);

    form->TreeViewMainKeyUp(Qt::Key_Backspace);
    EXPECT_EQ(draw->GetObjectCount(), 3);
    QTest::keyClick(form->TreeViewMain, Qt::Key_Delete);
    EXPECT_EQ(draw->GetObjectCount(), 1);
    EXPECT_EQ(form->TreeViewMain->topLevelItemCount(), 1);
    EXPECT_EQ(form->EditObjectCount->text(), "1");
}

TEST_F(Tools, DeleteKeyOnTheDrawingDeletesOnlyFromTheSurface)
{
    AddRectangle(10, 10)->SetSelected(true);
    form->ScrollBoxDrawKeyDown(form->EditZoom, Qt::Key_Delete);
    EXPECT_EQ(draw->GetObjectCount(), 1);
    QTest::keyClick(frame->View(), Qt::Key_Delete);
    EXPECT_EQ(draw->GetObjectCount(), 0);
}

TEST_F(Tools, ObjectMenuReducesASelectionOfSeveral)
{
    TKuVectorObjectRectangle *first = AddRectangle(10, 10);
    TKuVectorObjectRectangle *second = AddRectangle(100, 10);
    first->SetSelected(true);
    form->PopupMenuObjectPopup();
    EXPECT_TRUE(first->GetSelected());
    second->SetSelected(true);
    form->PopupMenuObjectPopup();
    EXPECT_EQ(draw->GetSelectedObjectCount(), 0);
}

TEST_F(Tools, SettingsReachTheColourBoxAndTheDocumentDefaults)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10, 10);
    rectangle->SetSelected(true);
    form->SettingsGlobal->SetStrokeColor(0xFF123456);
    form->SettingsGlobal->SetFillColor(0x40ABCDEF);
    form->SettingsGlobal->SetLineThickness(3.0f);
    form->SettingsGlobal->SetFontName("Serif");
    EXPECT_EQ(form->ComboColorBoxStroke->Color(), 0xFF123456);
    EXPECT_EQ(draw->GetStrokeColor(), 0xFF123456);
    EXPECT_EQ(rectangle->GetStrokeColor(), 0xFF123456);
    EXPECT_EQ(draw->GetFillColor(), 0x40ABCDEFu);
    EXPECT_FLOAT_EQ(draw->GetLineThickness(), 3.0f);
    EXPECT_EQ(draw->GetFontName(), "Serif");
}

struct HintCase {
    const char *Hint;
    const char *PictureName;
    const char *Shown;
};

class StatusHint : public Tools, public ::testing::WithParamInterface<HintCase> {};

TEST_P(StatusHint, ShowsTheLongPartOrElseThePicturesName)
{
    form->BackgroundImageFileName = GetParam().PictureName;
    form->ApplicationHint(GetParam().Hint);
    EXPECT_EQ(form->LabelHint->text().toStdString(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StatusHint,
    ::testing::Values(HintCase{"Insert Line | Insert Line, Ctrl", "a.jpg", " Insert Line, Ctrl"},
                      HintCase{"Load Background Image", "a.jpg", "Load Background Image"},
                      HintCase{"", "photo.png", "photo.png"},
                      HintCase{"Short|", "photo.png", "photo.png"}, HintCase{"", "", ""}),
    [](const auto &info) { return CaseName(info.param.Hint, info.param.PictureName); });

TEST_F(Tools, InsertButtonHintsCarryTheMultiInsertAdvice)
{
    EXPECT_EQ(form->SpeedButtonLine->toolTip(), "Insert Line");
    EXPECT_EQ(form->SpeedButtonLine->statusTip(),
              "Insert Line, Ctrl + Click for Multi Insert Mode");
    EXPECT_EQ(TFormMain::HintOf(form->SpeedButtonLine),
              "Insert Line | Insert Line, Ctrl + Click for Multi Insert Mode");
    EXPECT_TRUE(form->SpeedButtonDxf->toolTip().isEmpty());
    EXPECT_EQ(form->SpeedButtonArrow->toolTip(), "Select Object");
    EXPECT_EQ(form->SpeedButtonArrow->statusTip(), "Select Object");
}

TEST_F(Tools, InsertButtonWithoutHintShowsTheAdviceAlone)
{
    EXPECT_EQ(form->SpeedButtonDxf->statusTip(), "Ctrl + Click for Multi Insert Mode");
    QStatusTipEvent enter(form->SpeedButtonDxf->statusTip());
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_EQ(form->LabelHint->text(), "Ctrl + Click for Multi Insert Mode");
}

// Every tooltip and status text of the window reads as text: none is a catalogue key such as
// "FRAMELONG", and none starts with the separator of an empty first part.
TEST_F(Tools, EveryHintOfTheWindowReadsAsText)
{
    const QRegularExpression catalogueKey(QStringLiteral("^[A-Z0-9_|]+$"));
    int hinted = 0;
    for (const QWidget *widget : form->findChildren<QWidget *>()) {
        for (const QString &text : {widget->toolTip(), widget->statusTip()}) {
            if (text.isEmpty())
                continue;
            ++hinted;
            EXPECT_FALSE(catalogueKey.match(text).hasMatch())
                << widget->metaObject()->className() << ": " << text.toStdString();
            EXPECT_FALSE(text.startsWith(',') || text.startsWith(' '))
                << widget->metaObject()->className() << ": " << text.toStdString();
        }
    }
    EXPECT_GT(hinted, 0);
}

// The drawing frame and its picture pass their long hints to the status bar as English text.
TEST_F(Tools, DrawingAreaAndPictureHintsReachTheStatusBarAsText)
{
    for (QWidget *widget : {static_cast<QWidget *>(frame), static_cast<QWidget *>(frame->View())}) {
        ASSERT_FALSE(widget->statusTip().isEmpty());
        QStatusTipEvent enter(widget->statusTip());
        QCoreApplication::sendEvent(form.get(), &enter);
        EXPECT_EQ(form->LabelHint->text(), widget->statusTip());
        EXPECT_TRUE(form->LabelHint->text().contains(' ')) << widget->statusTip().toStdString();
        EXPECT_FALSE(widget->toolTip().isEmpty());
        EXPECT_NE(widget->toolTip().toUpper(), widget->toolTip());
    }
}

} // namespace

namespace {

// The road of one command: the tool button, a drag and a click on the drawing, the tree item.
TEST_F(Tools, LineDrawnWithTheMouseGetsItsTreeItem)
{
    form->resize(1000, 700);
    form->show();
    form->TimerStart->stop();
    QCoreApplication::processEvents();
    QTest::mouseClick(form->SpeedButtonLine, Qt::LeftButton);

    QGraphicsView *view = frame->View();
    QWidget *surface = view->viewport();
    const QPoint from = view->mapFromScene(QPointF(20, 20));
    const QPoint to = view->mapFromScene(QPointF(80, 100));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, to);

    ASSERT_EQ(draw->GetObjectCount(), 1);
    ASSERT_EQ(form->TreeViewMain->topLevelItemCount(), 1);
    EXPECT_EQ(form->TreeViewMain->topLevelItem(0)->text(0), "Line");
    EXPECT_EQ(RowValue(0, "Length"), "100.00");
    EXPECT_TRUE(form->SpeedButtonArrow->isChecked()); // one object per choice of the tool
    EXPECT_TRUE(form->Modified);
}

TEST_F(Tools, CancelledSecondTextInMultiInsertKeepsTheFirst)
{
    form->resize(1000, 700);
    form->show();
    form->TimerStart->stop();
    QCoreApplication::processEvents();
    QTest::mouseClick(form->SpeedButtonText, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(draw->MultiInsertMode);

    QGraphicsView *view = frame->View();
    QWidget *surface = view->viewport();
    const auto drawBox = [&](QPointF a, QPointF b) {
        const QPoint from = view->mapFromScene(a);
        const QPoint to = view->mapFromScene(b);
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, to);
    };
    DialogAnswers.push_back([](QDialog *dialog) {
        FormTextInput->EditText->setText("first");
        dialog->accept();
        return dialog->result();
    });
    drawBox({20, 20}, {120, 60});
    ASSERT_EQ(draw->GetObjectCount(), 1);

    DialogAnswers.push_back([](QDialog *dialog) {
        dialog->reject();
        return dialog->result();
    });
    drawBox({20, 100}, {120, 140});
    ASSERT_EQ(DialogRuns.size(), 2u);
    ASSERT_EQ(draw->GetObjectCount(), 1);
    EXPECT_EQ(draw->GetObject(0)->GetUserText(), "first");
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
}

} // namespace

namespace {

TEST_F(Tools, StatusTipOfAButtonUnderTheMouseReachesTheHintLabel)
{
    form->BackgroundImageFileName = "field.jpg";
    QStatusTipEvent enter(form->SpeedButtonLine->statusTip());
    QCoreApplication::sendEvent(form->SpeedButtonLine, &enter);
    EXPECT_EQ(form->LabelHint->text(), "Insert Line, Ctrl + Click for Multi Insert Mode");
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(form->SpeedButtonLine, &leave);
    EXPECT_EQ(form->LabelHint->text(), "field.jpg");
}

} // namespace
