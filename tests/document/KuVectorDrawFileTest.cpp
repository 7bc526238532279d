#include "MeasurementFileFixture.h"

#include "common/UnwritableFolder.h"

#include "common/CaseName.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"
#include "platform/Base64Text.h"

#include <QBuffer>
#include <QImage>

namespace {

using MeasurementFileTest = MeasurementFileFixture;

TEST_F(MeasurementFileTest, EmptyDocumentIsOneCompactLine)
{
    form.SetUnit(QStringLiteral("mm"));
    form.SetImageDistance(2);
    form.SetRealDistance(0.1);
    ASSERT_TRUE(draw.SaveToFile(Path(), false, QStringLiteral("ignored.png"), QStringLiteral("x")));
    EXPECT_EQ(ReadFile(), QByteArray("{\"Type\":\"KuVectorDraw\",\"Version\":\"100\","
                                     "\"ContainsImageData\":\"0\",\"Unit\":\"mm\","
                                     "\"ImageDistance\":\"2.0\","
                                     "\"RealDistance\":\"0.10000000000000001\","
                                     "\"RulerVisible\":\"-1\",\"VectorObjects\":[]}\r\n"));
}

TEST_F(MeasurementFileTest, CalibrationReadsBackToTheSameDoubles)
{
    form.SetUnit(QStringLiteral("mm"));
    form.SetImageDistance(2);
    form.SetRealDistance(0.1);
    ASSERT_TRUE(draw.SaveToFile(Path(), false, QString(), QString()));
    form.SetUnit(QStringLiteral("in"));
    form.SetImageDistance(7);
    form.SetRealDistance(3);
    int scaleChanges = 0;
    draw.OnScaleChanged = [&](QObject *sender) {
        EXPECT_EQ(sender, nullptr);
        ++scaleChanges;
    };
    ASSERT_TRUE(draw.LoadFromFile(Path()));
    EXPECT_EQ(form.Unit(), QStringLiteral("mm"));
    EXPECT_EQ(form.ImageDistance(), 2.0);
    EXPECT_EQ(form.RealDistance(), 0.1);
    EXPECT_EQ(scaleChanges, 1);
    EXPECT_TRUE(ReportedCodes().isEmpty());
}

struct VersionCase {
    const char *Version;
    bool Accepted;
};

class FileVersionTest : public MeasurementFileFixture,
                        public ::testing::WithParamInterface<VersionCase> {};

TEST_P(FileVersionTest, VersionIsReadThroughItsText)
{
    const std::string header = std::string("\"Type\":\"KuVectorDraw\",\"Version\":") +
                               GetParam().Version + ",\"ContainsImageData\":\"0\",";
    EXPECT_EQ(Load(FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)), header)),
              GetParam().Accepted);
    EXPECT_EQ(draw.GetObjectCount(), GetParam().Accepted ? 1 : 0);
    if (!GetParam().Accepted) {
        EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#894")});
        const QString found = QString::fromLatin1(GetParam().Version).remove(QLatin1Char('"'));
        EXPECT_TRUE(LastReportText().contains(
            QStringLiteral("Required/found file version:  100 / ") + found + QLatin1String("\n")));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FileVersionTest,
                         ::testing::Values(VersionCase{"\"100\"", true}, VersionCase{"100", true},
                                           VersionCase{"\"101\"", false},
                                           VersionCase{"\"abc\"", false},
                                           VersionCase{"100.0", false}),
                         [](const auto &info) {
                             return CaseName(info.param.Version[0] == '"' ? "Text" : "Number",
                                             info.param.Version);
                         });

TEST_F(MeasurementFileTest, TypeIsComparedWithItsLetterCase)
{
    const std::string header =
        "\"Type\":\"kuvectordraw\",\"Version\":\"100\",\"ContainsImageData\":\"0\",";
    EXPECT_FALSE(Load(FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)), header)));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#890")});
    EXPECT_TRUE(LastReportText().contains(QStringLiteral(" KuVectorDraw / kuvectordraw")));
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(form.Unit(), QString());
}

TEST_F(MeasurementFileTest, TextThatIsNotJsonIsRefusedAndAnEmptyObjectSilently)
{
    EXPECT_FALSE(Load("this is no measurement"));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1048")});
    EXPECT_FALSE(Load("[1,2]"));
    EXPECT_FALSE(Load("{}"));
    EXPECT_EQ(ReportedCodes().size(), 2);
}

TEST_F(MeasurementFileTest, SecondRulerIsSkippedSilently)
{
    const std::string ruler = Element("Scale", Point(0, 0) + "," + Point(100, 0));
    ASSERT_TRUE(Load(FileText(ruler + "," + ruler)));
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetScaleIndex(), 0);
    EXPECT_TRUE(ReportedCodes().isEmpty());
}

TEST_F(MeasurementFileTest, FailedCountCheckIsReportedAndLoadingGoesOn)
{
    const std::string threeCorners =
        Element("Rectangle", Point(0, 0) + "," + Point(5, 0) + "," + Point(5, 5), RotationAt(5, 0));
    const std::string line = Element("Line", Point(1, 1) + "," + Point(5, 5));
    ASSERT_TRUE(Load(FileText(threeCorners + "," + line)));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#194")});
    EXPECT_TRUE(LastReportText().contains(QStringLiteral("\n\nAddRectangle\n\n")));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetTypeName(), QStringLiteral("Line"));
}

TEST_F(MeasurementFileTest, CountChecksOfEveryReader)
{
    struct Case {
        std::string Element;
        const char *Code;
    };
    const std::string onePoint = Point(1, 1);
    const std::string twoPoints = onePoint + "," + Point(2, 2);
    const std::vector<Case> cases = {
        {Element("Line", onePoint), "#122"},
        {Element("Scale", onePoint), "#146"},
        {Element("Ellipse", onePoint + "," + onePoint + "," + onePoint, RotationAt(1, 1)), "#242"},
        {Element("Circle", Corners()), "#283"},
        {Element("Text", Corners(), "\"RotationMarker\":[],"), "#323"},
        {Element("Dxf", onePoint, RotationAt(1, 1)), "#323"},
        {Element("Polygon", twoPoints, RotationAt(1, 1)), "#437"},
        {Element("Curve", Corners()), "#480"},
        {Element("Closed Curve", twoPoints, RotationAt(1, 1)), "#523"},
        {Element("Magic Wand", twoPoints, RotationAt(1, 1)), "#582"},
        {Element("Polyline", twoPoints, RotationAt(1, 1)), "#649"},
        {Element("Angle", twoPoints), "#684"},
        {Element("Rectangle", Corners(),
                 "\"RotationMarker\":[" + Point(1, 1) + "," + Point(2, 2) + "],"),
         "#194"},
    };
    for (const Case &c : cases) {
        const auto before = ReportedCodes().size();
        ASSERT_TRUE(Load(FileText(c.Element)));
        ASSERT_EQ(ReportedCodes().size(), before + 1) << c.Element;
        EXPECT_EQ(ReportedCodes().last(), QString::fromLatin1(c.Code)) << c.Element;
    }
    EXPECT_EQ(draw.GetObjectCount(), 0);
}

TEST_F(MeasurementFileTest, UnreadablePointSkipsTheElementWithoutMessage)
{
    const std::string noY =
        Element("Polygon", Point(1, 1) + ",{\"x\":\"5.0\"}," + Point(9, 9), RotationAt(5, 0));
    const std::string badNumber = Element("Line", Point(1, 1) + ",{\"x\":\"5,0\",\"y\":\"1\"}");
    const std::string good = Element("Line", Point(2, 2) + "," + Point(8, 8));
    ASSERT_TRUE(Load(FileText(noY + "," + badNumber + "," + good)));
    EXPECT_TRUE(ReportedCodes().isEmpty());
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(0), QPointF(2, 2));
}

TEST_F(MeasurementFileTest, DamagedCommonPairEndsTheListAndLeavesNoHalfObject)
{
    std::string noFontName = Element("Line", Point(3, 3) + "," + Point(9, 9));
    noFontName.replace(noFontName.find(",\"FontName\":\"Sans\""), 18, "");
    const std::string first = Element("Line", Point(1, 1) + "," + Point(5, 5));
    const std::string after = Element("Line", Point(2, 2) + "," + Point(6, 6));
    std::vector<QObject *> inserted;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    ASSERT_TRUE(Load(FileText(first + "," + noFontName + "," + after)));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1062")});
    EXPECT_TRUE(LastReportText().contains(QStringLiteral("FontName")));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(0), QPointF(1, 1));
    EXPECT_EQ(inserted, std::vector<QObject *>{draw.GetObject(0)});
}

TEST_F(MeasurementFileTest, CommonPairsAreAppliedAndTheTagIsOptional)
{
    const std::string tagged = Element("Line", Point(1, 1) + "," + Point(5, 5), "\"Tag\":\"A7\",");
    const std::string untagged = Element("Line", Point(1, 1) + "," + Point(5, 5));
    ASSERT_TRUE(Load(FileText(tagged + "," + untagged)));
    ASSERT_EQ(draw.GetObjectCount(), 2);
    const TKuVectorObject *object = draw.GetObject(0);
    EXPECT_EQ(object->GetTag(), QStringLiteral("A7"));
    EXPECT_EQ(object->GetLineThickness(), 1.5);
    EXPECT_EQ(object->GetStrokeColor(), 0xFFFF0000u);
    EXPECT_EQ(object->GetFillColor(), 0x20FF0000u);
    EXPECT_EQ(object->GetUserText(), QStringLiteral("note"));
    EXPECT_FALSE(object->GetShowAutoText());
    EXPECT_EQ(object->GetFontSize(), 14.0);
    EXPECT_EQ(object->GetFontName(), QStringLiteral("Sans"));
    EXPECT_FALSE(object->GetSelected());
    EXPECT_EQ(draw.GetObject(1)->GetTag(), QString());
}

// The stroke mode written with each object is not read: a loaded object of any class takes
// the document's.
TEST_F(MeasurementFileTest, LoadedObjectsTakeTheDocumentsStrokeMode)
{
    draw.SetStrokeMode(vsmDraw);
    std::string elements = EveryClass();
    for (size_t at = elements.find("\"LineThickness\""); at != std::string::npos;
         at = elements.find("\"LineThickness\"", at + 30))
        elements.insert(at, "\"StrokeMode\":\"0\",");
    ASSERT_TRUE(Load(FileText(elements)));
    ASSERT_EQ(draw.GetObjectCount(), 13);
    for (int i = 0; i < draw.GetObjectCount(); ++i) {
        EXPECT_EQ(draw.GetObject(i)->GetStrokeMode(), vsmDraw)
            << draw.GetObject(i)->GetTypeName().toStdString();
        EXPECT_EQ(draw.GetObject(i)->GetLineThickness(), 1.5); // the file's own
    }
}

TEST_F(MeasurementFileTest, HeaderFailureKeepsTheRulerVisibilityAndGoesOn)
{
    draw.SetRulerVisible(false);
    const std::string header = "\"Type\":\"KuVectorDraw\",\"Version\":\"100\",";
    const std::string ruler = Element("Scale", Point(0, 0) + "," + Point(100, 0));
    ASSERT_TRUE(Load(FileText(ruler, header)));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1041")});
    EXPECT_FALSE(draw.GetRulerVisible());
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_FALSE(draw.GetObject(0)->GetPaintBox()->isVisible());
    EXPECT_EQ(form.Unit(), QStringLiteral("mm"));
}

TEST_F(MeasurementFileTest, RulerVisibilityOfTheFileIsApplied)
{
    std::string text = FileText(Element("Scale", Point(0, 0) + "," + Point(100, 0)));
    text.replace(text.find("\"RulerVisible\":\"-1\""), 19, "\"RulerVisible\":\"FALSE\"");
    ASSERT_TRUE(Load(text));
    EXPECT_FALSE(draw.GetRulerVisible());
    EXPECT_FALSE(draw.GetObject(0)->GetPaintBox()->isVisible());
}

TEST_F(MeasurementFileTest, PictureIsTakenOnlyWhenTheFileSaysItHasOne)
{
    draw.ImageData = QStringLiteral("old");
    const std::string withoutFlag = "\"Type\":\"KuVectorDraw\",\"Version\":\"100\","
                                    "\"ContainsImageData\":\"0\",\"ImageData\":\"QUJD\","
                                    "\"ImageFileName\":\"a.png\",";
    ASSERT_TRUE(Load(FileText("", withoutFlag)));
    EXPECT_EQ(draw.ImageData, QString());
    EXPECT_EQ(draw.ImageFileName, QString());
    std::string withFlag = withoutFlag;
    withFlag.replace(withFlag.find("\"0\""), 3, "\"true\"");
    ASSERT_TRUE(Load(FileText("", withFlag)));
    EXPECT_EQ(draw.ImageData, QStringLiteral("QUJD"));
    EXPECT_EQ(draw.ImageFileName, QStringLiteral("a.png"));
}

TEST_F(MeasurementFileTest, EmptyUnitLoadsAsPixels)
{
    std::string text = FileText("");
    text.replace(text.find("\"Unit\":\"mm\""), 11, "\"Unit\":\"\"");
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(form.Unit(), QStringLiteral("px"));
}

struct CalibrationCase {
    const char *ImageDistance;
    const char *RealDistance;
    bool Applied;
};

class FileCalibrationTest : public MeasurementFileFixture,
                            public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(FileCalibrationTest, OnlyASoundCalibrationIsApplied)
{
    form.SetUnit(QStringLiteral("cm"));
    form.SetImageDistance(40);
    form.SetRealDistance(2);
    std::string text = FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)));
    text.replace(text.find("\"250.0\""), 7, std::string("\"") + GetParam().ImageDistance + "\"");
    text.replace(text.find("\"10.0\""), 6, std::string("\"") + GetParam().RealDistance + "\"");
    int scaleChanges = 0;
    draw.OnScaleChanged = [&](QObject *) { ++scaleChanges; };
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(scaleChanges, GetParam().Applied ? 1 : 0);
    EXPECT_EQ(form.Unit(), GetParam().Applied ? QStringLiteral("mm") : QStringLiteral("cm"));
    EXPECT_EQ(ReportedCodes().size(), GetParam().Applied ? 0 : 1);
    EXPECT_EQ(draw.GetObjectCount(), 1); // the objects load either way
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileCalibrationTest,
    ::testing::Values(CalibrationCase{"250.0", "10.0", true}, CalibrationCase{"0.0", "0.0", true},
                      CalibrationCase{"250.0", "0.0", true}, CalibrationCase{"0.0", "10.0", false},
                      CalibrationCase{"-250.0", "10.0", false},
                      CalibrationCase{"250.0", "-10.0", false}),
    [](const auto &info) { return CaseName(info.param.ImageDistance, info.param.RealDistance); });

TEST_F(MeasurementFileTest, UnreadableCalibrationLoadsNoObjects)
{
    std::string text = FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)));
    text.replace(text.find("\"10.0\""), 6, "\"1e999\"");
    int scaleChanges = 0;
    draw.OnScaleChanged = [&](QObject *) { ++scaleChanges; };
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1062")});
    EXPECT_EQ(scaleChanges, 0);
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(form.Unit(), QString());
}

TEST_F(MeasurementFileTest, Utf8FileWithByteOrderMarkLoads)
{
    std::string text =
        FileText(Element("Line", Point(1, 1) + "," + Point(5, 5), "\"Tag\":\"Größe\","));
    text.replace(text.find("\"Unit\":\"mm\""), 11, "\"Unit\":\"µm\"");
    WriteFile(QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(text));
    ASSERT_TRUE(draw.LoadFromFile(Path()));
    EXPECT_EQ(form.Unit(), QStringLiteral("µm"));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetTag(), QStringLiteral("Größe"));
}

TEST_F(MeasurementFileTest, TextOutsideAsciiIsSavedAsUtf8WithByteOrderMark)
{
    form.SetUnit(QStringLiteral("µm"));
    ASSERT_TRUE(draw.SaveToFile(Path(), false, QString(), QString()));
    const QByteArray bytes = ReadFile();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF{\"Type\""));
    EXPECT_TRUE(bytes.contains("\"Unit\":\"\xC2\xB5m\""));
    form.SetUnit(QStringLiteral("mm"));
    ASSERT_TRUE(draw.LoadFromFile(Path()));
    EXPECT_EQ(form.Unit(), QStringLiteral("µm"));
}

TEST_F(MeasurementFileTest, OldWindowsCodePageFileLoads)
{
    std::string text = FileText("");
    text.replace(text.find("\"Unit\":\"mm\""), 11, "\"Unit\":\"\xB5m\"");
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(form.Unit(), QStringLiteral("µm"));
}

TEST_F(MeasurementFileTest, MissingFileIsShownAndLeavesTheDocumentAlone)
{
    EXPECT_FALSE(draw.LoadFromFile(Path(QStringLiteral("none.zlt"))));
    ASSERT_EQ(modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).size(), 1u);
    EXPECT_TRUE(LastReportText().contains(QStringLiteral("none.zlt")));
}

TEST_F(MeasurementFileTest, FailedSaveKeepsThePreviousFileAndSaysWhy)
{
    WriteFile(QByteArray("previous measurement"));
    new TKuVectorObjectLine(&draw, TPointD(0, 0), TPointD(1, 1), false);
    {
        UnwritableFolder locked(folder.path());
        if (!locked.Locked())
            GTEST_SKIP() << "this file system cannot lock a folder";
        EXPECT_FALSE(draw.SaveToFile(Path(), false, QString(), QString()));
    }
    EXPECT_EQ(ReadFile(), QByteArray("previous measurement"));
    ASSERT_EQ(modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).size(), 1u);
    EXPECT_TRUE(LastReportText().contains(QStringLiteral("m.zlt")));
}

TEST_F(MeasurementFileTest, LoadingAddsToTheObjectsAlreadyThere)
{
    new TKuVectorObjectLine(&draw, TPointD(0, 0), TPointD(1, 1), false);
    ASSERT_TRUE(Load(FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)))));
    EXPECT_EQ(draw.GetObjectCount(), 2);
}

TEST_F(MeasurementFileTest, HasJsonKeyComparesTheNameExactly)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse("{\"Tag\":\"x\"}", document));
    const TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(TKuVectorDraw::HasJSONKey(json, QStringLiteral("Tag")));
    EXPECT_FALSE(TKuVectorDraw::HasJSONKey(json, QStringLiteral("tag")));
}

TEST_F(MeasurementFileTest, RoundTripOfEveryClassWithPictureIsByteForByteEqual)
{
    const QString picture = PictureBase64();
    const std::string header = "\"Type\":\"KuVectorDraw\",\"Version\":\"100\","
                               "\"ContainsImageData\":\"-1\",\"ImageData\":\"" +
                               picture.toStdString() + "\",\"ImageFileName\":\"p.png\",";
    std::string withBreaks = header;
    // The picture's line breaks travel inside the JSON string.
    for (size_t at = withBreaks.find("\r\n"); at != std::string::npos;
         at = withBreaks.find("\r\n", at))
        withBreaks.replace(at, 2, "\\r\\n");
    ASSERT_TRUE(Load(FileText(EveryClass(), withBreaks)));
    ASSERT_TRUE(ReportedCodes().isEmpty()) << LastReportText().toStdString();
    EXPECT_EQ(draw.GetObjectCount(), 13);
    EXPECT_EQ(draw.ImageData, picture);
    ASSERT_TRUE(draw.SaveToFile(Path(QStringLiteral("first.zlt")), true, draw.ImageFileName,
                                draw.ImageData));

    DrawingSurface second;
    ASSERT_TRUE(second.draw->LoadFromFile(Path(QStringLiteral("first.zlt"))));
    QStringList types;
    for (int i = 0; i < second.draw->GetObjectCount(); ++i)
        types << second.draw->GetObject(i)->GetTypeName();
    EXPECT_EQ(types.join(QLatin1Char(',')),
              QStringLiteral("Line,Scale,Rectangle,Ellipse,Circle,Text,Dxf,Polygon,Polyline,Curve,"
                             "Closed Curve,Magic Wand,Angle"));
    ASSERT_TRUE(second.draw->SaveToFile(Path(QStringLiteral("second.zlt")), true,
                                        second.draw->ImageFileName, second.draw->ImageData));
    const QByteArray first = ReadFile(QStringLiteral("first.zlt"));
    EXPECT_EQ(first, ReadFile(QStringLiteral("second.zlt")));
    EXPECT_TRUE(first.endsWith("]}\r\n"));
    EXPECT_EQ(first.count('\n'), 1);
    EXPECT_TRUE(ReportedCodes().isEmpty());
}

} // namespace
