#include "objects/KuVectorObjectPolygonMagicWand.h"

#include "PointListFixture.h"
#include "platform/ScriptedModalInteraction.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

using namespace PointListFixture;

namespace {

using TCorners = std::vector<TPointD>;

QImage Uniform(int width, int height, QRgb colour = qRgb(90, 120, 30))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The corners the wand gives for a filled rectangle region of w x h pixels at (x, y).
TCorners RectangleCorners(int x, int y, int w, int h)
{
    return {{x + 1.0, y + 1.0},
            {x + 1.0, y + h - 2.0},
            {x + w - 2.0, y + h - 2.0},
            {x + w - 2.0, y + 1.0},
            {x + 2.0, y + 1.0}};
}

class MagicWandTest : public ::testing::Test {
protected:
    TKuVectorObjectPolygonMagicWand *Wand(const QImage &image, TPointD start,
                                          std::uint32_t threshold)
    {
        return new TKuVectorObjectPolygonMagicWand(&draw, &image, start, threshold, false);
    }
    std::size_t RegionMessages() const
    {
        std::size_t count = 0;
        for (const auto &call : modal.Calls())
            if (call.Text.contains("#992: No magic wand region found."))
                ++count;
        return count;
    }

    ScriptedModalInteraction modal;
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

TEST_F(MagicWandTest, UniformPictureGivesItsInnerRectangleWhateverTheThreshold)
{
    const QImage image = Uniform(7, 6);
    for (const std::uint32_t threshold : {0u, 20u, 255u, 2147483647u}) {
        auto *wand = Wand(image, TPointD(3, 3), threshold);
        EXPECT_EQ(Points(*wand), RectangleCorners(0, 0, 7, 6)) << threshold;
        EXPECT_EQ(wand->GetCornerCount(), 5);
        EXPECT_TRUE(wand->GetSelected());
        delete wand;
    }
    EXPECT_EQ(RegionMessages(), 0u);
}

TEST_F(MagicWandTest, ChannelDifferenceOfTheThresholdIsInsideOneMoreIsNot)
{
    struct Case {
        QRgb right;
        std::uint32_t threshold;
        TCorners corners;
    };
    const Case cases[] = {
        {qRgb(110, 100, 100), 10, RectangleCorners(0, 0, 20, 12)},
        {qRgb(110, 100, 100), 9, RectangleCorners(0, 0, 10, 12)},
        {qRgb(100, 90, 100), 10, RectangleCorners(0, 0, 20, 12)},
        {qRgb(100, 100, 89), 10, RectangleCorners(0, 0, 10, 12)},
        {qRgba(100, 100, 100, 0), 0, RectangleCorners(0, 0, 20, 12)}, // alpha is ignored
    };
    for (const Case &c : cases) {
        QImage image = Uniform(20, 12, qRgb(100, 100, 100));
        QPainter(&image).fillRect(10, 0, 10, 12, QColor::fromRgba(c.right));
        auto *wand = Wand(image, TPointD(3, 3), c.threshold);
        EXPECT_EQ(Points(*wand), c.corners) << std::hex << c.right << " " << c.threshold;
        delete wand;
    }
}

TEST_F(MagicWandTest, DiagonalNeighboursBelongToTheRegion)
{
    QImage image = Uniform(12, 12, qRgb(255, 255, 255));
    QPainter painter(&image);
    painter.fillRect(0, 0, 5, 5, Qt::black);
    painter.fillRect(5, 5, 5, 5, Qt::black); // touches the first block only at a corner
    painter.end();
    auto *wand = Wand(image, TPointD(1, 1), 0);
    const TCorners corners = Points(*wand);
    ASSERT_FALSE(corners.empty());
    const auto farthest = std::max_element(corners.begin(), corners.end(),
                                           [](TPointD a, TPointD b) { return a.x() < b.x(); });
    EXPECT_GE(farthest->x(), 8);
    delete wand;
}

TEST_F(MagicWandTest, StartPointIsRoundedToAPixel)
{
    QImage image = Uniform(12, 16, qRgb(0, 0, 255));
    QPainter(&image).fillRect(0, 8, 12, 8, Qt::red);
    auto *wand = Wand(image, TPointD(3.4, 7.5), 0);
    EXPECT_EQ(Points(*wand), RectangleCorners(0, 8, 12, 8));
    delete wand;
}

TEST_F(MagicWandTest, StartOutsideThePictureGivesNoCornersAndNoMessage)
{
    const QImage image = Uniform(10, 10);
    for (const TPointD start : {TPointD(-1.6, 3), TPointD(9.5, 3), TPointD(3, 9.5)}) {
        auto *wand = Wand(image, start, 20);
        EXPECT_EQ(wand->MarkerCount(), 0) << start.x() << "," << start.y();
        delete wand;
    }
    auto *edge = Wand(image, TPointD(-1.4, 9.4), 20); // rounds to the pixel (0, 9)
    EXPECT_EQ(edge->MarkerCount(), 5);
    delete edge;
    const QImage none;
    auto *empty = Wand(none, TPointD(0, 0), 20);
    EXPECT_EQ(empty->MarkerCount(), 0);
    delete empty;
    EXPECT_EQ(RegionMessages(), 0u);
}

TEST_F(MagicWandTest, ThresholdBeyondTheSignedRangeMatchesNothingAndIsReported)
{
    const QImage image = Uniform(10, 10);
    auto *wand = Wand(image, TPointD(3, 3), 2147483648u);
    EXPECT_EQ(wand->MarkerCount(), 0);
    EXPECT_EQ(RegionMessages(), 1u);
    delete wand;
}

TEST_F(MagicWandTest, RegionTwoPixelsWideGivesNoCorners)
{
    QImage image = Uniform(10, 10, Qt::white);
    QPainter(&image).fillRect(4, 0, 2, 10, Qt::black);
    auto *wand = Wand(image, TPointD(4, 4), 0);
    EXPECT_EQ(wand->MarkerCount(), 0);
    EXPECT_EQ(RegionMessages(), 0u);
    delete wand;
}

TEST_F(MagicWandTest, NewThresholdTurnsBackAndRebuildsTheCorners)
{
    QImage image = Uniform(20, 12, qRgb(100, 100, 100));
    QPainter(&image).fillRect(10, 0, 10, 12, QColor(110, 100, 100));
    auto *wand = Wand(image, TPointD(3, 3), 9);
    wand->SetAngle(45);
    int dataChanged = 0;
    draw.OnObjectDataChanged = [&](QObject *) { ++dataChanged; };

    wand->SetThreshold(9);
    EXPECT_EQ(dataChanged, 0);
    EXPECT_NEAR(wand->GetAngle(), 45, 1e-6);

    wand->SetThreshold(10);
    EXPECT_EQ(Points(*wand), RectangleCorners(0, 0, 20, 12));
    EXPECT_EQ(wand->GetAngle(), 0);
    EXPECT_EQ(wand->GetPaintBox()->RotationAngle(), 0);
    EXPECT_EQ(wand->GetThreshold(), 10u);
    EXPECT_TRUE(wand->GetSelected());
    EXPECT_EQ(dataChanged, 1);
    EXPECT_DOUBLE_EQ(wand->GetArea(), 17 * 9);
    draw.OnObjectDataChanged = nullptr;
    delete wand;
}

TEST_F(MagicWandTest, ThresholdMatchingNothingKeepsTheUsersPolygon)
{
    const QImage image = Uniform(8, 8);
    auto *wand = Wand(image, TPointD(3, 3), 20);
    wand->SetMarkerPoint(0, 0.5, 0.5); // the user's own edit
    const TCorners edited = Points(*wand);
    wand->SetThreshold(4000000000u);
    EXPECT_EQ(RegionMessages(), 1u);
    EXPECT_EQ(Points(*wand), edited);
    delete wand;
}

struct TFailedSearch {
    const char *Name;
    std::uint32_t Threshold;
    std::size_t Messages;
};

void PrintTo(const TFailedSearch &c, std::ostream *out)
{
    *out << c.Name;
}

class MagicWandFailedSearch : public MagicWandTest,
                              public ::testing::WithParamInterface<TFailedSearch> {};

// The tolerance shown is the one that produced the corners shown.
TEST_P(MagicWandFailedSearch, KeepsTheThresholdOfTheCornersShown)
{
    // A strip two pixels wide of the start colour in a slightly different field: only a wide
    // tolerance finds a region large enough for corners.
    QImage image = Uniform(12, 12, qRgb(100, 100, 100));
    QPainter(&image).fillRect(4, 0, 2, 12, QColor(90, 100, 100));
    auto *wand = Wand(image, TPointD(4, 4), 50);
    const TCorners found = Points(*wand);
    ASSERT_EQ(found, RectangleCorners(0, 0, 12, 12));
    wand->SetThreshold(GetParam().Threshold);
    EXPECT_EQ(RegionMessages(), GetParam().Messages);
    EXPECT_EQ(Points(*wand), found);
    EXPECT_EQ(wand->GetThreshold(), 50u);
    EXPECT_EQ(wand->property("Threshold").toUInt(), 50u);
    wand->SetThreshold(60); // a later search from there still runs
    EXPECT_EQ(wand->GetThreshold(), 60u);
    EXPECT_EQ(Points(*wand), found);
    delete wand;
}

INSTANTIATE_TEST_SUITE_P(Searches, MagicWandFailedSearch,
                         ::testing::Values(TFailedSearch{"NoPixelMatches", 4000000000u, 1},
                                           TFailedSearch{"RegionTooNarrowForCorners", 0, 0}),
                         [](const ::testing::TestParamInfo<TFailedSearch> &info) {
                             return info.param.Name;
                         });

TEST_F(MagicWandTest, PictureStaysAliveForLaterSearches)
{
    auto image = std::make_unique<QImage>(Uniform(20, 12, qRgb(100, 100, 100)));
    QPainter(image.get()).fillRect(10, 0, 10, 12, QColor(110, 100, 100));
    auto *wand = Wand(*image, TPointD(3, 3), 9);
    image->fill(Qt::black); // the document's picture changes ...
    image.reset();          // ... and goes
    wand->SetThreshold(10);
    EXPECT_EQ(Points(*wand), RectangleCorners(0, 0, 20, 12));
    delete wand;
}

TEST_F(MagicWandTest, PropertyListEndsWithTheThreshold)
{
    const QImage image = Uniform(8, 8);
    auto *wand = Wand(image, TPointD(3, 3), 20);
    const TKuPropertyList &list = wand->PropertyList;
    ASSERT_EQ(list.Count(), 10);
    EXPECT_EQ(list.Name(8), QString("FillColor"));
    EXPECT_EQ(list.Name(9), QString("Threshold"));
    EXPECT_EQ(list.Details(9).KuPropertyType(), ptInteger);
    EXPECT_EQ(list.Details(9).Items(), QStringList{"0"});
    EXPECT_EQ(list.Details(9).Min(), 255);
    EXPECT_EQ(list.Details(9).Max(), std::numeric_limits<double>::max());
    EXPECT_EQ(wand->property("Threshold").toUInt(), 20u);
    EXPECT_EQ(wand->GetValueList().Count(), 4);
    delete wand;
}

TEST_F(MagicWandTest, JSONHoldsTheStartPointAfterTheFamilyPairs)
{
    draw.SetFontSize(12);
    QImage image = Uniform(12, 16, qRgb(0, 0, 255));
    QPainter(&image).fillRect(0, 8, 12, 8, Qt::red);
    auto *wand = Wand(image, TPointD(3.4, 7.5), 0);
    const std::string saved = JsonOf(*wand, 1);
    EXPECT_EQ(saved, R"({"Type":"Magic Wand","RotationAngle":"0.0",)"
                     R"("StartingPoint":[{"x":"3.3999999999999999","y":"7.5"}],"Index":1,"Tag":"",)"
                     R"("StrokeColor":4278190080,"StrokeMode":0,"LineThickness":0.0,)"
                     R"("FillColor":16777215,"UserText":"","ShowAutoText":1,"FontSize":12.0,)"
                     R"("FontName":"","Points":[{"x":"1.0","y":"9.0"},{"x":"1.0","y":"14.0"},)"
                     R"({"x":"10.0","y":"14.0"},{"x":"10.0","y":"9.0"},{"x":"2.0","y":"9.0"}],)"
                     R"("RotationMarker":[{"x":"5.5","y":"1.5"}]})");

    // Re-created from the file: no search, the document's threshold.
    draw.SetMagicWandThreshold(33);
    const QImage black = Uniform(12, 16, Qt::black);
    auto *loaded = ReloadWith<TKuVectorObjectPolygonMagicWand>(saved, [&] {
        return new TKuVectorObjectPolygonMagicWand(
            &draw, &black, TPointD(3.4, 7.5),
            static_cast<std::uint32_t>(draw.GetMagicWandThreshold()), true);
    });
    EXPECT_EQ(JsonOf(*loaded, 1), saved);
    EXPECT_EQ(loaded->GetThreshold(), 33u);
    EXPECT_DOUBLE_EQ(loaded->GetArea(), 9 * 5);
    delete loaded;
    delete wand;
}

} // namespace
