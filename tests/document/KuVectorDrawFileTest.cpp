#include "MeasurementFileFixture.h"

#include "common/UnwritablePath.h"

#include "common/CaseName.h"
#include "objects/KuVectorObjectAngle.h"
#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"
#include "objects/KuVectorObjectCircle.h"
#include "objects/KuVectorObjectDxf.h"
#include "objects/KuVectorObjectEllipse.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "objects/KuVectorObjectPolyline.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"
#include "objects/KuVectorObjectText.h"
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
    ASSERT_TRUE(draw.SaveToFile(Path(), false, QStringLiteral("ignored.png"), QByteArray("x")));
    EXPECT_EQ(ReadFile(), QByteArray("{\"Type\":\"KuVectorDraw\",\"Version\":\"100\","
                                     "\"ContainsImageData\":\"0\",\"Unit\":\"mm\","
                                     "\"ImageDistance\":\"2.0\","
                                     "\"RealDistance\":\"0.10000000000000001\","
                                     "\"RulerVisible\":\"-1\",\"VectorObjects\":[]}\r\n"));
}

TEST_F(MeasurementFileTest, PictureIsWrittenAsItsBase64LinesWithEscapedBreaks)
{
    form.SetUnit(QStringLiteral("mm"));
    form.SetImageDistance(2);
    form.SetRealDistance(0.5);
    QByteArray photo(9000, Qt::Uninitialized);
    for (qsizetype i = 0; i < photo.size(); ++i)
        photo[i] = char(i * 131 + 7);
    const QByteArray picture = Base64Text::EncodeLines(photo);
    ASSERT_TRUE(draw.SaveToFile(Path(), true, QStringLiteral("Bild \u00e4.jpg"), picture));

    QByteArray escaped = picture;
    escaped.replace("\r\n", "\\r\\n");
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF{\"Type\":\"KuVectorDraw\",\"Version\":\"100\","
                          "\"ContainsImageData\":\"-1\",\"ImageData\":\"" +
                              escaped +
                              "\",\"ImageFileName\":\"Bild \xC3\xA4.jpg\",\"Unit\":\"mm\","
                              "\"ImageDistance\":\"2.0\",\"RealDistance\":\"0.5\","
                              "\"RulerVisible\":\"-1\",\"VectorObjects\":[]}\r\n");
    DrawingSurface loaded;
    ASSERT_TRUE(loaded.draw->LoadFromFile(Path()));
    EXPECT_EQ(loaded.draw->ImageData, picture);
    EXPECT_EQ(loaded.draw->ImageFileName, QStringLiteral("Bild \u00e4.jpg"));
}

TEST_F(MeasurementFileTest, CalibrationReadsBackToTheSameDoubles)
{
    form.SetUnit(QStringLiteral("mm"));
    form.SetImageDistance(2);
    form.SetRealDistance(0.1);
    ASSERT_TRUE(draw.SaveToFile(Path(), false, QString(), QByteArray()));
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

TEST_F(MeasurementFileTest, TextAfterTheJsonIsNoMeasurement)
{
    std::string text = FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)));
    text.insert(text.size() - 2, " {\"more\":1}");
    EXPECT_FALSE(Load(text));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1048")});
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(form.Unit(), QString());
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

struct StyleSizeCase {
    const char *Name;
    const char *Pair;  // "LineThickness" or "FontSize"
    const char *Value; // as the element holds it, quotes included
    bool Taken;
};

void PrintTo(const StyleSizeCase &c, std::ostream *out)
{
    *out << c.Name;
}

class StyleSizeTest : public MeasurementFileFixture,
                      public ::testing::WithParamInterface<StyleSizeCase> {
protected:
    // A line whose size pair holds the case's value, and a good line after it.
    std::string Elements() const
    {
        std::string line = Element("Line", Point(1, 1) + "," + Point(5, 5));
        const std::string stored =
            std::string(GetParam().Pair) == "FontSize" ? "\"14.0\"" : "\"1.5\"";
        line.replace(line.find(stored), stored.size(), GetParam().Value);
        line += ",";
        line += Element("Line", Point(2, 2) + "," + Point(6, 6));
        return line;
    }
    double SizeOf(const TKuVectorObject &object) const
    {
        return std::string(GetParam().Pair) == "FontSize" ? object.GetFontSize()
                                                          : object.GetLineThickness();
    }
    double DocumentSize() const
    {
        return std::string(GetParam().Pair) == "FontSize" ? draw.GetFontSize()
                                                          : draw.GetLineThickness();
    }
};

// As the settings file does, a size that is negative or not finite is not taken: the object
// keeps the document's, and the reading goes on.
TEST_P(StyleSizeTest, OnlyAFiniteSizeOfAtLeastZeroIsTaken)
{
    draw.SetLineThickness(2.5f);
    draw.SetFontSize(11);
    ASSERT_TRUE(Load(FileText(Elements())));
    EXPECT_TRUE(ReportedCodes().isEmpty()) << LastReportText().toStdString();
    ASSERT_EQ(draw.GetObjectCount(), 2);
    if (GetParam().Taken)
        EXPECT_NE(SizeOf(*draw.GetObject(0)), DocumentSize());
    else
        EXPECT_EQ(SizeOf(*draw.GetObject(0)), DocumentSize());
    EXPECT_TRUE(std::isfinite(SizeOf(*draw.GetObject(0))));
    EXPECT_GE(SizeOf(*draw.GetObject(0)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StyleSizeTest,
    ::testing::Values(StyleSizeCase{"ThicknessNegative", "LineThickness", "\"-5\"", false},
                      StyleSizeCase{"ThicknessNegativeNumber", "LineThickness", "-5.0", false},
                      StyleSizeCase{"ThicknessNaN", "LineThickness", "\"nan\"", false},
                      StyleSizeCase{"ThicknessInfinity", "LineThickness", "\"inf\"", false},
                      StyleSizeCase{"ThicknessBeyondDouble", "LineThickness", "\"1e400\"", false},
                      StyleSizeCase{"ThicknessZero", "LineThickness", "\"0.0\"", true},
                      StyleSizeCase{"ThicknessFraction", "LineThickness", "0.75", true},
                      StyleSizeCase{"FontNegative", "FontSize", "\"-12\"", false},
                      StyleSizeCase{"FontMinusInfinity", "FontSize", "\"-inf\"", false},
                      StyleSizeCase{"FontNaN", "FontSize", "\"NaN\"", false},
                      StyleSizeCase{"FontBeyondDouble", "FontSize", "\"-1E999\"", false},
                      StyleSizeCase{"FontLarge", "FontSize", "\"72\"", true}),
    [](const ::testing::TestParamInfo<StyleSizeCase> &info) { return info.param.Name; });

TEST_F(MeasurementFileTest, SizeThatIsNoNumberAtAllEndsTheList)
{
    std::string line = Element("Line", Point(1, 1) + "," + Point(5, 5));
    line.replace(line.find("\"1.5\""), 5, "\"thick\"");
    ASSERT_TRUE(Load(FileText(line + "," + Element("Line", Point(2, 2) + "," + Point(6, 6)))));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1062")});
    EXPECT_EQ(draw.GetObjectCount(), 0);
}

struct RotationAngleCase {
    const char *Name;
    const char *Type;
    std::string Pair; // the "RotationAngle" pair as the element holds it, or nothing
};

void PrintTo(const RotationAngleCase &c, std::ostream *out)
{
    *out << c.Name;
}

// A point list whose rotation angle cannot be read, between two good lines.
std::string ListWithBadRotationAngle(const RotationAngleCase &c)
{
    const std::string triangle = Point(20, 20) + "," + Point(80, 30) + "," + Point(40, 70);
    std::string extra = c.Pair + RotationAt(50, 0);
    if (std::string(c.Type) == "Magic Wand")
        extra += "\"StartingPoint\":[" + Point(40, 40) + "],";
    return Element("Line", Point(1, 1) + "," + Point(5, 5)) + "," +
           Element(c.Type, triangle, extra) + "," +
           Element("Line", Point(2, 2) + "," + Point(6, 6));
}

class RotationAngleTest : public MeasurementFileFixture,
                          public ::testing::WithParamInterface<RotationAngleCase> {};

TEST_P(RotationAngleTest, UnreadableAngleEndsTheListLikeAnyDamagedPair)
{
    std::vector<QObject *> inserted;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    ASSERT_TRUE(Load(FileText(ListWithBadRotationAngle(GetParam()))));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#1062")});
    EXPECT_TRUE(LastReportText().contains(QStringLiteral("RotationAngle")));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetTypeName(), QStringLiteral("Line"));
    EXPECT_EQ(inserted, std::vector<QObject *>{draw.GetObject(0)});
}

INSTANTIATE_TEST_SUITE_P(
    Table, RotationAngleTest,
    ::testing::Values(
        RotationAngleCase{"PolygonNotANumber", "Polygon", "\"RotationAngle\":\"nan\","},
        RotationAngleCase{"PolylineBeyondDouble", "Polyline", "\"RotationAngle\":\"1e400\","},
        RotationAngleCase{"CurveWord", "Curve", "\"RotationAngle\":\"abc\","},
        RotationAngleCase{"ClosedCurveMissing", "Closed Curve", ""},
        RotationAngleCase{"MagicWandInfinity", "Magic Wand", "\"RotationAngle\":\"inf\","},
        RotationAngleCase{"AngleWord", "Angle", "\"RotationAngle\":\"abc\","},
        RotationAngleCase{"PolygonLiteral", "Polygon", "\"RotationAngle\":true,"},
        RotationAngleCase{"PolygonArray", "Polygon", "\"RotationAngle\":[1],"}),
    [](const ::testing::TestParamInfo<RotationAngleCase> &info) { return info.param.Name; });

TEST_F(MeasurementFileTest, ReadableRotationAngleTurnsThePointList)
{
    const std::string triangle = Point(20, 20) + "," + Point(80, 30) + "," + Point(40, 70);
    ASSERT_TRUE(Load(FileText(
        Element("Polygon", triangle, "\"RotationAngle\":\"-30.5\"," + RotationAt(50, 0)))));
    EXPECT_TRUE(ReportedCodes().isEmpty());
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetPaintBox()->RotationAngle(), -30.5);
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
    draw.ImageData = QByteArray("old");
    const std::string withoutFlag = "\"Type\":\"KuVectorDraw\",\"Version\":\"100\","
                                    "\"ContainsImageData\":\"0\",\"ImageData\":\"QUJD\","
                                    "\"ImageFileName\":\"a.png\",";
    ASSERT_TRUE(Load(FileText("", withoutFlag)));
    EXPECT_EQ(draw.ImageData, QByteArray());
    EXPECT_EQ(draw.ImageFileName, QString());
    std::string withFlag = withoutFlag;
    withFlag.replace(withFlag.find("\"0\""), 3, "\"true\"");
    ASSERT_TRUE(Load(FileText("", withFlag)));
    EXPECT_EQ(draw.ImageData, QByteArray("QUJD"));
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
    const char *Name;
    const char *ImageDistance;
    const char *RealDistance;
    bool Applied;
};

void PrintTo(const CalibrationCase &c, std::ostream *out)
{
    *out << c.Name;
}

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
    ::testing::Values(CalibrationCase{"Calibrated", "250.0", "10.0", true},
                      CalibrationCase{"MillimetresWithoutDistances", "0.0", "0.0", true},
                      CalibrationCase{"MillimetresWithoutRealDistance", "250.0", "0.0", true},
                      CalibrationCase{"ZeroPixelsPerUnit", "0.0", "10.0", false},
                      CalibrationCase{"NegativeImageDistance", "-250.0", "10.0", false},
                      CalibrationCase{"NegativeRealDistance", "250.0", "-10.0", false},
                      CalibrationCase{"InfinitePixelsPerUnit", "1e300", "1e-300", false},
                      CalibrationCase{"BeyondTheDialogsBound", "1e20", "1e-20", false},
                      CalibrationCase{"AtTheDialogsBound", "1.0E38", "1.0", true},
                      CalibrationCase{"PixelsPerUnitRoundedToZero", "1e-300", "1e300", false},
                      CalibrationCase{"LargestRealDistance", "250.0", "1.0E38", true},
                      CalibrationCase{"AtTheSmallestScale", "1.0", "1.0E38", true},
                      CalibrationCase{"BelowTheSmallestScale", "1.0", "1.0E200", false},
                      CalibrationCase{"SmallestImageDistance", "4.9406564584124654E-324", "1.0",
                                      false}),
    [](const ::testing::TestParamInfo<CalibrationCase> &info) { return info.param.Name; });

// Without a real distance every value shows in pixels, which only the pixel unit says.
TEST_F(MeasurementFileTest, UncalibratedDrawingLoadsInPixels)
{
    for (const char *unit : {"", "px"}) {
        form.SetUnit(QStringLiteral("cm"));
        std::string text = FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)));
        text.replace(text.find("\"Unit\":\"mm\""), 11, std::string("\"Unit\":\"") + unit + "\"");
        text.replace(text.find("\"10.0\""), 6, "\"0.0\"");
        ASSERT_TRUE(Load(text));
        EXPECT_EQ(form.Unit(), QStringLiteral("px")) << unit;
        EXPECT_EQ(form.RealDistance(), 0.0) << unit;
    }
    EXPECT_TRUE(ReportedCodes().isEmpty());
}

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
    form.SetImageDistance(2);
    form.SetRealDistance(1);
    ASSERT_TRUE(draw.SaveToFile(Path(), false, QString(), QByteArray()));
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
        EXPECT_FALSE(draw.SaveToFile(Path(), false, QString(), QByteArray()));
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
    const QByteArray picture = PictureBase64();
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

const TPointD fractionalCorners[] = {{12.37, 20.11}, {83.9, 31.45}, {61.2, 77.73}, {18.05, 66.6}};

template <typename TPointList> TPointList *AddPointList(TKuVectorDraw &draw, int count)
{
    auto *object = new TPointList(&draw, false);
    for (int i = 0; i < count; ++i)
        object->AddPoint(fractionalCorners[i], false);
    object->Update(nullptr);
    return object;
}

template <typename TBox> TBox *AddBox(TKuVectorDraw &draw)
{
    return new TBox(&draw, TPointD(10.3, 10.7), TPointD(60.1, 10.7), TPointD(60.1, 40.9),
                    TPointD(10.3, 40.9), TPointD(35.2, 3.3), false);
}

// Every class as a user leaves it: fractional corners, turned by fractional angles.
void AddTurnedObjects(TKuVectorDraw &draw, const QImage &picture)
{
    AddPointList<TKuVectorObjectPolygon>(draw, 4)->SetAngle(33.3);
    AddPointList<TKuVectorObjectPolyline>(draw, 4)->SetAngle(-12.7);
    AddPointList<TKuVectorObjectBezier>(draw, 4)->SetAngle(101.9);
    AddPointList<TKuVectorObjectBezierClosed>(draw, 4)->SetAngle(-170.1);
    AddPointList<TKuVectorObjectAngle>(draw, 3);
    auto *wand =
        new TKuVectorObjectPolygonMagicWand(&draw, &picture, TPointD(20.3, 15.7), 10, false);
    wand->SetAngle(-47.9);
    new TKuVectorObjectLine(&draw, fractionalCorners[0], fractionalCorners[2], false);
    AddBox<TKuVectorObjectRectangle>(draw)->SetAngle(21.7);
    AddBox<TKuVectorObjectEllipse>(draw)->SetAngle(-63.1);
    AddBox<TKuVectorObjectCircle>(draw)->SetAngle(44.4);
    AddBox<TKuVectorObjectText>(draw)->SetAngle(7.77);
    auto *dxf = AddBox<TKuVectorObjectDxf>(draw);
    dxf->SetPathData(QStringLiteral("M0.5 0.25 L100.3 0 L100 50.7 Z"));
    dxf->SetAngle(-30.5);
}

// An angle and a polygon drawn click by click with their tools.
void DrawWithTheTools(DrawingSurface &surface)
{
    TKuVectorDraw &draw = *surface.draw;
    draw.SetKuVectorInsertMode(vimAngle);
    surface.Press(QPointF(15, 80));
    surface.Release(QPointF(15, 80));
    for (const QPointF at : {QPointF(60, 20), QPointF(110, 85)}) {
        surface.Move(at);
        surface.Click(at);
    }
    draw.SetKuVectorInsertMode(vimPolygon);
    surface.Press(QPointF(150, 40));
    surface.Release(QPointF(150, 40));
    for (const QPointF at : {QPointF(230, 60), QPointF(190, 140)}) {
        surface.Move(at);
        surface.Click(at);
    }
    surface.Move(QPointF(140, 120));
    surface.Click(QPointF(140, 120));
    const QPoint end = surface.ViewPoint(QPointF(140, 120));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, end,
                            surface.view.viewport()->mapToGlobal(end), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface.view.viewport(), &doubleClick);
    surface.Release(QPointF(140, 120));
    draw.SetKuVectorInsertMode(vimSelect);
}

TEST_F(MeasurementFileTest, UncalibratedDrawingIsSavedAgainAsItWasRead)
{
    new TKuVectorObjectLine(&draw, TPointD(1.25, 2.5), TPointD(30.75, 40.125), false);
    ASSERT_TRUE(draw.SaveToFile(Path(QStringLiteral("first.zlt")), false, QString(), QByteArray()));
    const QByteArray first = ReadFile(QStringLiteral("first.zlt"));

    DrawingSurface again;
    ASSERT_TRUE(again.draw->LoadFromFile(Path(QStringLiteral("first.zlt"))));
    ASSERT_TRUE(
        again.draw->SaveToFile(Path(QStringLiteral("second.zlt")), false, QString(), QByteArray()));
    EXPECT_EQ(ReadFile(QStringLiteral("second.zlt")).toStdString(), first.toStdString());
    EXPECT_TRUE(ReportedCodes().isEmpty()) << LastReportText().toStdString();
}

TEST_F(MeasurementFileTest, TurnedObjectsAreSavedAgainAsTheyWereRead)
{
    QImage picture(120, 90, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 60; ++x)
            picture.setPixel(x, y, qRgb(200, 20, 20));
    form.SetUnit(QStringLiteral("mm"));
    form.SetImageDistance(250.75);
    form.SetRealDistance(10.3);
    AddTurnedObjects(draw, picture);
    const int made = draw.GetObjectCount();
    DrawWithTheTools(surface);
    ASSERT_EQ(draw.GetObjectCount(), made + 2);
    ASSERT_TRUE(draw.SaveToFile(Path(QStringLiteral("first.zlt")), false, QString(), QByteArray()));
    const QByteArray first = ReadFile(QStringLiteral("first.zlt"));
    // Every point list but the angles and the drawn polygon is turned.
    ASSERT_EQ(first.count("\"RotationAngle\":\"0.0\""), 3);

    QByteArray saved = first;
    for (const QString &name : {QStringLiteral("second.zlt"), QStringLiteral("third.zlt")}) {
        DrawingSurface again;
        again.draw->BackgroundBitmap = &picture;
        WriteFile(saved, QStringLiteral("read.zlt"));
        ASSERT_TRUE(again.draw->LoadFromFile(Path(QStringLiteral("read.zlt"))));
        ASSERT_EQ(again.draw->GetObjectCount(), draw.GetObjectCount());
        ASSERT_TRUE(again.draw->SaveToFile(Path(name), false, QString(), QByteArray()));
        const QByteArray written = ReadFile(name);
        EXPECT_EQ(written.toStdString(), saved.toStdString());
        saved = written;
    }
    EXPECT_TRUE(ReportedCodes().isEmpty()) << LastReportText().toStdString();
}

} // namespace

namespace {

// A file loaded in place of the objects there: whether they are replaced, and the report.
struct ReplaceCase {
    const char *Name;
    std::string Text;
    bool Replaced;
    const char *Code; // empty: nothing reported
};

void PrintTo(const ReplaceCase &c, std::ostream *out)
{
    *out << c.Name;
}

std::string WithoutFontName(std::string element)
{
    element.replace(element.find(",\"FontName\":\"Sans\""), 18, "");
    return element;
}

std::string FirstLineOfFile()
{
    return Element("Line", Point(1, 1) + "," + Point(5, 5));
}

std::string WithoutCalibration()
{
    std::string text = FileText(Element("Line", Point(1, 1) + "," + Point(5, 5)));
    text.replace(text.find("\"10.0\""), 6, "\"1e999\"");
    return text;
}

std::string InfiniteRatioCalibration()
{
    std::string text = FileText(FirstLineOfFile());
    text.replace(text.find("\"250.0\""), 7, "\"1e300\"");
    text.replace(text.find("\"10.0\""), 6, "\"1e-300\"");
    return text;
}

class ReplaceLoadTest : public MeasurementFileFixture,
                        public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceLoadTest, ObjectsGoOnlyWhenNoDamageEndsTheReading)
{
    new TKuVectorObjectLine(&draw, TPointD(0, 0), TPointD(90, 90), false);
    new TKuVectorObjectRectangle(&draw, {5, 5}, {30, 5}, {30, 25}, {5, 25}, {17, 0}, false);
    WriteFile(QByteArray::fromStdString(GetParam().Text));
    int checks = 0;
    const bool loaded = draw.LoadFromFile(Path(), TKuVectorDraw::TLoadMode::ReplaceObjects, [&] {
        ++checks;
        EXPECT_EQ(draw.GetObjectCount(), 2);
        return true;
    });

    EXPECT_EQ(loaded, GetParam().Replaced);
    EXPECT_EQ(checks, GetParam().Replaced ? 1 : 0);
    const QStringList codes = ReportedCodes();
    EXPECT_EQ(codes, *GetParam().Code ? QStringList{GetParam().Code} : QStringList());
    if (GetParam().Replaced) {
        ASSERT_GE(draw.GetObjectCount(), 1);
        EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(0), QPointF(1, 1));
    } else {
        ASSERT_EQ(draw.GetObjectCount(), 2);
        EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(1), QPointF(90, 90));
        EXPECT_EQ(form.Unit(), QString());
    }
}

const std::string FirstLine = Element("Line", Point(1, 1) + "," + Point(5, 5));
const std::string Ruler = Element("Scale", Point(0, 0) + "," + Point(100, 0));

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceLoadTest,
    ::testing::Values(
        ReplaceCase{"WholeFile", FileText(FirstLine), true, ""},
        ReplaceCase{"CountCheckFailureIsSkipped",
                    FileText(FirstLine + "," + Element("Line", Point(1, 1))), true, "#122"},
        ReplaceCase{"SecondRulerIsNotRead",
                    FileText(FirstLine + "," + Ruler + "," + WithoutFontName(Ruler)), true, ""},
        ReplaceCase{"ElementOfUnknownTypeIsNotRead", FileText(FirstLine + ",{\"Type\":\"Spline\"}"),
                    true, ""},
        ReplaceCase{"DamagedCommonPair", FileText(FirstLine + "," + WithoutFontName(FirstLine)),
                    false, "#1062"},
        ReplaceCase{"ElementWithoutType", FileText(FirstLine + ",{\"Points\":[]}"), false, "#1062"},
        ReplaceCase{"UnreadableCalibration", WithoutCalibration(), false, "#1062"},
        ReplaceCase{"UnreadableTurnOfAPointList",
                    FileText(FirstLine + "," +
                             Element("Polygon", Point(1, 1) + "," + Point(9, 1) + "," + Point(5, 7),
                                     "\"RotationAngle\":\"abc\"," + RotationAt(5, 4))),
                    false, "#1062"},
        // A refused calibration does not end the reading: the objects still come.
        ReplaceCase{"CalibrationBeyondTheLargestRatio", InfiniteRatioCalibration(), true, "#1062"},
        ReplaceCase{"NoObjectList",
                    "{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"ContainsImageData\":\"0\","
                    "\"Unit\":\"mm\",\"ImageDistance\":\"250.0\",\"RealDistance\":\"10.0\","
                    "\"RulerVisible\":\"-1\"}",
                    false, "#1062"},
        ReplaceCase{"OtherType", FileText(FirstLine, "\"Type\":\"Drawing\",\"Version\":\"100\","),
                    false, "#890"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(MeasurementFileTest, RefusedReplacementLeavesTheObjects)
{
    new TKuVectorObjectLine(&draw, TPointD(0, 0), TPointD(90, 90), false);
    WriteFile(QByteArray::fromStdString(FileText(FirstLine)));
    EXPECT_FALSE(
        draw.LoadFromFile(Path(), TKuVectorDraw::TLoadMode::ReplaceObjects, [] { return false; }));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetMarkerPoint(1), QPointF(90, 90));
    EXPECT_EQ(form.Unit(), QString());
    EXPECT_TRUE(ReportedCodes().isEmpty());
}

// The objects a load reads are told about only once they are in the drawing, and not at all
// when the load does not take them in.
class ReplaceLoadEventsTest : public MeasurementFileFixture {
protected:
    ReplaceLoadEventsTest()
    {
        const auto record = [this](const char *name) {
            return [this, name](QObject *sender) {
                const std::vector<TKuVectorObject *> objects = draw.ObjectList().Entries();
                const bool listed =
                    std::find(objects.begin(), objects.end(), sender) != objects.end();
                events << QString::fromLatin1(name) + (sender == nullptr ? ""
                                                       : listed          ? " listed"
                                                                         : " unlisted");
            };
        };
        draw.OnObjectDataChanged = record("data");
        draw.OnObjectInserted = record("inserted");
        draw.OnObjectDeleted = record("deleted");
        draw.OnScaleChanged = record("scale");
        new TKuVectorObjectLine(&draw, TPointD(0, 0), TPointD(90, 90), false);
        // The tag and the user text tell a change as they are set.
        WriteFile(QByteArray::fromStdString(
            FileText(Element("Line", Point(1, 1) + "," + Point(5, 5), "\"Tag\":\"t\","))));
    }

    QStringList events;
};

TEST_F(ReplaceLoadEventsTest, RefusedReplacementTellsNothing)
{
    EXPECT_FALSE(
        draw.LoadFromFile(Path(), TKuVectorDraw::TLoadMode::ReplaceObjects, [] { return false; }));
    EXPECT_EQ(events, QStringList());
    EXPECT_EQ(draw.GetObjectCount(), 1);
}

TEST_F(ReplaceLoadEventsTest, ReplacementTellsTheSwapInOrder)
{
    EXPECT_TRUE(
        draw.LoadFromFile(Path(), TKuVectorDraw::TLoadMode::ReplaceObjects, [] { return true; }));
    EXPECT_EQ(events, QStringList({"deleted listed", "scale", "inserted listed"}));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetTag(), QStringLiteral("t"));
}

} // namespace
