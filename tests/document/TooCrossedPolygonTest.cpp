// Polygons from a file or the clipboard whose edges cross one another too often for their
// outline to be traced: they are read like any other, measure no area, and one message names
// them after the objects are read.
#include "MeasurementFileFixture.h"

#include "common/CrossingStar.h"
#include "geometry/MathPolygon.h"
#include "objects/KuVectorObjectPolygon.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const std::size_t StarCorners = CrossingStarCornersBeyond(OutlineCrossingLimit);

std::string StarPointsOf(std::size_t corners)
{
    std::string points;
    for (const auto &[x, y] : CrossingStar(corners)) {
        if (!points.empty())
            points += ',';
        points += Point(x, y);
    }
    return points;
}

std::string StarPoints()
{
    return StarPointsOf(StarCorners);
}

std::string StarElement(const std::string &type, const std::string &extra = std::string())
{
    return Element(type, StarPoints(), TurnAndRotationAt(600, 50) + extra);
}

std::string Triangle()
{
    return Element("Polygon", Point(20, 20) + "," + Point(80, 20) + "," + Point(20, 80),
                   TurnAndRotationAt(50, 0));
}

std::string Line()
{
    return Element("Line", Point(1, 2) + "," + Point(30, 40));
}

QString Named(const char *caption)
{
    return QStringLiteral("\"%1\" with %2 corners").arg(QLatin1String(caption)).arg(StarCorners);
}

class TooCrossedPolygonTest : public MeasurementFileFixture {
protected:
    TKuVectorObjectPolygon *PolygonAt(int index) const
    {
        return qobject_cast<TKuVectorObjectPolygon *>(draw.GetObject(index));
    }
    QString FirstLineOfLastReport() const { return LastReportText().section(QLatin1Char('\n'), 0, 0); }
    QString LastReportTitle() const
    {
        const auto calls = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
        return calls.empty() ? QString() : calls.back().Title;
    }
};

TEST_F(TooCrossedPolygonTest, FileLoadsOnAndNamesThePolygonOnce)
{
    ASSERT_TRUE(Load(FileText(StarElement("Polygon") + "," + Triangle() + "," + Line())));
    ASSERT_EQ(draw.GetObjectCount(), 3);
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1105")});
    EXPECT_EQ(LastReportTitle(), QStringLiteral("Load from file error"));
    EXPECT_EQ(FirstLineOfLastReport(),
              QStringLiteral("Load from file error #1105: The polygon %1 crosses itself too often "
                             "for its area to be measured; its area shows as 0.")
                  .arg(Named("Polygon")));
    EXPECT_TRUE(PolygonAt(0)->HasTooManyCrossings());
    EXPECT_EQ(PolygonAt(0)->GetArea(), 0);
    EXPECT_EQ(PolygonAt(0)->MarkerCount(), int(StarCorners));
    EXPECT_DOUBLE_EQ(PolygonAt(1)->GetArea(), 1800);
    EXPECT_EQ(draw.GetObject(2)->GetTypeName(), QStringLiteral("Line"));
}

TEST_F(TooCrossedPolygonTest, SeveralPolygonsOfTheFamilyShareOneMessage)
{
    const std::string wand = StarElement("Magic Wand", "\"StartingPoint\":[" + Point(600, 600) + "],");
    ASSERT_TRUE(Load(FileText(StarElement("Polygon", "\"Tag\":\"roof\",") + "," + Line() + "," +
                              wand)));
    ASSERT_EQ(draw.GetObjectCount(), 3);
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1105")});
    EXPECT_EQ(FirstLineOfLastReport(),
              QStringLiteral("Load from file error #1105: The polygons %1, %2 cross themselves too "
                             "often for their areas to be measured; their areas show as 0.")
                  .arg(Named("Polygon (roof)"), Named("Magic Wand")));
    EXPECT_EQ(PolygonAt(2)->GetArea(), 0);
}

// The objects read before a damaged element stay, and the message names what they hold.
TEST_F(TooCrossedPolygonTest, FileWithADamagedElementReportsBoth)
{
    const std::string damaged = "{\"Type\":\"Line\",\"Points\":[" + Point(0, 0) + "," +
                                Point(5, 5) + "]}";
    ASSERT_TRUE(Load(FileText(StarElement("Polygon") + "," + damaged + "," + Triangle())));
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(ReportedCodes(), (QStringList{QStringLiteral("#1062"), QStringLiteral("#1105")}));
}

TEST_F(TooCrossedPolygonTest, PolygonsOfTheDocumentBeforeTheLoadAreNotNamedAgain)
{
    ASSERT_TRUE(Load(FileText(StarElement("Polygon"))));
    ASSERT_TRUE(Load(FileText(Triangle())));
    EXPECT_EQ(draw.GetObjectCount(), 2);
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1105")});
}

// Stars of about 0.6 times the limit's crossings each: one file traces no more than the limit
// in all, so that many polygons hold the window no longer than one at the limit.
TEST_F(TooCrossedPolygonTest, PolygonsOfOneFileShareOneLimit)
{
    const std::size_t corners = CrossingStarCornersBeyond(OutlineCrossingLimit * 6 / 10);
    const std::string star = Element("Polygon", StarPointsOf(corners), TurnAndRotationAt(600, 50));
    ASSERT_TRUE(Load(FileText(star + "," + star + "," + star + "," + Triangle())));
    ASSERT_EQ(draw.GetObjectCount(), 4);
    EXPECT_FALSE(PolygonAt(0)->HasTooManyCrossings());
    EXPECT_GT(PolygonAt(0)->GetArea(), 0);
    EXPECT_TRUE(PolygonAt(1)->HasTooManyCrossings());
    EXPECT_TRUE(PolygonAt(2)->HasTooManyCrossings());
    EXPECT_DOUBLE_EQ(PolygonAt(3)->GetArea(), 1800);
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1105")});
}

class TooCrossedPastedPolygonTest : public TooCrossedPolygonTest {
protected:
    TooCrossedPastedPolygonTest() { QGuiApplication::clipboard()->clear(); }
    ~TooCrossedPastedPolygonTest() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(TooCrossedPastedPolygonTest, PasteGoesOnAndNamesThePolygonOnce)
{
    const std::string text = "{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
                             "\"ImageDistance\":\"250.0\",\"RealDistance\":\"10.0\","
                             "\"VectorObjects\":[" +
                             StarElement("Polygon") + "," + Line() + "]}";
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetObjectCount(), 2);
    EXPECT_TRUE(draw.IsObjectSelected(0) && draw.IsObjectSelected(1));
    EXPECT_EQ(draw.PasteCount, 1u);
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1105")});
    EXPECT_EQ(LastReportTitle(), QStringLiteral("Paste error"));
    EXPECT_EQ(FirstLineOfLastReport(),
              QStringLiteral("Paste error #1105: The polygon %1 crosses itself too often for its "
                             "area to be measured; its area shows as 0.")
                  .arg(Named("Polygon")));
    EXPECT_EQ(PolygonAt(0)->GetArea(), 0);
}

TEST_F(TooCrossedPastedPolygonTest, CopiedPolygonIsNamedAgainWhenPasted)
{
    ASSERT_TRUE(Load(FileText(StarElement("Polygon") + "," + Triangle())));
    draw.GetObject(0)->SetSelected(true);
    draw.GetObject(1)->SetSelected(true);
    ASSERT_TRUE(draw.CopyToClipBoard());
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetObjectCount(), 4);
    EXPECT_EQ(ReportedCodes(), (QStringList{QStringLiteral("#1105"), QStringLiteral("#1105")}));
    EXPECT_TRUE(PolygonAt(2)->HasTooManyCrossings());
    EXPECT_DOUBLE_EQ(PolygonAt(3)->GetArea(), 1800);
}

// A pasted polygon is measured where it is read and again where it is moved to: one within the
// limit is measured.
TEST_F(TooCrossedPastedPolygonTest, PolygonWithinTheLimitIsMeasuredWhereItIsPasted)
{
    const std::size_t corners = CrossingStarCornersBeyond(OutlineCrossingLimit) - 2;
    ASSERT_TRUE(Load(FileText(Element("Polygon", StarPointsOf(corners), TurnAndRotationAt(600, 50)))));
    draw.GetObject(0)->SetSelected(true);
    ASSERT_TRUE(draw.CopyToClipBoard());
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetObjectCount(), 2);
    EXPECT_FALSE(PolygonAt(1)->HasTooManyCrossings());
    EXPECT_NEAR(PolygonAt(1)->GetArea(), PolygonAt(0)->GetArea(), 1e-6 * PolygonAt(0)->GetArea());
    EXPECT_TRUE(ReportedCodes().isEmpty());
}

TEST_F(TooCrossedPastedPolygonTest, PasteWithoutSuchPolygonsSaysNothing)
{
    ASSERT_TRUE(Load(FileText(Triangle() + "," + Line())));
    draw.GetObject(0)->SetSelected(true);
    ASSERT_TRUE(draw.CopyToClipBoard());
    ASSERT_TRUE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetObjectCount(), 3);
    EXPECT_TRUE(ReportedCodes().isEmpty());
}

} // namespace
