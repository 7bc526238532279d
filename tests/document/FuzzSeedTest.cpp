// The seeds of the fuzz programs for measurement files and clipboard texts are whole inputs:
// each is read to its end, every object in it is made, and nothing is reported. A seed that
// stops half way would leave the readers behind the stop to the fuzzer's luck.
#include "MeasurementFileFixture.h"

#include "platform/JsonObject.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace {

QStringList SeedsOf(const QString &target)
{
    QStringList seeds;
    const QDir folder(QStringLiteral(VELTIS_FUZZ_CORPUS_DIR) + "/" + target);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        seeds << folder.filePath(name);
    return seeds;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

struct TSeed {
    QString Path;
    bool Pasted; // a clipboard text, not a measurement file
};

void PrintTo(const TSeed &seed, std::ostream *out)
{
    *out << QFileInfo(seed.Path).fileName().toStdString();
}

std::vector<TSeed> Seeds()
{
    std::vector<TSeed> seeds;
    for (const QString &path : SeedsOf("measurement_file"))
        seeds.push_back({path, false});
    for (const QString &path : SeedsOf("clipboard_text"))
        seeds.push_back({path, true});
    return seeds;
}

class FuzzSeed : public MeasurementFileFixture, public ::testing::WithParamInterface<TSeed> {};

TEST_P(FuzzSeed, IsReadWhole)
{
    const QByteArray text = Contents(GetParam().Path);
    const int described = DescribedObjects(text);
    ASSERT_GT(described, 0) << "no object in the seed";

    bool read = false;
    if (GetParam().Pasted) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        read = draw.PasteFromClipBoard();
    } else {
        read = draw.LoadFromFile(GetParam().Path);
    }

    EXPECT_TRUE(read);
    EXPECT_EQ(ReportedCodes(), QStringList()) << LastReportText().toStdString();
    EXPECT_EQ(draw.GetObjectCount(), described);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzSeed, ::testing::ValuesIn(Seeds()), [](const auto &info) {
    const QFileInfo file(info.param.Path);
    return QString(file.dir().dirName() + "_" + file.completeBaseName())
        .replace(QRegularExpression("[^A-Za-z0-9]"), "_")
        .toStdString();
});

} // namespace
