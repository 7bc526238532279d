#include "objects/KuVectorObjectAngle.h"
#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolyline.h"

#include "PointListFixture.h"
#include "platform/ScriptedModalInteraction.h"

#include <gtest/gtest.h>

#include <functional>

using namespace PointListFixture;

namespace {

// Every member writes the family's two pairs, then the common keys in their order; the
// rotation handle stands 10 above the centre of the box around (0, 0), (10, 0), (10, 10.5).
std::string Golden(const char *type)
{
    return std::string(R"({"Type":")") + type +
           R"(","RotationAngle":"0.0","Index":4,"Tag":"",)"
           R"("StrokeColor":4278190080,"StrokeMode":0,"LineThickness":1.5,)"
           R"("FillColor":16777215,"UserText":"u","ShowAutoText":0,"FontSize":9.0,)"
           R"("FontName":"Sans","Points":[{"x":"0.0","y":"0.0"},{"x":"10.0","y":"0.0"},)"
           R"({"x":"10.0","y":"10.5"}],"RotationMarker":[{"x":"5.0","y":"-4.75"}]})";
}

// The document's reader of one element, as loading and pasting use it.
TKuVectorObject *ReadBack(TKuVectorDraw &draw, const std::string &text)
{
    rapidjson::Document document;
    EXPECT_TRUE(JsonText::Parse(text, document));
    return draw.AddObjectFromJSON(TJSONObject(document, document.GetAllocator()));
}

TEST(PointListJsonTest, EveryMemberWritesTheFamilyPairsFirstAndReadsBack)
{
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
    draw.SetLineThickness(1.5);
    draw.SetFontSize(9);
    draw.SetFontName("Sans");
    const std::vector<TPointD> points{{0, 0}, {10, 0}, {10, 10.5}};
    struct Case {
        const char *type;
        std::function<TKuVectorObjectPolygonBase *()> make;
    };
    const Case cases[] = {
        {"Polygon", [&] { return Make<TKuVectorObjectPolygon>(draw, points); }},
        {"Polyline", [&] { return Make<TKuVectorObjectPolyline>(draw, points); }},
        {"Angle", [&] { return Make<TKuVectorObjectAngle>(draw, points); }},
        {"Curve", [&] { return Make<TKuVectorObjectBezier>(draw, points); }},
        {"Closed Curve", [&] { return Make<TKuVectorObjectBezierClosed>(draw, points); }},
    };
    for (const Case &c : cases) {
        TKuVectorObjectPolygonBase *object = c.make();
        object->SetUserText("u");
        object->SetShowAutoText(false);
        const std::string saved = JsonOf(*object, 4);
        EXPECT_EQ(saved, Golden(c.type)) << c.type;
        delete object;

        TKuVectorObject *loaded = ReadBack(draw, saved);
        ASSERT_NE(loaded, nullptr) << c.type;
        EXPECT_EQ(loaded->GetTypeName(), QString(c.type));
        EXPECT_EQ(JsonOf(*loaded, 4), saved) << c.type;
        delete loaded;
    }
}

TEST(PointListJsonTest, DetailsWithoutJSONObjectAreReported)
{
    DrawingSurface surface;
    ScriptedModalInteraction modal;
    TKuVectorObjectPolygon polygon(surface.draw.get(), false);
    EXPECT_FALSE(polygon.ObjectDetailsToJSON(nullptr));
    ASSERT_EQ(modal.Calls().size(), 1u);
    EXPECT_TRUE(modal.Calls()[0].Text.contains("#469: ObjectDetailsToJSON failed."));
}

} // namespace
