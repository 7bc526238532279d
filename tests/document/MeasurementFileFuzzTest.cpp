// Damaged measurement files and clipboard texts: truncated, mutated and random. Whatever the
// input, loading and pasting must neither crash nor hang, must report every refusal, and must
// leave the document as it was or holding only whole objects.
#include "MeasurementFileFixture.h"

#include "objects/KuVectorObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSet>

#include <random>

namespace {

// The fewest defining handles a whole object of each type has.
int FewestHandles(const QString &type)
{
    static const QHash<QString, int> fewest = {
        {"Line", 2},         {"Scale", 2},      {"Rectangle", 4}, {"Ellipse", 4},  {"Circle", 4},
        {"Text", 4},         {"Dxf", 4},        {"Polygon", 3},   {"Polyline", 3}, {"Curve", 3},
        {"Closed Curve", 3}, {"Magic Wand", 3}, {"Angle", 3}};
    return fewest.value(type, -1);
}

class MeasurementFileFuzzTest : public MeasurementFileFixture {
protected:
    MeasurementFileFuzzTest()
    {
        const std::string header = "\"Type\":\"KuVectorDraw\",\"Version\":\"100\","
                                   "\"ContainsImageData\":\"-1\",\"ImageData\":\"QUJD\\r\\nRA==\","
                                   "\"ImageFileName\":\"p.png\",";
        seed = FileText(EveryClass(), header);
    }

    // Loads the text into a fresh document and checks what it left behind.
    void LoadAndCheck(const std::string &text)
    {
        form.SetUnit(QStringLiteral("cm"));
        DrawingSurface fresh;
        TKuVectorDraw &document = *fresh.draw;
        QSet<QObject *> inserted;
        document.OnObjectInserted = [&](QObject *sender) { inserted.insert(sender); };
        const auto messagesBefore = modal.Calls().size();
        WriteFile(QByteArray::fromStdString(text));
        const bool loaded = document.LoadFromFile(Path());
        const bool reported = modal.Calls().size() > messagesBefore;
        if (!loaded) {
            EXPECT_TRUE(reported || IsEmptyObject(text)) << text;
            EXPECT_EQ(document.GetObjectCount(), 0) << text;
            EXPECT_EQ(form.Unit(), QStringLiteral("cm")) << text;
        }
        ExpectOnlyWholeObjects(document, inserted, text);
        DraggedMarker = nullptr;
    }

    static bool IsEmptyObject(const std::string &text)
    {
        rapidjson::Document document;
        return JsonText::Parse(text, document) && document.IsObject() &&
               document.MemberCount() == 0;
    }

    static void ExpectOnlyWholeObjects(const TKuVectorDraw &document,
                                       const QSet<QObject *> &inserted, const std::string &text)
    {
        for (int i = 0; i < document.GetObjectCount(); ++i) {
            TKuVectorObject *object = document.GetObject(i);
            EXPECT_TRUE(inserted.contains(object)) << text;
            EXPECT_GE(object->MarkerCount(), FewestHandles(object->GetTypeName())) << text;
            EXPECT_FALSE(object->GetCreating()) << text;
        }
        EXPECT_EQ(document.ObjectUnderConstruction, nullptr);
    }

    std::string seed;
    std::mt19937 random{20261227};
};

TEST_F(MeasurementFileFuzzTest, SeedLoadsWhole)
{
    LoadAndCheck(seed);
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(MeasurementFileFuzzTest, TruncatedFiles)
{
    for (size_t length = 0; length < seed.size(); length += 1 + length / 40)
        LoadAndCheck(seed.substr(0, length));
}

TEST_F(MeasurementFileFuzzTest, MutatedFiles)
{
    static const std::string alphabet = "{}[]\":,-.eE0123456789 xyTrueFals\\$";
    std::uniform_int_distribution<size_t> position(0, seed.size() - 1);
    std::uniform_int_distribution<size_t> symbol(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> edits(1, 4);
    for (int round = 0; round < 400; ++round) {
        std::string text = seed;
        for (int e = edits(random); e > 0; --e) {
            const size_t at = position(random) % text.size();
            switch (random() % 3) {
            case 0:
                text[at] = alphabet[symbol(random)];
                break;
            case 1:
                text.erase(at, 1 + random() % 8);
                break;
            default:
                text.insert(at, 1, alphabet[symbol(random)]);
                break;
            }
        }
        LoadAndCheck(text);
    }
}

TEST_F(MeasurementFileFuzzTest, HostileNumbersInEveryCoordinate)
{
    for (const std::string number :
         {"1e300", "-1e300", "3.4e38", "1e-320", "nan", "inf", "99999999999999999999999", "-0"}) {
        std::string text = seed;
        for (size_t at = text.find("0.000000\""); at != std::string::npos;
             at = text.find("0.000000\"", at))
            text.replace(at, 8, number);
        LoadAndCheck(text);
    }
}

TEST_F(MeasurementFileFuzzTest, RandomTexts)
{
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 100; ++round) {
        std::string text(random() % 200, ' ');
        for (char &c : text)
            c = char(byte(random));
        if (round % 2 == 0)
            text = "{" + text;
        LoadAndCheck(text);
    }
}

TEST_F(MeasurementFileFuzzTest, DamagedClipboardTexts)
{
    const std::string clipboard = "{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"Unit\":\"mm\","
                                  "\"ImageDistance\":\"250.0\",\"RealDistance\":\"10.0\","
                                  "\"VectorObjects\":[" +
                                  EveryClass() + "]}";
    std::uniform_int_distribution<size_t> position(0, clipboard.size() - 1);
    for (int round = 0; round < 300; ++round) {
        std::string text = clipboard;
        if (round % 3 == 0)
            text = text.substr(0, position(random));
        else
            text[position(random)] = "{}[]\":,-.0"[random() % 10];
        DrawingSurface fresh;
        QSet<QObject *> inserted;
        fresh.draw->OnObjectInserted = [&](QObject *sender) { inserted.insert(sender); };
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        EXPECT_TRUE(fresh.draw->PasteFromClipBoard());
        ExpectOnlyWholeObjects(*fresh.draw, inserted, text);
        DraggedMarker = nullptr;
    }
}

} // namespace
