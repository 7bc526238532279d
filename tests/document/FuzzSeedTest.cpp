// The whole seeds of the fuzz programs for measurement files and clipboard texts: each is read
// to its end, every object in it is made, and nothing is reported. A seed that stops half way
// would leave the readers behind the stop to the fuzzer's luck.
#include "MeasurementFileFixture.h"

#include "common/FuzzSeeds.h"
#include "platform/JsonObject.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

using FuzzSeeds::TSeed;

namespace {

// The objects the text describes: every element of "VectorObjects", the first ruler only.
int DescribedObjects(const QByteArray &text)
{
    rapidjson::Document document;
    if (!JsonText::Parse(text.toStdString(), document) || !document.IsObject() ||
        !document.HasMember("VectorObjects") || !document["VectorObjects"].IsArray())
        return -1;
    int count = 0;
    bool rulerSeen = false;
    for (const rapidjson::Value &element : document["VectorObjects"].GetArray()) {
        const bool ruler = element.HasMember("Type") && element["Type"] == "Scale";
        if (!ruler || !std::exchange(rulerSeen, true))
            ++count;
    }
    return count;
}

std::vector<TSeed> Seeds()
{
    std::vector<TSeed> seeds = FuzzSeeds::WholeInputs("measurement_file");
    for (const TSeed &seed : FuzzSeeds::WholeInputs("clipboard_text"))
        seeds.push_back(seed);
    return seeds;
}

class FuzzSeed : public MeasurementFileFixture, public ::testing::WithParamInterface<TSeed> {};

TEST_P(FuzzSeed, IsReadWhole)
{
    const QByteArray text = GetParam().Bytes();
    const int described = DescribedObjects(text);
    ASSERT_GT(described, 0) << "no object in the seed";

    bool read = false;
    if (GetParam().Target == QLatin1String("clipboard_text")) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        read = draw.PasteFromClipBoard();
    } else {
        read = draw.LoadFromFile(GetParam().Path);
    }

    EXPECT_TRUE(read);
    EXPECT_EQ(ReportedCodes(), QStringList()) << LastReportText().toStdString();
    EXPECT_EQ(draw.GetObjectCount(), described);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzSeed, ::testing::ValuesIn(Seeds()),
                         [](const auto &info) { return FuzzSeeds::CaseOf(info.param); });

} // namespace
