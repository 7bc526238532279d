#include "RectangleFamilyFixture.h"

#include "common/CaseName.h"
#include "platform/JsonObject.h"
#include "platform/ScriptedModalInteraction.h"

#include <string>

namespace {

std::string JsonOf(TKuVectorObject &object, std::uint32_t index = 0)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(object.ObjectToJSON(&json, index));
    return JsonText::WriteCompact(document);
}

class RectangleFamilyJson : public RectangleFamilyTest {
protected:
    // The object that the document's reader of the element's type makes of a JSON text, or
    // null.
    TKuVectorObjectRectangleBase *Load(const std::string &text)
    {
        rapidjson::Document document;
        EXPECT_TRUE(JsonText::Parse(text, document)) << text;
        const TJSONObject json(document, document.GetAllocator());
        const QString type = json.ReadText("Type").value_or(QString());
        if (type == QLatin1String("Rectangle"))
            return draw->AddRectangle(json);
        if (type == QLatin1String("Ellipse"))
            return draw->AddEllipse(json);
        if (type == QLatin1String("Circle"))
            return draw->AddCircle(json);
        if (type == QLatin1String("Text"))
            return draw->AddText(json);
        if (type == QLatin1String("Dxf"))
            return draw->AddDxf(json);
        ADD_FAILURE() << "no reader of the rectangle family for " << text;
        return nullptr;
    }
};

const std::string Common =
    R"("Tag":"","StrokeColor":4278190080,"StrokeMode":0,"LineThickness":2.0,)"
    R"("FillColor":16777215,"UserText":"","ShowAutoText":1,"FontSize":12.0,)"
    R"("FontName":"Sans",)";

TEST_F(RectangleFamilyJson, RectangleWritesItsFlagsThenTheCommonKeysAndPoints)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    EXPECT_EQ(JsonOf(*rectangle, 3),
              R"({"Type":"Rectangle","Proportional":false,"Regular":false,"Index":3,)" + Common +
                  R"("Points":[{"x":"100.0","y":"100.0"},{"x":"110.0","y":"100.0"},)"
                  R"({"x":"110.0","y":"120.0"},{"x":"100.0","y":"120.0"}],)"
                  R"("RotationMarker":[{"x":"105.0","y":"102.0"}]})");
}

TEST_F(RectangleFamilyJson, EllipseWritesItsTypeName)
{
    auto *ellipse = Make<TKuVectorObjectEllipse>(0, 0, 10, 20);
    EXPECT_EQ(JsonOf(*ellipse),
              R"({"Type":"Ellipse","Proportional":false,"Regular":false,"Index":0,)" + Common +
                  R"("Points":[{"x":"0.0","y":"0.0"},{"x":"10.0","y":"0.0"},)"
                  R"({"x":"10.0","y":"20.0"},{"x":"0.0","y":"20.0"}],)"
                  R"("RotationMarker":[{"x":"5.0","y":"2.0"}]})");
}

TEST_F(RectangleFamilyJson, CircleIsWrittenRegular)
{
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    EXPECT_EQ(JsonOf(*circle, 1),
              R"({"Type":"Circle","Proportional":false,"Regular":true,"Index":1,)" + Common +
                  R"("Points":[{"x":"100.0","y":"100.0"},{"x":"110.0","y":"100.0"},)"
                  R"({"x":"110.0","y":"110.0"},{"x":"100.0","y":"110.0"}],)"
                  R"("RotationMarker":[{"x":"105.0","y":"101.0"}]})");
}

TEST_F(RectangleFamilyJson, TextBoxCarriesItsTextInUserText)
{
    auto *text = Make<TKuVectorObjectText>(100, 100, 80, 30);
    text->SetUserText(QStringLiteral("Hello"));
    std::string common = Common;
    common.replace(common.find(R"("UserText":"")"), 13, R"("UserText":"Hello")");
    EXPECT_EQ(JsonOf(*text, 2),
              R"({"Type":"Text","Proportional":false,"Regular":false,"Index":2,)" + common +
                  R"("Points":[{"x":"100.0","y":"100.0"},{"x":"180.0","y":"100.0"},)"
                  R"({"x":"180.0","y":"130.0"},{"x":"100.0","y":"130.0"}],)"
                  R"("RotationMarker":[{"x":"140.0","y":"103.0"}]})");
}

TEST_F(RectangleFamilyJson, DxfDrawingWritesItsPathAfterTheFlags)
{
    auto *dxf = Make<TKuVectorObjectDxf>(100, 100, 10, 20);
    dxf->SetPathData(QStringLiteral("M 0 0 L 100 50"));
    EXPECT_EQ(JsonOf(*dxf, 3),
              R"({"Type":"Dxf","Proportional":false,"Regular":false,"Path":"M 0 0 L 100 50",)"
              R"("Index":3,)" +
                  Common +
                  R"("Points":[{"x":"55.0","y":"85.0"},{"x":"155.0","y":"85.0"},)"
                  R"({"x":"155.0","y":"135.0"},{"x":"55.0","y":"135.0"}],)"
                  R"("RotationMarker":[{"x":"105.0","y":"102.0"}]})");
}

TEST_F(RectangleFamilyJson, EveryClassReadsBackToTheSameJson)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->Proportional = true;
    auto *ellipse = Make<TKuVectorObjectEllipse>(100, 100, 10, 20);
    ellipse->SetAngle(30);
    auto *circle = Make<TKuVectorObjectCircle>(50, 60, 33.3, 33.3);
    circle->SetAngle(-45);
    auto *text = Make<TKuVectorObjectText>(10, 10, 80, 30);
    text->SetAngle(90);
    // A drawing takes its size from its path again when it is read; unturned, its corners come
    // back exactly (turned, up to rounding: see below).
    auto *dxf = Make<TKuVectorObjectDxf>(100, 100, 10, 20);
    dxf->SetPathData(QStringLiteral("M 0 0 L 100 50"));
    for (TKuVectorObject *original :
         std::initializer_list<TKuVectorObject *>{rectangle, ellipse, circle, text, dxf}) {
        const std::string saved = JsonOf(*original);
        TKuVectorObjectRectangleBase *loaded = Load(saved);
        ASSERT_NE(loaded, nullptr) << saved;
        EXPECT_EQ(loaded->GetTypeName(), original->GetTypeName());
        EXPECT_EQ(JsonOf(*loaded), saved);
        EXPECT_FALSE(loaded->GetSelected());
        EXPECT_FALSE(loaded->GetCreating());
    }
}

TEST_F(RectangleFamilyJson, LoadedDxfDrawingShowsTheSamePathInTheSamePlace)
{
    auto *dxf = Make<TKuVectorObjectDxf>(100, 100, 10, 20);
    dxf->SetAngle(40);
    dxf->SetPathData(QStringLiteral("M 0 0 L 100 50 A 20 20 0 0 0 140 50 L 30 80"));
    auto *loaded = static_cast<TKuVectorObjectDxf *>(Load(JsonOf(*dxf)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPathData(), dxf->GetPathData());
    ASSERT_EQ(loaded->GetGeometry().elementCount(), dxf->GetGeometry().elementCount());
    for (int i = 0; i < dxf->GetGeometry().elementCount(); ++i)
        ExpectPoint(loaded->GetGeometry().elementAt(i), dxf->GetGeometry().elementAt(i), 1e-9);
    for (int i = 0; i < 4; ++i)
        ExpectPoint(loaded->GetMarkerPoint(i), dxf->GetMarkerPoint(i), 1e-9);
    EXPECT_NEAR(loaded->GetPaintBox()->RotationAngle(), dxf->GetPaintBox()->RotationAngle(), 1e-9);
}

struct TFlagCase {
    const char *Json;
    bool Proportional, Regular;
};

class RectangleFamilyFlags : public RectangleFamilyJson,
                             public ::testing::WithParamInterface<TFlagCase> {};

// A flag is set when the text of its value is "true": the literal and the string both count.
TEST_P(RectangleFamilyFlags, FlagIsSetOnlyByTheTextTrue)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(0, 0, 10, 20);
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(GetParam().Json, document));
    const TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(rectangle->ObjectDetailsFromJSON(&json));
    EXPECT_EQ(rectangle->Proportional, GetParam().Proportional) << GetParam().Json;
    EXPECT_EQ(rectangle->Regular, GetParam().Regular) << GetParam().Json;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RectangleFamilyFlags,
    ::testing::Values(TFlagCase{R"({"Proportional":true,"Regular":true})", true, true},
                      TFlagCase{R"({"Proportional":"true","Regular":"true"})", true, true},
                      TFlagCase{R"({"Proportional":false,"Regular":"false"})", false, false},
                      TFlagCase{R"({"Proportional":"TRUE","Regular":1})", false, false},
                      TFlagCase{R"({"Proportional":"yes","Regular":-1})", false, false},
                      TFlagCase{R"({})", false, false}),
    [](const auto &info) { return CaseName(info.param.Json, info.index); });

TEST_F(RectangleFamilyJson, MissingFlagKeepsItsValue)
{
    auto *circle = Make<TKuVectorObjectCircle>(0, 0, 10, 10);
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(R"({"Proportional":true})", document));
    const TJSONObject json(document, document.GetAllocator());
    circle->ObjectDetailsFromJSON(&json);
    EXPECT_TRUE(circle->Regular);
    EXPECT_TRUE(circle->Proportional);
}

TEST_F(RectangleFamilyJson, NoJsonObjectIsAnInternalErrorAndChangesNothing)
{
    ScriptedModalInteraction modal;
    auto *rectangle = Make<TKuVectorObjectRectangle>(0, 0, 10, 20);
    auto *dxf = Make<TKuVectorObjectDxf>(0, 0, 10, 20);
    rectangle->Regular = true;
    EXPECT_FALSE(rectangle->ObjectDetailsToJSON(nullptr));
    EXPECT_FALSE(dxf->ObjectDetailsToJSON(nullptr));
    EXPECT_FALSE(rectangle->ObjectDetailsFromJSON(nullptr));
    EXPECT_FALSE(dxf->ObjectDetailsFromJSON(nullptr));
    EXPECT_TRUE(rectangle->Regular);
    ASSERT_EQ(modal.Calls().size(), 2u);
    for (const auto &call : modal.Calls())
        EXPECT_TRUE(call.Text.contains(QStringLiteral("#411: ObjectDetailsToJSON failed.")))
            << call.Text.toStdString();
}

struct TBadElement {
    const char *Type;
    const char *Code;
    const char *Loader;
};

class RectangleFamilyBadElements : public RectangleFamilyJson,
                                   public ::testing::WithParamInterface<TBadElement> {};

TEST_P(RectangleFamilyBadElements, ElementWithoutFourPointsAndOneRotationPointIsReported)
{
    const std::string type = GetParam().Type;
    const std::string corners = R"({"x":"0.0","y":"0.0"},{"x":"10.0","y":"0.0"},)"
                                R"({"x":"10.0","y":"10.0"})";
    const std::vector<std::string> elements = {
        R"({"Type":")" + type + R"(","Points":[)" + corners +
            R"(],"RotationMarker":[{"x":"1","y":"1"}]})",
        R"({"Type":")" + type + R"(","Points":[)" + corners +
            R"(,{"x":"0","y":"10"}],"RotationMarker":[]})",
        R"({"Type":")" + type + R"(","Points":7,"RotationMarker":[{"x":"1","y":"1"}]})"};
    for (const std::string &element : elements) {
        ScriptedModalInteraction modal;
        EXPECT_EQ(Load(element), nullptr) << element;
        ASSERT_EQ(modal.Calls().size(), 1u) << element;
        const QString text = modal.Calls()[0].Text;
        EXPECT_TRUE(text.contains(QString::fromLatin1(GetParam().Code) + ": Function failed."))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(GetParam().Loader))) << text.toStdString();
    }
    EXPECT_EQ(draw->GetObjectCount(), 0);
}

// An unreadable point is no count check: the element is skipped without a message.
TEST_P(RectangleFamilyBadElements, ElementWithAnUnreadablePointIsSkippedSilently)
{
    ScriptedModalInteraction modal;
    const std::string element =
        R"({"Type":")" + std::string(GetParam().Type) +
        R"(","Points":[{"x":"0.0","y":"0.0"},{"x":"10.0","y":"0.0"},{"x":"10.0","y":"10.0"},)"
        R"({"x":"zero","y":"0"}],"RotationMarker":[{"x":"1","y":"1"}]})";
    EXPECT_EQ(Load(element), nullptr);
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_EQ(draw->GetObjectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Loaders, RectangleFamilyBadElements,
                         ::testing::Values(TBadElement{"Rectangle", "#194", "AddRectangle"},
                                           TBadElement{"Ellipse", "#242", "AddEllipse"},
                                           TBadElement{"Circle", "#283", "AddCircle"},
                                           TBadElement{"Text", "#323", "AddText"},
                                           TBadElement{"Dxf", "#323", "AddDxf"}),
                         [](const auto &info) { return CaseName(info.param.Type); });

// The type names are compared exactly: no reader takes an element of another spelling.
TEST_F(RectangleFamilyJson, ElementOfAnUnknownTypeIsSkippedSilently)
{
    ScriptedModalInteraction modal;
    for (const char *text : {R"({"Type":"rectangle","Points":[]})", R"({"Type":"Hexagon"})"}) {
        rapidjson::Document document;
        ASSERT_TRUE(JsonText::Parse(text, document));
        EXPECT_EQ(draw->AddObjectFromJSON(TJSONObject(document, document.GetAllocator())), nullptr)
            << text;
    }
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_EQ(draw->GetObjectCount(), 0);
}

} // namespace
