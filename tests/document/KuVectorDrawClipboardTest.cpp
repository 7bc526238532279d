#include "MeasurementFileFixture.h"

#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

class ClipboardTest : public MeasurementFileFixture {
protected:
    ClipboardTest() { QGuiApplication::clipboard()->clear(); }

    TKuVectorObjectLine *AddLineAt(TKuVectorDraw &document, double x, double y)
    {
        return new TKuVectorObjectLine(&document, TPointD(x, y), TPointD(x + 20, y + 10), false);
    }
    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
    static void SetClipboardText(const std::string &text)
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    // The clipboard's JSON, parsed.
    rapidjson::Document ClipboardJson() const
    {
        rapidjson::Document document;
        const QByteArray utf8 = ClipboardText().toUtf8();
        EXPECT_TRUE(
            JsonText::Parse(std::string_view(utf8.constData(), size_t(utf8.size())), document));
        return document;
    }
    std::vector<int> SelectedIndexes() const
    {
        std::vector<int> indexes;
        for (int i = 0; i < draw.GetObjectCount(); ++i)
            if (draw.IsObjectSelected(i))
                indexes.push_back(i);
        return indexes;
    }
};

TEST_F(ClipboardTest, CopyHoldsTheSelectedObjectsWithTheirListIndexes)
{
    form.SetUnit(QStringLiteral("cm"));
    form.SetImageDistance(50);
    form.SetRealDistance(2);
    for (int i = 0; i < 5; ++i)
        AddLineAt(draw, 10 * i, 5);
    draw.GetObject(1)->SetSelected(true);
    draw.GetObject(3)->SetSelected(true);
    ASSERT_TRUE(draw.CopyToClipBoard());
    EXPECT_EQ(draw.PasteCount, 1u);
    const QString text = ClipboardText();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"cm\",\"ImageDistance\":"
        "\"50.0\",\"RealDistance\":\"2.0\",\"VectorObjects\":[{")));
    EXPECT_FALSE(text.contains(QStringLiteral("RulerVisible")));
    EXPECT_FALSE(text.contains(QLatin1Char(' ')));
    const rapidjson::Document json = ClipboardJson();
    const rapidjson::Value &objects = json["VectorObjects"];
    ASSERT_EQ(objects.Size(), 2u);
    EXPECT_EQ(*TJSONObject::ScalarText(objects[0]["Index"]), QStringLiteral("1"));
    EXPECT_EQ(*TJSONObject::ScalarText(objects[1]["Index"]), QStringLiteral("3"));
}

TEST_F(ClipboardTest, EachPasteShiftsOneStepFurther)
{
    AddLineAt(draw, 100, 50)->SetSelected(true);
    ASSERT_TRUE(draw.CopyToClipBoard());
    const std::vector<QPointF> expected = {{112, 58}, {124, 66}, {136, 74}};
    for (size_t n = 0; n < expected.size(); ++n) {
        ASSERT_TRUE(draw.PasteFromClipBoard());
        ASSERT_EQ(draw.GetObjectCount(), int(n) + 2);
        const TKuVectorObject *pasted = draw.GetObject(int(n) + 1);
        EXPECT_EQ(pasted->GetMarkerPoint(0), expected[n]);
        EXPECT_EQ(pasted->GetMarkerPoint(1), expected[n] + QPointF(20, 10));
        EXPECT_EQ(SelectedIndexes(), std::vector<int>{int(n) + 1});
    }
    EXPECT_EQ(draw.PasteCount, 4u);
}

TEST_F(ClipboardTest, PasteBeforeAnyCopyKeepsTheCoordinates)
{
    DrawingSurface other;
    AddLineAt(*other.draw, 30, 40)->SetSelected(true);
    ASSERT_TRUE(other.draw->CopyToClipBoard());
    std::vector<QObject *> inserted, selected;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    draw.OnObjectSelected = [&](QObject *sender) { selected.push_back(sender); };
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(0), QPointF(30, 40));
    EXPECT_EQ(inserted, std::vector<QObject *>{draw.GetObject(0)});
    EXPECT_EQ(selected, std::vector<QObject *>{draw.GetObject(0)});
    EXPECT_EQ(draw.PasteCount, 1u);
}

TEST_F(ClipboardTest, PastedRulerBringsItsCalibrationUnlessOneIsThere)
{
    form.SetUnit(QStringLiteral("mm"));
    form.SetImageDistance(250);
    form.SetRealDistance(10);
    DrawingSurface measurementA;
    auto *ruler =
        new TKuVectorObjectScale(measurementA.draw.get(), TPointD(10, 20), TPointD(260, 20), false);
    ruler->SetSelected(true);
    ASSERT_TRUE(measurementA.draw->CopyToClipBoard());

    form.SetUnit(QStringLiteral("px"));
    form.SetImageDistance(1);
    form.SetRealDistance(1);
    int scaleChanges = 0;
    draw.OnScaleChanged = [&](QObject *sender) {
        EXPECT_EQ(sender, nullptr);
        ++scaleChanges;
    };
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetScaleIndex(), 0);
    EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(0), QPointF(10, 20)); // a ruler is not shifted
    EXPECT_EQ(form.Unit(), QStringLiteral("mm"));
    EXPECT_EQ(form.ImageDistance(), 250);
    EXPECT_EQ(form.RealDistance(), 10);
    EXPECT_EQ(scaleChanges, 1);

    form.SetUnit(QStringLiteral("in"));
    ASSERT_TRUE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetObjectCount(), 1); // the second ruler is skipped
    EXPECT_EQ(form.Unit(), QStringLiteral("in"));
    EXPECT_EQ(scaleChanges, 1);
}

struct UnsoundRulerCase {
    const char *Name;
    const char *ImageDistance;
    const char *RealDistance;
};

class UnsoundRulerPaste : public ClipboardTest,
                          public ::testing::WithParamInterface<UnsoundRulerCase> {};

// The ruler is pasted, but a calibration that would show wrong values is not taken.
TEST_P(UnsoundRulerPaste, ComesWithoutItsCalibration)
{
    form.SetUnit(QStringLiteral("cm"));
    SetClipboardText(std::string("{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
                                 "\"ImageDistance\":\"") +
                     GetParam().ImageDistance + "\",\"RealDistance\":\"" + GetParam().RealDistance +
                     "\",\"VectorObjects\":[" +
                     Element("Scale", Point(0, 0) + "," + Point(100, 0)) + "]}");
    int scaleChanges = 0;
    draw.OnScaleChanged = [&](QObject *) { ++scaleChanges; };
    ASSERT_TRUE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetScaleIndex(), 0);
    EXPECT_EQ(form.Unit(), QStringLiteral("cm"));
    EXPECT_EQ(scaleChanges, 0);
    EXPECT_TRUE(modal.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnsoundRulerPaste,
    ::testing::Values(UnsoundRulerCase{"NoImageDistance", "0.0", "5.0"},
                      UnsoundRulerCase{"BelowTheSmallestScale", "1.0", "1e200"},
                      UnsoundRulerCase{"InfinitePixelsPerUnit", "1e300", "1e-300"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(ClipboardTest, PictureOrNothingOnTheClipboardIsNoPaste)
{
    EXPECT_FALSE(draw.PasteFromClipBoard());
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_FALSE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetObjectCount(), 0);
}

TEST_F(ClipboardTest, PlainTextChangesNothing)
{
    AddLineAt(draw, 1, 1)->SetSelected(true);
    draw.PasteCount = 3;
    for (const char *text : {"just some words", "[1,2,3]", "{}", "\"a string\""}) {
        SetClipboardText(text);
        EXPECT_TRUE(draw.PasteFromClipBoard()) << text;
        EXPECT_EQ(draw.GetObjectCount(), 1) << text;
        EXPECT_EQ(SelectedIndexes(), std::vector<int>{0}) << text;
    }
    EXPECT_EQ(draw.PasteCount, 3u);
}

TEST_F(ClipboardTest, MeasurementFollowedByMoreTextChangesNothing)
{
    AddLineAt(draw, 1, 1)->SetSelected(true);
    SetClipboardText("{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
                     "\"ImageDistance\":\"1.0\",\"RealDistance\":\"1.0\",\"VectorObjects\":[" +
                     Element("Line", Point(5, 5) + "," + Point(9, 9)) + "]} and some words");
    EXPECT_TRUE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(SelectedIndexes(), std::vector<int>{0});
    EXPECT_EQ(draw.PasteCount, 0u);
}

TEST_F(ClipboardTest, ForeignJsonObjectOnlyDeselects)
{
    AddLineAt(draw, 1, 1)->SetSelected(true);
    draw.PasteCount = 2;
    SetClipboardText("{\"name\":\"something else\",\"size\":3}");
    EXPECT_TRUE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_TRUE(SelectedIndexes().empty());
    EXPECT_EQ(draw.PasteCount, 2u);
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(ClipboardTest, OtherTypeAndVersionArePastedAlike)
{
    SetClipboardText("{\"Type\":\"Other\",\"Version\":\"7\",\"Unit\":\"mm\","
                     "\"ImageDistance\":\"1.0\",\"RealDistance\":\"1.0\",\"VectorObjects\":[" +
                     Element("Line", Point(5, 5) + "," + Point(9, 9)) + "]}");
    ASSERT_TRUE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.PasteCount, 1u);
}

TEST_F(ClipboardTest, DamagedElementEndsThePasteAndLeavesWholeObjectsOnly)
{
    std::string damaged = Element("Line", Point(3, 3) + "," + Point(9, 9));
    damaged.replace(damaged.find("\"1.5\""), 5, "\"thick\"");
    const std::string good = Element("Line", Point(5, 5) + "," + Point(9, 9));
    SetClipboardText("{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
                     "\"ImageDistance\":\"1.0\",\"RealDistance\":\"1.0\",\"VectorObjects\":[" +
                     good + "," + damaged + "," + good + "]}");
    std::vector<QObject *> inserted;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(inserted, std::vector<QObject *>{draw.GetObject(0)});
    EXPECT_TRUE(draw.IsObjectSelected(0));
    EXPECT_EQ(draw.PasteCount, 0u);
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(ClipboardTest, UnreadableRotationAngleEndsThePasteWithoutMessage)
{
    const std::string triangle = Point(20, 20) + "," + Point(80, 30) + "," + Point(40, 70);
    SetClipboardText(
        "{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
        "\"ImageDistance\":\"1.0\",\"RealDistance\":\"1.0\",\"VectorObjects\":[" +
        Element("Polygon", triangle, "\"RotationAngle\":\"nan\"," + RotationAt(50, 0)) + "," +
        Element("Line", Point(7, 7) + "," + Point(9, 9)) + "]}");
    ASSERT_TRUE(draw.PasteFromClipBoard());
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(draw.PasteCount, 0u);
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(ClipboardTest, NegativeOrInfiniteSizesAreNotTaken)
{
    draw.SetLineThickness(2.5f);
    draw.SetFontSize(11);
    std::string line = Element("Line", Point(5, 5) + "," + Point(9, 9));
    line.replace(line.find("\"1.5\""), 5, "-5");
    line.replace(line.find("\"14.0\""), 6, "\"inf\"");
    SetClipboardText("{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
                     "\"ImageDistance\":\"1.0\",\"RealDistance\":\"1.0\",\"VectorObjects\":[" +
                     line + "]}");
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetLineThickness(), 2.5);
    EXPECT_EQ(draw.GetObject(0)->GetFontSize(), 11.0);
    EXPECT_EQ(draw.PasteCount, 1u);
}

TEST_F(ClipboardTest, HandlerThatDeletesAPastedObjectDoesNotStopThePaste)
{
    SetClipboardText("{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
                     "\"ImageDistance\":\"1.0\",\"RealDistance\":\"1.0\",\"VectorObjects\":[" +
                     Element("Line", Point(5, 5) + "," + Point(9, 9)) + "," +
                     Element("Line", Point(7, 7) + "," + Point(9, 9)) + "]}");
    int seen = 0;
    draw.OnObjectInserted = [&](QObject *sender) {
        if (seen++ == 0)
            delete sender; // the first one is refused
    };
    ASSERT_TRUE(draw.PasteFromClipBoard());
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(0), QPointF(7, 7));
    EXPECT_TRUE(draw.IsObjectSelected(0));
    EXPECT_EQ(draw.PasteCount, 1u);
}

} // namespace
