// A write of a number that is not finite leaves every kind of object as it was, whichever road
// it takes: a published property, a coordinate of a handle, a move, the rotation handle, or a
// point added to or inserted into a point list.

#include "common/DrawingSurface.h"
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
#include "platform/JsonObject.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using TMake = std::function<TKuVectorObject *(TKuVectorDraw &)>;

const TPointD corners[] = {{12.5, 20.25}, {83.75, 31.5}, {61.25, 77.5}, {18.5, 66.75}};
const TPointD box[] = {{10.5, 10.5}, {60.5, 10.5}, {60.5, 40.5}, {10.5, 40.5}};
const TPointD above(35.5, 4.5);

template <typename TPointList> TKuVectorObject *MakePointList(TKuVectorDraw &draw, int count)
{
    auto *object = new TPointList(&draw, false);
    for (int i = 0; i < count; ++i)
        object->AddPoint(corners[i], false);
    object->Update(nullptr);
    object->SetRotationMarkerPoint(object->GetCenter() + TPointD(3, -30));
    object->Update(object->GetRotationMarker());
    return object;
}

template <typename TBox> TKuVectorObject *MakeBox(TKuVectorDraw &draw)
{
    return new TBox(&draw, box[0], box[1], box[2], box[3], above, false);
}

struct TKind {
    const char *Name;
    TMake Make;
    std::vector<const char *> Properties; // the published lengths, angles and coordinates
    bool Box = false;                     // of the rectangle family
    bool PointList = false;               // of the point-list family
};

TKuVectorObjectPolygonBase &AsPointList(TKuVectorObject &object)
{
    return *qobject_cast<TKuVectorObjectPolygonBase *>(&object);
}

// The click of the insert-node tool on the object's paint box.
void ClickWithInsertNodeTool(TKuVectorObject &object, QPointF local)
{
    object.GetVectorDraw()->SetKuVectorInsertMode(vimInsertNode);
    ItemMouseInput click;
    click.button = Qt::LeftButton;
    click.localPos = local;
    object.PaintBoxMouseUp(*object.GetPaintBox(), click);
}

const std::vector<TKind> &Kinds()
{
    static const std::vector<const char *> linePoints = {"Length", "Point1X", "Point1Y", "Point2X",
                                                         "Point2Y"};
    static const std::vector<const char *> boxValues = {
        "Width",   "Height",  "Angle",   "CenterX", "CenterY", "Point1X", "Point1Y",
        "Point2X", "Point2Y", "Point3X", "Point3Y", "Point4X", "Point4Y"};
    static const std::vector<TKind> kinds = {
        {"Line",
         [](TKuVectorDraw &draw) {
             return new TKuVectorObjectLine(&draw, corners[0], corners[1], false);
         },
         linePoints},
        {"Ruler",
         [](TKuVectorDraw &draw) {
             return new TKuVectorObjectScale(&draw, corners[0], corners[1], false);
         },
         linePoints},
        {"Polygon",
         [](TKuVectorDraw &draw) { return MakePointList<TKuVectorObjectPolygon>(draw, 4); },
         {"Angle"},
         false,
         true},
        {"Polyline",
         [](TKuVectorDraw &draw) { return MakePointList<TKuVectorObjectPolyline>(draw, 4); },
         {"Angle"},
         false,
         true},
        {"Curve",
         [](TKuVectorDraw &draw) { return MakePointList<TKuVectorObjectBezier>(draw, 4); },
         {"Angle"},
         false,
         true},
        {"ClosedCurve",
         [](TKuVectorDraw &draw) { return MakePointList<TKuVectorObjectBezierClosed>(draw, 4); },
         {"Angle"},
         false,
         true},
        {"MagicWand",
         [](TKuVectorDraw &draw) -> TKuVectorObject * {
             auto *wand =
                 new TKuVectorObjectPolygonMagicWand(&draw, nullptr, TPointD(20, 30), 10, true);
             for (const TPointD &corner : corners)
                 wand->AddPoint(corner, false);
             wand->Update(nullptr);
             return wand;
         },
         {"Angle"},
         false,
         true},
        {"Angle",
         [](TKuVectorDraw &draw) { return MakePointList<TKuVectorObjectAngle>(draw, 3); },
         {"AngularPointX", "AngularPointY", "Point1X", "Point1Y", "Point2X", "Point2Y"},
         false,
         true},
        {"Rectangle", MakeBox<TKuVectorObjectRectangle>, boxValues, true},
        {"Ellipse", MakeBox<TKuVectorObjectEllipse>, boxValues, true},
        {"Circle", MakeBox<TKuVectorObjectCircle>, {"Radius", "Angle", "CenterX", "Point2Y"}, true},
        {"Text", MakeBox<TKuVectorObjectText>, boxValues, true},
        {"Dxf", MakeBox<TKuVectorObjectDxf>, {"Angle", "CenterX", "CenterY"}, true},
    };
    return kinds;
}

// Everything that the object saves and shows of its place: its JSON (points, rotation handle,
// turn) and its paint box.
std::string StateOf(TKuVectorObject &object)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(object.ObjectToJSON(&json, 0));
    const PaintBoxItem &box = *object.GetPaintBox();
    return JsonText::WriteCompact(document) + " box " + std::to_string(box.Position().x()) + " " +
           std::to_string(box.Position().y()) + " " + std::to_string(box.Width()) + " " +
           std::to_string(box.Height()) + " " + std::to_string(box.RotationAngle());
}

struct TWrite {
    std::string Name;
    std::function<void(TKuVectorObject &)> Apply;
};

struct TCase {
    std::string Name;
    const TKind *Kind;
    TWrite Write;
};

void PrintTo(const TCase &c, std::ostream *out)
{
    *out << c.Name;
}

std::vector<TCase> AllCases()
{
    const struct {
        const char *Name;
        double Value;
    } values[] = {{"NaN", std::nan("")},
                  {"Infinity", std::numeric_limits<double>::infinity()},
                  {"MinusInfinity", -std::numeric_limits<double>::infinity()}};
    std::vector<TCase> cases;
    for (const TKind &kind : Kinds()) {
        for (const auto &value : values) {
            const double v = value.Value;
            std::vector<TWrite> writes;
            for (const char *property : kind.Properties)
                writes.push_back({property, [property, v](TKuVectorObject &object) {
                                      object.setProperty(property, v);
                                  }});
            writes.push_back({"MarkerX", [v](TKuVectorObject &o) { o.SetMarkerX(1, v); }});
            writes.push_back(
                {"MarkerPoint", [v](TKuVectorObject &o) { o.SetMarkerPoint(0, 1, v); }});
            writes.push_back({"MoveBy", [v](TKuVectorObject &o) { o.MoveBy(v, 2); }});
            if (kind.Box)
                writes.push_back({"Resize", [v](TKuVectorObject &o) {
                                      static_cast<TKuVectorObjectRectangleBase &>(o).Resize(v, 20);
                                  }});
            if (kind.PointList) {
                writes.push_back({"AddPoint", [v](TKuVectorObject &o) {
                                      AsPointList(o).AddPoint(TPointD(40, v), true);
                                  }});
                writes.push_back({"InsertNode", [v](TKuVectorObject &o) {
                                      AsPointList(o).InsertNode(TPointD(v, 5));
                                  }});
                // A click on an angle with the tool is an ordinary click: it takes no node.
                if (kind.Name != std::string("Angle"))
                    writes.push_back({"InsertNodeClick", [v](TKuVectorObject &o) {
                                          ClickWithInsertNodeTool(o, QPointF(5, v));
                                      }});
            }
            if (kind.Name != std::string("Line") && kind.Name != std::string("Ruler"))
                writes.push_back({"RotationMarker", [v](TKuVectorObject &o) {
                                      auto *shape = static_cast<TKuVectorObjectShape *>(&o);
                                      shape->SetRotationMarkerPoint(TPointD(v, 5));
                                      // Point lists turn by the handle; boxes keep it.
                                      const bool turns =
                                          qobject_cast<TKuVectorObjectPolygonBase *>(&o);
                                      o.Update(turns ? o.GetRotationMarker() : nullptr);
                                  }});
            for (const TWrite &write : writes)
                cases.push_back({std::string(kind.Name) + write.Name + value.Name, &kind, write});
        }
    }
    return cases;
}

class NonFiniteWriteTest : public ::testing::TestWithParam<TCase> {
protected:
    ~NonFiniteWriteTest() override { DraggedMarker = nullptr; }

    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

TEST_P(NonFiniteWriteTest, LeavesTheObjectAsItWas)
{
    TKuVectorObject *object = GetParam().Kind->Make(draw);
    const std::string before = StateOf(*object);
    int changes = 0;
    draw.OnObjectChanged = [&](QObject *) { ++changes; };
    GetParam().Write.Apply(*object);
    EXPECT_EQ(StateOf(*object), before);
    EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, NonFiniteWriteTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TCase> &info) {
                             return info.param.Name;
                         });

struct TSizeWrite {
    const char *Name;
    const char *Property;
    double Value;
    bool Taken;
};

void PrintTo(const TSizeWrite &c, std::ostream *out)
{
    *out << c.Name;
}

class StyleSizeWriteTest : public ::testing::TestWithParam<TSizeWrite> {
protected:
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

// The rule of the settings: a size is a finite number of at least 0.
TEST_P(StyleSizeWriteTest, OnlyAFiniteSizeOfAtLeastZeroIsTaken)
{
    for (const TKind &kind : Kinds()) {
        TKuVectorObject *object = kind.Make(draw);
        object->setProperty("LineThickness", 1.5);
        object->setProperty("FontSize", 9.0);
        const double before = object->property(GetParam().Property).toDouble();
        object->setProperty(GetParam().Property, GetParam().Value);
        EXPECT_EQ(object->property(GetParam().Property).toDouble(),
                  GetParam().Taken ? GetParam().Value : before)
            << kind.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StyleSizeWriteTest,
    ::testing::Values(TSizeWrite{"ThicknessNegative", "LineThickness", -5, false},
                      TSizeWrite{"ThicknessNaN", "LineThickness", std::nan(""), false},
                      TSizeWrite{"ThicknessInfinity", "LineThickness",
                                 std::numeric_limits<double>::infinity(), false},
                      TSizeWrite{"ThicknessZero", "LineThickness", 0, true},
                      TSizeWrite{"ThicknessThin", "LineThickness", 0.25, true},
                      TSizeWrite{"FontNegative", "FontSize", -0.5, false},
                      TSizeWrite{"FontMinusInfinity", "FontSize",
                                 -std::numeric_limits<double>::infinity(), false},
                      TSizeWrite{"FontLarge", "FontSize", 96, true}),
    [](const ::testing::TestParamInfo<TSizeWrite> &info) { return info.param.Name; });

} // namespace
