#include "RectangleFamilyFixture.h"
#include "common/DrawingSurface.h"

#include "common/CaseName.h"
#include "foundation/Propertytools.h"

#include <QVariant>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

struct TMeasure {
    const char *Property;
    double Expected;
};

void ExpectMeasures(const QObject &object, const std::vector<TMeasure> &measures)
{
    for (const TMeasure &m : measures) {
        const QVariant value = object.property(m.Property);
        ASSERT_TRUE(value.isValid()) << m.Property;
        EXPECT_NEAR(value.toDouble(), m.Expected, 1e-9) << m.Property;
    }
}

TEST_F(RectangleFamilyTest, RectangleMeasuresItsSidesAreaAndPerimeter)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    ExpectMeasures(*rectangle, {{"Area", 200},
                                {"Perimeter", 60},
                                {"Width", 10},
                                {"Height", 20},
                                {"Angle", 0},
                                {"X", 100},
                                {"Y", 100},
                                {"CenterX", 105},
                                {"CenterY", 110},
                                {"Point3X", 110},
                                {"Point3Y", 120}});
}

TEST_F(RectangleFamilyTest, EllipseMeasuresByItsDiameters)
{
    auto *ellipse = Make<TKuVectorObjectEllipse>(100, 100, 10, 20);
    ExpectMeasures(*ellipse, {{"Diameter_1", 10},
                              {"Diameter_2", 20},
                              {"Area", 50 * Pi},
                              {"Perimeter", 48.442241102738222},
                              {"CenterX", 105},
                              {"CenterY", 110}});
    EXPECT_NEAR(ellipse->GetArea(), 157.0796, 1e-4);
}

// The length of the ellipse x = a cos t, y = b sin t summed with the trapezoidal rule, which
// converges geometrically for a smooth periodic integrand.
double ArcLength(double a, double b)
{
    constexpr int steps = 1 << 16;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * Pi * i / steps;
        sum += std::hypot(a * std::sin(t), b * std::cos(t));
    }
    return sum * 2 * Pi / steps;
}

struct TEllipseSize {
    const char *Name;
    double Width, Height;
};

void PrintTo(const TEllipseSize &size, std::ostream *out)
{
    *out << size.Name;
}

class EllipsePerimeter : public RectangleFamilyTest,
                         public ::testing::WithParamInterface<TEllipseSize> {};

TEST_P(EllipsePerimeter, IsTheLengthOfTheOutline)
{
    const TEllipseSize &size = GetParam();
    auto *ellipse = Make<TKuVectorObjectEllipse>(100, 100, size.Width, size.Height);
    const double expected = ArcLength(size.Width / 2, size.Height / 2);
    EXPECT_NEAR(ellipse->GetPerimeter(), expected, expected * 1e-12);
    EXPECT_NEAR(ellipse->property("Perimeter").toDouble(), expected, expected * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, EllipsePerimeter,
    ::testing::Values(TEllipseSize{"Circle", 50, 50}, TEllipseSize{"TwoToOne", 20, 10},
                      TEllipseSize{"OneToTwo", 10, 20}, TEllipseSize{"FiveToOne", 400, 84},
                      TEllipseSize{"Upright", 84, 400}, TEllipseSize{"Flat", 300, 1},
                      TEllipseSize{"Fractional", 12.75, 3.5}),
    [](const ::testing::TestParamInfo<TEllipseSize> &info) { return info.param.Name; });

TEST_F(RectangleFamilyTest, EllipsePerimeterMeetsKnownValues)
{
    EXPECT_NEAR(Make<TKuVectorObjectEllipse>(0, 0, 400, 84)->GetPerimeter(), 843.72, 0.005);
    EXPECT_NEAR(Make<TKuVectorObjectEllipse>(0, 0, 50, 50)->GetPerimeter(), 50 * Pi, 1e-12);
}

TEST_F(RectangleFamilyTest, CircleMeasuresByItsWidth)
{
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    ExpectMeasures(*circle, {{"Radius", 5}, {"Perimeter", 10 * Pi}, {"Area", 25 * Pi}});
    EXPECT_NEAR(circle->GetArea(), 78.5398, 1e-4);
}

TEST_F(RectangleFamilyTest, CircleWrittenWiderByNameMeasuresByTheWidthAlone)
{
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    circle->setProperty("Width", 20.0);
    EXPECT_NEAR(circle->GetHeight(), 10, 1e-9);
    EXPECT_NEAR(circle->GetRadius(), 10, 1e-9);
    EXPECT_NEAR(circle->GetArea(), 100 * Pi, 1e-9);
}

TEST_F(RectangleFamilyTest, WritingRadiusMakesTheSquareTwiceAsWideAboutTheSameCentre)
{
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    const TPointD handle = circle->GetRotationMarker()->Point;
    circle->setProperty("Radius", 7.0);
    EXPECT_NEAR(circle->GetWidth(), 14, 1e-9);
    EXPECT_NEAR(circle->GetHeight(), 14, 1e-9);
    ExpectCorners(*circle, {{98, 98}, {112, 98}, {112, 112}, {98, 112}});
    ExpectPoint(circle->GetRotationMarker()->Point, handle, 0);
}

struct TTooSmall {
    const char *Property;
    double Value;
    double Width, Height;
};

class RectangleFamilySizes : public RectangleFamilyTest,
                             public ::testing::WithParamInterface<TTooSmall> {};

// A size of 0 or less would collapse the box or turn it over; it becomes 1, as corner drags
// already keep it.
TEST_P(RectangleFamilySizes, SizeBelowOneWrittenByNameBecomesOne)
{
    const TTooSmall &c = GetParam();
    TKuVectorObjectRectangleBase *shape = std::string(c.Property) == "Radius"
                                              ? static_cast<TKuVectorObjectRectangleBase *>(
                                                    Make<TKuVectorObjectCircle>(100, 100, 10, 10))
                                              : Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    const TPointD centre(shape->GetCenterX(), shape->GetCenterY());
    shape->setProperty(c.Property, c.Value);
    EXPECT_NEAR(shape->GetWidth(), c.Width, 1e-9);
    EXPECT_NEAR(shape->GetHeight(), c.Height, 1e-9);
    ExpectPoint(TPointD(shape->GetCenterX(), shape->GetCenterY()), centre, 1e-9);
    // Not turned over: corner 2 still right of corner 1, corner 3 still below corner 2.
    EXPECT_GT(shape->GetPoint2X(), shape->GetPoint1X());
    EXPECT_GT(shape->GetPoint3Y(), shape->GetPoint2Y());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, RectangleFamilySizes,
    ::testing::Values(TTooSmall{"Width", 0, 1, 20}, TTooSmall{"Width", -5, 1, 20},
                      TTooSmall{"Height", 0, 10, 1}, TTooSmall{"Height", -0.5, 10, 1},
                      TTooSmall{"Width", 0.25, 1, 20}, TTooSmall{"Radius", 0, 1, 1},
                      TTooSmall{"Radius", -3, 1, 1}),
    [](const auto &info) { return CaseName(info.param.Property, info.param.Value); });

TEST_F(RectangleFamilyTest, NonFiniteWritesChangeNothing)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    for (const char *property : {"Width", "Height", "Angle", "CenterX", "CenterY", "Point1X"})
        rectangle->setProperty(property, std::nan(""));
    ExpectCorners(*rectangle, {{100, 100}, {110, 100}, {110, 120}, {100, 120}}, 0);
}

TEST_F(RectangleFamilyTest, PropertyAccessReadsAndWritesByNameInTheCalibratedUnit)
{
    TestCalibration calibration(2, QStringLiteral("mm"));
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    SetObjectPropValueScaled(circle, QStringLiteral("Radius"), 7.0); // 7 mm are 14 pixels
    EXPECT_NEAR(circle->GetWidth(), 28, 1e-9);
    EXPECT_NEAR(GetObjectPropValue(circle, QStringLiteral("Radius")).toDouble(), 14, 1e-9);
    SetObjectPropValue(circle, QStringLiteral("Radius"), QStringLiteral("-2"));
    EXPECT_NEAR(circle->GetWidth(), 1, 1e-9);
    EXPECT_EQ(FormatDrawingValue(GetObjectPropValue(circle, QStringLiteral("Perimeter")), ptFloat,
                                 putUnit),
              QStringLiteral("1.57 mm"));
}

TEST_F(RectangleFamilyTest, LabelShowsTheAreaThenTheUserText)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    auto *ellipse = Make<TKuVectorObjectEllipse>(100, 100, 10, 20);
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    EXPECT_EQ(rectangle->GetDisplayText(), QStringLiteral("200.00 px"));
    EXPECT_EQ(ellipse->GetDisplayText(), QStringLiteral("157.08 px"));
    EXPECT_EQ(circle->GetDisplayText(), QStringLiteral("78.54 px"));
    rectangle->SetUserText(QStringLiteral("cell"));
    EXPECT_EQ(rectangle->GetDisplayText(), QStringLiteral("200.00 px cell"));
    rectangle->SetShowAutoText(false);
    EXPECT_EQ(rectangle->GetDisplayText(), QStringLiteral(" cell"));
    rectangle->SetUserText(QString());
    EXPECT_EQ(rectangle->GetDisplayText(), QString());
}

TEST_F(RectangleFamilyTest, LabelShowsTheAreaInTheCalibratedUnit)
{
    TestCalibration calibration(2, QStringLiteral("mm"));
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    EXPECT_EQ(rectangle->GetDisplayText(), QString::fromUtf8("50.00 mm²"));
}

TEST_F(RectangleFamilyTest, TextBoxLabelIsABlankAndTheUserTextWhateverShowAutoText)
{
    auto *text = Make<TKuVectorObjectText>(100, 100, 80, 30);
    EXPECT_EQ(text->GetDisplayText(), QString());
    text->SetUserText(QStringLiteral("Hello"));
    EXPECT_EQ(text->GetDisplayText(), QStringLiteral(" Hello"));
    text->SetShowAutoText(false);
    EXPECT_EQ(text->GetDisplayText(), QStringLiteral(" Hello"));
}

std::vector<std::string> Names(const TKuPropertyList &list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        names.push_back(list.Name(i).toStdString());
    return names;
}

using Strings = std::vector<std::string>;

const Strings BasePropertyNames = {
    "Tag",     "UserText", "ShowAutoText", "FontSize",      "FontName",    "CenterX",   "CenterY",
    "Height",  "Width",    "Angle",        "LineThickness", "StrokeColor", "FillColor", "Point1X",
    "Point1Y", "Point2X",  "Point2Y",      "Point3X",       "Point3Y",     "Point4X",   "Point4Y"};

TEST_F(RectangleFamilyTest, EachClassListsItsValuesAndPropertiesInOrder)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    auto *ellipse = Make<TKuVectorObjectEllipse>(100, 100, 10, 20);
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    auto *text = Make<TKuVectorObjectText>(100, 100, 10, 20);
    auto *dxf = Make<TKuVectorObjectDxf>(100, 100, 10, 20);

    EXPECT_EQ(Names(rectangle->GetValueList()),
              (Strings{"Area", "Perimeter", "Width", "Height", "Angle"}));
    EXPECT_EQ(
        Names(ellipse->GetValueList()),
        (Strings{"Area", "Diameter_1", "Diameter_2", "Perimeter", "CenterX", "CenterY", "Angle"}));
    EXPECT_EQ(Names(circle->GetValueList()),
              (Strings{"Area", "Radius", "Perimeter", "CenterX", "CenterY"}));
    EXPECT_EQ(Names(text->GetValueList()), (Strings{"UserText"}));
    EXPECT_EQ(Names(dxf->GetValueList()),
              (Strings{"Width", "Height", "CenterX", "CenterY", "Angle"}));

    EXPECT_EQ(Names(rectangle->PropertyList), BasePropertyNames);
    EXPECT_EQ(Names(ellipse->PropertyList), BasePropertyNames);
    EXPECT_EQ(Names(circle->PropertyList),
              (Strings{"Tag",         "UserText",  "ShowAutoText", "FontSize", "FontName",
                       "CenterX",     "CenterY",   "Radius",       "Angle",    "LineThickness",
                       "StrokeColor", "FillColor", "Point1X",      "Point1Y",  "Point2X",
                       "Point2Y",     "Point3X",   "Point3Y",      "Point4X",  "Point4Y"}));
    EXPECT_EQ(Names(text->PropertyList), (Strings{"Tag", "UserText", "FontSize", "FontName",
                                                  "LineThickness", "Angle", "StrokeColor"}));
    EXPECT_EQ(Names(dxf->PropertyList),
              (Strings{"Tag", "UserText", "FontSize", "FontName", "CenterX", "CenterY", "Angle",
                       "LineThickness", "StrokeColor"}));

    // Every listed name is a published property of its object.
    for (TKuVectorObject *object :
         std::initializer_list<TKuVectorObject *>{rectangle, ellipse, circle, text, dxf}) {
        for (const TKuPropertyList *list :
             {static_cast<const TKuPropertyList *>(&object->PropertyList), &object->GetValueList()})
            for (int i = 0; i < list->Count(); ++i)
                EXPECT_TRUE(object->property(list->Name(i).toUtf8().constData()).isValid())
                    << object->GetTypeName().toStdString() << " " << list->Name(i).toStdString();
    }
}

// A large drawing holds one set of descriptors per kind, not one per object.
TEST_F(RectangleFamilyTest, ObjectsOfOneKindShareTheirLists)
{
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    auto *otherCircle = Make<TKuVectorObjectCircle>(300, 100, 20, 20);
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    auto *otherRectangle = Make<TKuVectorObjectRectangle>(300, 100, 30, 20);

    EXPECT_TRUE(otherCircle->PropertyList.SharesEntriesWith(circle->PropertyList));
    EXPECT_TRUE(otherCircle->GetValueList().SharesEntriesWith(circle->GetValueList()));
    EXPECT_TRUE(otherRectangle->PropertyList.SharesEntriesWith(rectangle->PropertyList));
    EXPECT_TRUE(otherRectangle->GetValueList().SharesEntriesWith(rectangle->GetValueList()));
    // A circle lists its own entries, not those of the family it comes from.
    EXPECT_FALSE(circle->PropertyList.SharesEntriesWith(rectangle->PropertyList));
    EXPECT_FALSE(circle->GetValueList().SharesEntriesWith(rectangle->GetValueList()));
}

TEST_F(RectangleFamilyTest, DescriptorsCarryCaptionsTypesAndUnits)
{
    auto *ellipse = Make<TKuVectorObjectEllipse>(100, 100, 10, 20);
    const TKuPropertyList &values = ellipse->GetValueList();
    EXPECT_EQ(values.Details(0).Caption(), QStringLiteral("Area"));
    EXPECT_EQ(values.Details(0).KuPropertyUnitType(), putUnit2);
    EXPECT_EQ(values.Details(1).Caption(), QStringLiteral("Diameter 1"));
    EXPECT_EQ(values.Details(1).KuPropertyUnitType(), putUnit);
    EXPECT_EQ(values.Details(6).KuPropertyUnitType(), putDegree);

    const TKuPropertyList &properties = ellipse->PropertyList;
    EXPECT_EQ(properties.Details(2).KuPropertyType(), ptBool);
    EXPECT_EQ(properties.Details(2).Items(), (QStringList{"Draw", "Hide"}));
    EXPECT_EQ(properties.Details(4).KuPropertyType(), ptFontName);
    EXPECT_EQ(properties.Details(5).Caption(), QStringLiteral("Center X"));
    EXPECT_EQ(properties.Details(11).KuPropertyType(), ptColor);
    EXPECT_EQ(properties.Details(13).Caption(), QStringLiteral("Point 1 X"));
    EXPECT_TRUE(properties.Details(0).Items().isEmpty());
}

struct TEntry {
    QString Caption;
    TKuPropertyType Type;
    TKuPropertyUnitType Unit;
};

// The caption, type and unit of each published property, the same in every list of the family.
std::map<QString, TEntry> FamilyEntries()
{
    std::map<QString, TEntry> entries = {{"Tag", {"Tag", ptText, putNone}},
                                         {"UserText", {"Text", ptText, putNone}},
                                         {"ShowAutoText", {"Show Auto Text", ptBool, putNone}},
                                         {"FontSize", {"Font Size", ptFloat, putNone}},
                                         {"FontName", {"Font Name", ptFontName, putNone}},
                                         {"LineThickness", {"Line Thickness", ptFloat, putNone}},
                                         {"StrokeColor", {"Stroke Color", ptColor, putNone}},
                                         {"FillColor", {"Fill Color", ptColor, putNone}},
                                         {"Area", {"Area", ptFloat, putUnit2}},
                                         {"Perimeter", {"Perimeter", ptFloat, putUnit}},
                                         {"Width", {"Width", ptFloat, putUnit}},
                                         {"Height", {"Height", ptFloat, putUnit}},
                                         {"Radius", {"Radius", ptFloat, putUnit}},
                                         {"Angle", {"Angle", ptFloat, putDegree}},
                                         {"Diameter_1", {"Diameter 1", ptFloat, putUnit}},
                                         {"Diameter_2", {"Diameter 2", ptFloat, putUnit}},
                                         {"CenterX", {"Center X", ptFloat, putUnit}},
                                         {"CenterY", {"Center Y", ptFloat, putUnit}}};
    for (const QString corner : {"1", "2", "3", "4"})
        for (const QString axis : {"X", "Y"})
            entries["Point" + corner + axis] = {"Point " + corner + " " + axis, ptFloat, putUnit};
    return entries;
}

TEST_F(RectangleFamilyTest, EveryListedEntryHasItsCaptionTypeAndUnit)
{
    const auto expected = FamilyEntries();
    for (TKuVectorObject *object :
         std::initializer_list<TKuVectorObject *>{Make<TKuVectorObjectRectangle>(100, 100, 10, 20),
                                                  Make<TKuVectorObjectEllipse>(100, 100, 10, 20),
                                                  Make<TKuVectorObjectCircle>(100, 100, 10, 10),
                                                  Make<TKuVectorObjectText>(100, 100, 10, 20),
                                                  Make<TKuVectorObjectDxf>(100, 100, 10, 20)}) {
        for (const TKuPropertyList *list :
             {static_cast<const TKuPropertyList *>(&object->PropertyList), &object->GetValueList()})
            for (int i = 0; i < list->Count(); ++i) {
                const std::string where =
                    object->GetTypeName().toStdString() + " " + list->Name(i).toStdString();
                const auto entry = expected.find(list->Name(i));
                ASSERT_NE(entry, expected.end()) << where;
                const TKuPropertyDetails &details = list->Details(i);
                EXPECT_EQ(details.Caption(), entry->second.Caption) << where;
                EXPECT_EQ(details.KuPropertyType(), entry->second.Type) << where;
                EXPECT_EQ(details.KuPropertyUnitType(), entry->second.Unit) << where;
                EXPECT_EQ(details.Items().size(), details.KuPropertyType() == ptBool ? 2 : 0)
                    << where;
                EXPECT_EQ(details.Min(), std::numeric_limits<double>::lowest()) << where;
                EXPECT_EQ(details.Max(), std::numeric_limits<double>::max()) << where;
            }
    }
}

} // namespace
