#include "app/CorrectDistortion.h"
#include "DialogRunnerScript.h"
#include "app/ColorComboBox.h"
#include "common/CaseName.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/VeltisSettings.h"
#include "objects/KuVectorObjectPolygon.h"
#include "platform/ScriptedModalInteraction.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

QImage GreyPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(QColor(128, 128, 128));
    return picture;
}

class CorrectDistortionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English));
        GlobalSettings().SetDecimalPlaces(2);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void PlaceCorners(const std::array<QPointF, 4> &corners)
    {
        for (int i = 0; i < 4; ++i)
            dialog.CornerPolygon()->SetMarkerPoint(i, corners[i].x(), corners[i].y());
    }
    void EnterSizes(const QString &width, const QString &height)
    {
        dialog.EditRealWidth->setText(width);
        dialog.EditRealHeight->setText(height);
    }

    ScriptedModalInteraction modal;
    TFormCorrectDistortion dialog;
};

TEST_F(CorrectDistortionTest, CornerPolygonHasFourHandlesWithoutRotationHandleOrLabel)
{
    TKuVectorObjectPolygon *polygon = dialog.CornerPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->MarkerCount(), 4);
    EXPECT_FALSE(polygon->GetShowRotationMarker());
    EXPECT_FALSE(polygon->GetShowAutoText());
    EXPECT_EQ(dialog.Drawing()->GetObjectCount(), 1);
}

TEST_F(CorrectDistortionTest, CornersStartAtFixedPartsOfThePicture)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(1024, 800)));
    dialog.ResetCornerPolygon();
    const TPointD expected[4] = {{307, 200}, {614, 200}, {675, 660}, {307, 600}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog.CornerPolygon()->GetMarkerPoint(i), expected[i]) << "handle " << i;
}

struct TSizeCase {
    double RealWidth;
    double RealHeight;
    double Area;
    std::optional<QSize> Size;
};

class TargetSizes : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(TargetSizes, RectangleKeepsTheAreaAndTakesTheRealProportions)
{
    EXPECT_EQ(TFormCorrectDistortion::TargetSize(GetParam().RealWidth, GetParam().RealHeight,
                                                 GetParam().Area),
              GetParam().Size);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Sizes, TargetSizes,
    ::testing::Values(
        TSizeCase{20, 10, 20000, QSize(200, 100)}, TSizeCase{10, 20, 20000, QSize(100, 200)},
        TSizeCase{1, 1, 20000, QSize(141, 141)}, TSizeCase{0, 10, 20000, std::nullopt},
        TSizeCase{10, 0, 20000, std::nullopt}, TSizeCase{-20, 10, 20000, std::nullopt},
        TSizeCase{-20, -10, 20000, std::nullopt}, TSizeCase{Inf, 10, 20000, std::nullopt},
        TSizeCase{NaN, 10, 20000, std::nullopt}, TSizeCase{20, 10, 0, std::nullopt},
        TSizeCase{20, 10, NaN, std::nullopt},
        // Too flat: the height would be below one pixel.
        TSizeCase{1e12, 1, 20000, std::nullopt},
        // Too long: the width would leave the 32-bit range.
        TSizeCase{1e20, 1, 1e6, std::nullopt}),
    [](const auto &info) {
        return CaseName(info.param.RealWidth, info.param.RealHeight, info.param.Area);
    });

TEST_F(CorrectDistortionTest, UprightRectangleGivesABottomReferenceLineOfItsWidth)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(400, 300)));
    PlaceCorners({QPointF(100, 100), QPointF(300, 100), QPointF(300, 200), QPointF(100, 200)});
    EnterSizes("20", "10");
    dialog.ButtonApply->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(dialog.ResultPicture.isNull());
    const auto &line = dialog.ReferenceLine;
    EXPECT_FLOAT_EQ(line.y1, line.y2);
    EXPECT_FLOAT_EQ(std::hypot(line.x2 - line.x1, line.y2 - line.y1), 200.0f);
    EXPECT_GT(line.x2, line.x1) << "from the bottom-left to the bottom-right corner";
    EXPECT_DOUBLE_EQ(dialog.RealWidth, 20.0);
    EXPECT_EQ(dialog.Unit, "px");
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(CorrectDistortionTest, ChosenUnitBecomesTheResultsUnit)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(400, 300)));
    PlaceCorners({QPointF(100, 100), QPointF(300, 100), QPointF(300, 200), QPointF(100, 200)});
    dialog.ComboEditUnit->setCurrentText("cm");
    EXPECT_EQ(dialog.Frame()->UnitText(), "cm");
    EnterSizes("20", "10");
    dialog.ButtonApply->click();
    EXPECT_EQ(dialog.Unit, "cm");
}

// Paints a 2:1 rectangle of four coloured quarters onto a grey picture, seen in perspective.
QImage PerspectivePicture(const QPolygonF &corners)
{
    QImage picture = GreyPicture(600, 400);
    QTransform transform;
    EXPECT_TRUE(QTransform::quadToQuad(
        QPolygonF({QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100)}), corners,
        transform));
    QPainter painter(&picture);
    painter.setTransform(transform);
    painter.fillRect(QRectF(0, 0, 100, 50), Qt::red);
    painter.fillRect(QRectF(100, 0, 100, 50), Qt::green);
    painter.fillRect(QRectF(100, 50, 100, 50), Qt::blue);
    painter.fillRect(QRectF(0, 50, 100, 50), Qt::yellow);
    return picture;
}

TEST_F(CorrectDistortionTest, PerspectiveRectangleBecomesUprightWithItsQuartersInPlace)
{
    const std::array<QPointF, 4> corners{QPointF(150, 80), QPointF(450, 120), QPointF(500, 330),
                                         QPointF(100, 300)};
    ASSERT_TRUE(dialog.SetPicture(
        PerspectivePicture(QPolygonF(QList<QPointF>(corners.begin(), corners.end())))));
    PlaceCorners(corners);
    EnterSizes("2", "1");
    dialog.ButtonApply->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const QImage corrected = dialog.ResultPicture;
    const double width = std::hypot(dialog.ReferenceLine.x2 - dialog.ReferenceLine.x1,
                                    dialog.ReferenceLine.y2 - dialog.ReferenceLine.y1);
    const double height = width / 2;
    const QPointF bottomLeft(dialog.ReferenceLine.x1, dialog.ReferenceLine.y1);
    const QPointF topLeft = bottomLeft - QPointF(0, height);
    const auto colourAt = [&](double u, double v) {
        const QPointF p = topLeft + QPointF(u * width, v * height);
        return corrected.pixelColor(p.toPoint());
    };
    EXPECT_EQ(colourAt(0.25, 0.25), QColor(Qt::red));
    EXPECT_EQ(colourAt(0.75, 0.25), QColor(Qt::green));
    EXPECT_EQ(colourAt(0.75, 0.75), QColor(Qt::blue));
    EXPECT_EQ(colourAt(0.25, 0.75), QColor(Qt::yellow));
    EXPECT_EQ(colourAt(0.5, 1.2), QColor(128, 128, 128)) << "the rest of the picture is kept";
}

struct TRefusedCase {
    const char *Width;
    const char *Height;
    bool Reported;
};

class RefusedApply : public CorrectDistortionTest,
                     public ::testing::WithParamInterface<TRefusedCase> {};

TEST_P(RefusedApply, DialogStaysOpenAndKeepsTheLastResult)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(400, 300)));
    dialog.RealWidth = 7;
    dialog.Unit = "earlier";
    dialog.setResult(-1);
    EnterSizes(GetParam().Width, GetParam().Height);
    dialog.ButtonApply->click();
    EXPECT_EQ(dialog.result(), -1);
    EXPECT_TRUE(dialog.ResultPicture.isNull());
    EXPECT_DOUBLE_EQ(dialog.RealWidth, 7);
    EXPECT_EQ(dialog.Unit, "earlier");
    EXPECT_EQ(modal.CallsOf(TCallKind::Message).size(), GetParam().Reported ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedApply,
    ::testing::Values(TRefusedCase{"", "10", false}, TRefusedCase{"20", "", false},
                      TRefusedCase{"abc", "10", false}, TRefusedCase{"0", "10", true},
                      TRefusedCase{"-20", "10", true}, TRefusedCase{"20", "0", true}),
    [](const auto &info) { return CaseName(info.param.Width, info.param.Height); });

TEST_F(CorrectDistortionTest, TetragonWithoutAreaIsReported)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(400, 300)));
    PlaceCorners({QPointF(100, 100), QPointF(300, 100), QPointF(300, 100), QPointF(100, 100)});
    EnterSizes("20", "10");
    dialog.setResult(-1);
    dialog.ButtonApply->click();
    EXPECT_EQ(dialog.result(), -1);
    EXPECT_EQ(modal.CallsOf(TCallKind::Message).size(), 1u);
}

TEST_F(CorrectDistortionTest, TakingTheResultLeavesNone)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(400, 300)));
    PlaceCorners({QPointF(100, 100), QPointF(300, 100), QPointF(300, 200), QPointF(100, 200)});
    EnterSizes("20", "10");
    dialog.ButtonApply->click();
    EXPECT_FALSE(dialog.TakeResultPicture().isNull());
    EXPECT_TRUE(dialog.ResultPicture.isNull());
}

TEST_F(CorrectDistortionTest, ZoomSetsFrameDrawingAndHandleSizeAndDeselects)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(400, 300)));
    dialog.CornerPolygon()->SetSelected(true);
    dialog.SetZoomValue(2.0);
    EXPECT_DOUBLE_EQ(dialog.Frame()->Zoom(), 2.0);
    EXPECT_DOUBLE_EQ(dialog.Drawing()->GetZoom(), 2.0);
    EXPECT_FLOAT_EQ(dialog.Drawing()->GetMarkerSize(), 5.0f);
    EXPECT_FALSE(dialog.CornerPolygon()->GetSelected());
    EXPECT_EQ(dialog.EditZoom->text(), "200.00");
}

struct TZoomEntryCase {
    const char *Typed;
    double Zoom;
    const char *Shown;
};

class ZoomEntries : public CorrectDistortionTest,
                    public ::testing::WithParamInterface<TZoomEntryCase> {};

TEST_P(ZoomEntries, TypedZoomIsClampedToTheTrackBarsRange)
{
    dialog.EditZoom->selectAll();
    QTest::keyClicks(dialog.EditZoom, GetParam().Typed);
    QTest::keyClick(dialog.EditZoom, Qt::Key_Return);
    EXPECT_NEAR(dialog.ZoomValue(), GetParam().Zoom, 1e-9);
    EXPECT_EQ(dialog.EditZoom->text(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Entries, ZoomEntries,
                         ::testing::Values(TZoomEntryCase{"5000", 10.2329, "1023.29"},
                                           TZoomEntryCase{"1", 0.1, "10.00"},
                                           TZoomEntryCase{"50", 0.5, "50.00"}),
                         [](const auto &info) { return CaseName(info.param.Typed); });

TEST_F(CorrectDistortionTest, TrackBarPositionIsTheZoomsLogarithm)
{
    dialog.TrackBarZoom->setValue(-100);
    EXPECT_NEAR(dialog.ZoomValue(), 0.1, 1e-12);
    EXPECT_EQ(dialog.EditZoom->text(), "10.00");
    dialog.TrackBarZoom->setValue(0);
    EXPECT_EQ(dialog.EditZoom->text(), "100.00");
}

TEST_F(CorrectDistortionTest, SelectedObjectLendsItsStrokeColourToTheDrawing)
{
    TKuVectorObjectPolygon *polygon = dialog.CornerPolygon();
    polygon->SetSelected(false);
    polygon->SetStrokeColor(0xFF123456u);
    polygon->SetSelected(true);
    EXPECT_EQ(dialog.Drawing()->GetStrokeColor(), 0xFF123456u);
    EXPECT_EQ(dialog.ComboColorBoxStroke->Color(), 0xFF123456u);
}

TEST_F(CorrectDistortionTest, ColourComboSetsTheDrawingsStrokeColour)
{
    dialog.ComboColorBoxStroke->lineEdit()->selectAll();
    QTest::keyClicks(dialog.ComboColorBoxStroke->lineEdit(), "#FF00FF00");
    QTest::keyClick(dialog.ComboColorBoxStroke->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.Drawing()->GetStrokeColor(), 0xFF00FF00u);
}

TEST_F(CorrectDistortionTest, HelpExplainsHowToPlaceTheCorners)
{
    dialog.ButtonHelp->click();
    dialog.ButtonHelp->click();
    const auto calls = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].Text.startsWith("There must be a rectangle of known dimensions"));
    EXPECT_EQ(calls[1].Text, calls[0].Text);
}

TEST_F(CorrectDistortionTest, ShowingResetsTheCornersFitsThePictureAndClosingSavesPlacement)
{
    ASSERT_TRUE(dialog.SetPicture(GreyPicture(1024, 800)));
    dialog.CornerPolygon()->SetMarkerPoint(0, 1, 1);
    TDialogScript script([&](QDialog &) {
        EXPECT_EQ(dialog.CornerPolygon()->GetMarkerPoint(0), TPointD(307, 200));
        EXPECT_LT(dialog.ZoomValue(), 1.0) << "a large picture is zoomed out to fit";
        EXPECT_GT(dialog.ZoomValue(), 0.1);
        EnterSizes("20", "10");
        dialog.ButtonApply->click();
    });
    EXPECT_EQ(dialog.Execute(), QDialog::Accepted);
    QFile ini(GetIniFileName());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("[TFormCorrectDistortion]"));
}

} // namespace
