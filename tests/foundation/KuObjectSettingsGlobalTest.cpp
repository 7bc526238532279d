#include "foundation/KuObjectSettingsGlobal.h"

#include "GlobalSettingsGuard.h"
#include "RecordingMainWindow.h"
#include "common/CaseName.h"
#include "common/FileSizeLimit.h"
#include "foundation/Brevix.h"
#include "platform/JsonObject.h"
#include "platform/ScriptedModalInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

class KuObjectSettingsGlobalTest : public ::testing::Test {
protected:
    QString PathOf(const QString &name) const { return folder.filePath(name); }
    QString SettingsPath() const { return PathOf("veltissettings.json"); }

    void WriteFile(const QString &path, const QByteArray &bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A file that holds one entry with the given pairs.
    QByteArray SettingsFileWith(const QByteArray &entryPairs) const
    {
        return R"({"Veltis":"Settings","Settings":[{)" + entryPairs + "}]}\r\n";
    }

    // The first reported text, or empty.
    QString ReportedText() const
    {
        const auto messages = modal.CallsOf(TCallKind::Message);
        return messages.empty() ? QString() : messages.front().Text;
    }

    TGlobalSettingsGuard guard;
    ScriptedModalInteraction modal;
    QTemporaryDir folder;
};

TEST_F(KuObjectSettingsGlobalTest, WithoutAFileMarkerSizeIsTenAndLineThicknessOne)
{
    TRecordingMainWindow mainWindow;
    GlobalSettings().SetObserver(&mainWindow);
    TKuObjectSettingsGlobal settings(SettingsPath());
    EXPECT_EQ(GlobalSettings().MarkerSize(), 10.0f);
    EXPECT_EQ(GlobalSettings().LineThickness(), 1.0f);
    EXPECT_EQ(mainWindow.Calls, QStringList({"SetMarkerSize 10", "RefreshAllObjects"}));
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_EQ(settings.GetTypeName(), "Settings");
}

TEST_F(KuObjectSettingsGlobalTest, DefaultFileIsInTheSettingsFolder)
{
    const TKuObjectSettingsGlobal settings;
    EXPECT_EQ(settings.FileName, GetAppDataFolder() + "veltissettings.json");
}

TEST_F(KuObjectSettingsGlobalTest, WrittenFileIsOneCompactLineEndingWithCrLf)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    GlobalSettings().SetFontName("Arial");
    GlobalSettings().SetFontSize(12);
    ASSERT_TRUE(settings.SaveToFile(SettingsPath()));
    EXPECT_EQ(ReadFile(SettingsPath()),
              QByteArray(R"({"Veltis":"Settings","Settings":[{"Type":true,"VersionMajor":true,)"
                         R"("VersionMinor":true,"Index":0,"DecimalPlaces":2,)"
                         R"("StrokeColor":4294956800,"FillColor":8421504,"LineThickness":1.0,)"
                         R"("MarkerSize":10.0,"FontSize":12.0,"FontName":"Arial",)"
                         R"("MagicWandThreshold":30,"CheckUpdates":"-1"})"
                         "]}\r\n"));
}

TEST_F(KuObjectSettingsGlobalTest, SingleValuesAreWrittenWidenedToDouble)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    GlobalSettings().SetLineThickness(0.3f);
    GlobalSettings().SetCheckUpdates(false);
    ASSERT_TRUE(settings.SaveToFile(SettingsPath()));
    const QByteArray text = ReadFile(SettingsPath());
    EXPECT_TRUE(text.contains(R"("LineThickness":0.30000001192092896,)")) << text.constData();
    EXPECT_TRUE(text.contains(R"("CheckUpdates":"0"})")) << text.constData();
}

TEST_F(KuObjectSettingsGlobalTest, FileWrittenAndReadBackRestoresEveryValue)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    TVeltisSettings &values = GlobalSettings();
    values.SetDecimalPlaces(4);
    values.SetStrokeColor(0x80FF0010u);
    values.SetFillColor(0x12345678u);
    values.SetLineThickness(2.5f);
    values.SetMarkerSize(14.25f);
    values.SetFontSize(0.3f);
    values.SetFontName("Liberation Serif");
    values.SetMagicWandThreshold(77);
    values.SetCheckUpdates(false);
    ASSERT_TRUE(settings.SaveToFile(SettingsPath()));

    TGlobalSettingsGuard::Reset();
    ASSERT_TRUE(settings.LoadFromFile(SettingsPath()));
    EXPECT_EQ(values.DecimalPlaces(), 4u);
    EXPECT_EQ(values.StrokeColor(), 0x80FF0010u);
    EXPECT_EQ(values.FillColor(), 0x12345678u);
    EXPECT_EQ(values.LineThickness(), 2.5f);
    EXPECT_EQ(values.MarkerSize(), 14.25f);
    EXPECT_EQ(values.FontSize(), 0.3f);
    EXPECT_EQ(values.FontName(), "Liberation Serif");
    EXPECT_EQ(values.MagicWandThreshold(), 77u);
    EXPECT_FALSE(values.CheckUpdates());
}

TEST_F(KuObjectSettingsGlobalTest, ExistingFileIsReadWhenTheObjectIsMade)
{
    WriteFile(SettingsPath(), SettingsFileWith(R"("MarkerSize":7.0,"LineThickness":3.0)"));
    const TKuObjectSettingsGlobal settings(SettingsPath());
    EXPECT_EQ(GlobalSettings().MarkerSize(), 7.0f);
    EXPECT_EQ(GlobalSettings().LineThickness(), 3.0f);
}

TEST_F(KuObjectSettingsGlobalTest, MissingKeyKeepsItsValueAndTheOthersApply)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    const float fontSizeBefore = GlobalSettings().FontSize();
    WriteFile(SettingsPath(), SettingsFileWith(R"("DecimalPlaces":3,"FontName":"Courier",)"
                                               R"("MagicWandThreshold":12)"));
    ASSERT_TRUE(settings.LoadFromFile(SettingsPath()));
    EXPECT_EQ(GlobalSettings().FontSize(), fontSizeBefore);
    EXPECT_EQ(GlobalSettings().DecimalPlaces(), 3u);
    EXPECT_EQ(GlobalSettings().FontName(), "Courier");
    EXPECT_EQ(GlobalSettings().MagicWandThreshold(), 12u);
}

struct ReadCase {
    const char *Pairs;
    const char *Property;
    QVariant Expected;
};

class SettingsValueReadTest : public KuObjectSettingsGlobalTest,
                              public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsValueReadTest, ValueIsReadThroughItsText)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    GlobalSettings().SetFontSize(20);
    GlobalSettings().SetCheckUpdates(false);
    WriteFile(SettingsPath(), SettingsFileWith(GetParam().Pairs));
    ASSERT_TRUE(settings.LoadFromFile(SettingsPath()));
    const QVariant value = settings.property(GetParam().Property);
    EXPECT_EQ(value, GetParam().Expected)
        << GetParam().Pairs << " read as " << value.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsValueReadTest,
    ::testing::Values(
        // Colours are 64-bit integers of which the low 32 bits count.
        ReadCase{R"("StrokeColor":-10496)", "StrokeColor", QVariant(4294956800u)},
        ReadCase{R"("StrokeColor":"4294956800")", "StrokeColor", QVariant(4294956800u)},
        ReadCase{R"("FillColor":4294967297)", "FillColor", QVariant(1u)},
        ReadCase{R"("FillColor":1.5)", "FillColor", QVariant(0x00808080u)},
        // Booleans as numbers or words in any case.
        ReadCase{R"("CheckUpdates":"-1")", "CheckUpdates", QVariant(true)},
        ReadCase{R"("CheckUpdates":"True")", "CheckUpdates", QVariant(true)},
        ReadCase{R"("CheckUpdates":"1")", "CheckUpdates", QVariant(true)},
        ReadCase{R"("CheckUpdates":true)", "CheckUpdates", QVariant(true)},
        ReadCase{R"("CheckUpdates":"maybe")", "CheckUpdates", QVariant(false)},
        // Decimal numbers with "." and an optional exponent, as number or string.
        ReadCase{R"("FontSize":"12.5")", "FontSize", QVariant(12.5f)},
        ReadCase{R"("FontSize":1.25E1)", "FontSize", QVariant(12.5f)},
        ReadCase{R"("FontSize":"12,5")", "FontSize", QVariant(20.0f)},
        // Sizes that are not finite or negative are refused.
        ReadCase{R"("FontSize":-3.0)", "FontSize", QVariant(20.0f)},
        ReadCase{R"("FontSize":1.0E39)", "FontSize", QVariant(20.0f)},
        ReadCase{R"("FontSize":"NaN")", "FontSize", QVariant(20.0f)},
        ReadCase{R"("FontSize":"inf")", "FontSize", QVariant(20.0f)},
        ReadCase{R"("MarkerSize":-1.0)", "MarkerSize", QVariant(10.0f)},
        ReadCase{R"("LineThickness":"-0.5")", "LineThickness", QVariant(1.0f)},
        // Decimal places stay within what a double holds.
        ReadCase{R"("DecimalPlaces":99)", "DecimalPlaces", QVariant(15u)},
        ReadCase{R"("DecimalPlaces":-1)", "DecimalPlaces", QVariant(15u)},
        ReadCase{R"("DecimalPlaces":0)", "DecimalPlaces", QVariant(0u)},
        ReadCase{R"("MagicWandThreshold":"40")", "MagicWandThreshold", QVariant(40u)},
        ReadCase{R"("FontName":"Arial Black")", "FontName", QVariant(QString("Arial Black"))}),
    [](const auto &info) { return CaseName(info.param.Pairs); });

TEST_F(KuObjectSettingsGlobalTest, LaterEntriesWinAndOtherElementsAreSkipped)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    WriteFile(SettingsPath(), R"({"Veltis":"Settings","Settings":[{"DecimalPlaces":1,)"
                              R"("MagicWandThreshold":5},7,"x",{"DecimalPlaces":"bad",)"
                              R"("MagicWandThreshold":6}]})");
    ASSERT_TRUE(settings.LoadFromFile(SettingsPath()));
    EXPECT_EQ(GlobalSettings().DecimalPlaces(), 1u);
    EXPECT_EQ(GlobalSettings().MagicWandThreshold(), 6u);
}

TEST_F(KuObjectSettingsGlobalTest, FileOfAnotherTypeIsRejectedWithReport92)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    const QByteArray wrongFiles[] = {
        R"({"Veltis":"settings","Settings":[{"DecimalPlaces":5}]})",
        R"({"Other":"Settings","Settings":[{"DecimalPlaces":5}]})",
        R"({"Veltis":"Settings"})",
        R"({"Veltis":"Settings","Settings":{"DecimalPlaces":5}})",
        R"([{"DecimalPlaces":5}])",
    };
    for (const QByteArray &text : wrongFiles) {
        WriteFile(SettingsPath(), text);
        ScriptedModalInteraction reports;
        EXPECT_FALSE(settings.LoadFromFile(SettingsPath())) << text.constData();
        ASSERT_EQ(reports.Calls().size(), 1u) << text.constData();
        EXPECT_TRUE(reports.Calls().front().Text.startsWith(
            "Error #92: Open veltis settings file error\n\nThis file type is not supported."))
            << reports.Calls().front().Text.toStdString();
    }
    EXPECT_EQ(GlobalSettings().DecimalPlaces(), 2u);
}

TEST_F(KuObjectSettingsGlobalTest, EmptyOrBrokenFileIsIgnoredSilently)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    for (const QByteArray &text :
         {QByteArray(), QByteArray("   \r\n"), QByteArray("{}"), QByteArray(R"({"Veltis":)"),
          QByteArray("\xEF\xBB\xBF"), QByteArray("not json")}) {
        WriteFile(SettingsPath(), text);
        EXPECT_FALSE(settings.LoadFromFile(SettingsPath())) << text.constData();
    }
    EXPECT_FALSE(settings.LoadFromFile(PathOf("missing.json")));
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_EQ(GlobalSettings().MarkerSize(), 10.0f);
}

TEST_F(KuObjectSettingsGlobalTest, FileWithTextAfterTheJsonIsIgnored)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    GlobalSettings().SetDecimalPlaces(2);
    WriteFile(SettingsPath(), SettingsFileWith(R"("DecimalPlaces":5)") + " trailing garbage");
    EXPECT_FALSE(settings.LoadFromFile(SettingsPath()));
    EXPECT_EQ(GlobalSettings().DecimalPlaces(), 2u);
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(KuObjectSettingsGlobalTest, TextBeyondAsciiIsWrittenAsUtf8WithAByteOrderMark)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    GlobalSettings().SetFontName(QString::fromUtf8("Schrift Grün"));
    ASSERT_TRUE(settings.SaveToFile(SettingsPath()));
    const QByteArray bytes = ReadFile(SettingsPath());
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF{\"Veltis\""));
    EXPECT_TRUE(bytes.contains("\"FontName\":\"Schrift Gr\xC3\xBCn\""));

    GlobalSettings().SetFontName("Arial");
    ASSERT_TRUE(settings.LoadFromFile(SettingsPath()));
    EXPECT_EQ(GlobalSettings().FontName(), QString::fromUtf8("Schrift Grün"));
}

TEST_F(KuObjectSettingsGlobalTest, AsciiFileHasNoByteOrderMark)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    ASSERT_TRUE(settings.SaveToFile(SettingsPath()));
    EXPECT_TRUE(ReadFile(SettingsPath()).startsWith("{\"Veltis\":\"Settings\","));
}

TEST_F(KuObjectSettingsGlobalTest, FilesOfOtherEncodingsAreRead)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    // Windows-1252 without a byte-order mark, as the program wrote it before.
    WriteFile(SettingsPath(), SettingsFileWith("\"FontName\":\"Caf\xE9\""));
    ASSERT_TRUE(settings.LoadFromFile(SettingsPath()));
    EXPECT_EQ(GlobalSettings().FontName(), QString::fromUtf8("Café"));

    const QString utf16Text = QString::fromUtf8(SettingsFileWith("\"FontName\":\"Ωmega\""));
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
    WriteFile(SettingsPath(), utf16);
    ASSERT_TRUE(settings.LoadFromFile(SettingsPath()));
    EXPECT_EQ(GlobalSettings().FontName(), QString::fromUtf8("Ωmega"));
}

TEST_F(KuObjectSettingsGlobalTest, SavingCreatesMissingFolders)
{
    TKuObjectSettingsGlobal settings(PathOf("Korvan/Veltis/veltissettings.json"));
    EXPECT_TRUE(settings.SaveSettingsFile());
    EXPECT_TRUE(QFile::exists(PathOf("Korvan/Veltis/veltissettings.json")));
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(KuObjectSettingsGlobalTest, FolderThatCannotBeMadeIsReported)
{
    WriteFile(PathOf("plainfile"), "x");
    TKuObjectSettingsGlobal settings(PathOf("plainfile/Veltis/veltissettings.json"));
    EXPECT_FALSE(settings.SaveSettingsFile());
    EXPECT_TRUE(ReportedText().startsWith("Error #92: Save veltis settings path error\n\n"
                                          "Cannot create file path:\n" +
                                          PathOf("plainfile/Veltis/")))
        << ReportedText().toStdString();
}

TEST_F(KuObjectSettingsGlobalTest, FileThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    // A folder in the place of the file cannot be replaced by the file.
    ASSERT_TRUE(QDir(folder.path()).mkpath("veltissettings.json/inside"));
    TKuObjectSettingsGlobal settings(SettingsPath());
    EXPECT_FALSE(settings.SaveSettingsFile());
    EXPECT_TRUE(ReportedText().startsWith("Error #92: Save veltis settings file error"))
        << ReportedText().toStdString();
    EXPECT_TRUE(QDir(PathOf("veltissettings.json/inside")).exists());
}

TEST_F(KuObjectSettingsGlobalTest, SaveOntoAFullDiskTellsTheSystemsReasonAndKeepsTheFile)
{
    const QByteArray before = SettingsFileWith(R"("DecimalPlaces":3.0)");
    WriteFile(SettingsPath(), before);
    TKuObjectSettingsGlobal settings(SettingsPath());
    bool saved = true;
    {
        const FileSizeLimit diskFull(before.size());
        saved = settings.SaveSettingsFile();
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(ReportedText().startsWith("Error #92: Save veltis settings file error"))
        << ReportedText().toStdString();
    EXPECT_TRUE(ReportedText().contains(FileSizeLimit::Reason())) << ReportedText().toStdString();
    EXPECT_EQ(ReadFile(SettingsPath()), before);
}

TEST_F(KuObjectSettingsGlobalTest, SavingReplacesTheOldFileWhole)
{
    WriteFile(SettingsPath(), QByteArray(5000, 'x'));
    TKuObjectSettingsGlobal settings(SettingsPath());
    ASSERT_TRUE(settings.SaveSettingsFile());
    const QByteArray bytes = ReadFile(SettingsPath());
    EXPECT_TRUE(bytes.startsWith("{\"Veltis\"") && bytes.endsWith("]}\r\n"));
}

TEST_F(KuObjectSettingsGlobalTest, JsonOperationsWithoutAnObjectAreReported)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    EXPECT_FALSE(settings.ObjectToJSON(nullptr, 0));
    EXPECT_FALSE(settings.ObjectDetailsToJSON(nullptr));
    EXPECT_FALSE(settings.ObjectFromJSON(nullptr));
    EXPECT_FALSE(settings.ObjectDetailsFromJSON(nullptr));
    const auto messages = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].Text.startsWith("Internal Error #209: ObjectToJSON failed."));
    EXPECT_TRUE(messages[1].Text.startsWith("Internal Error #154: ObjectDetailsToJSON failed."));
}

TEST_F(KuObjectSettingsGlobalTest, AddJsonPairAppendsStringPairsInOrder)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    AddJSONPair(AddJSONPair(json, "Type", "KuVectorDraw"), "Version", "100");
    EXPECT_EQ(JsonText::WriteCompact(document), R"({"Type":"KuVectorDraw","Version":"100"})");
}

TEST_F(KuObjectSettingsGlobalTest, PropertyListHoldsTheNineSettingsInDisplayOrder)
{
    const TKuObjectSettingsGlobal settings(SettingsPath());
    struct Row {
        const char *Name;
        const char *Caption;
        TKuPropertyType Type;
    };
    const Row expected[] = {
        {"DecimalPlaces", "Decimal Places", ptInteger},
        {"FontSize", "Font Size", ptFloat},
        {"FontName", "Font Name", ptFontName},
        {"StrokeColor", "Stroke Color", ptColor},
        {"FillColor", "Fill Color", ptColor},
        {"LineThickness", "Stroke Thickness", ptFloat},
        {"MarkerSize", "Marker Size", ptFloat},
        {"MagicWandThreshold", "Magic Wand", ptInteger},
        {"CheckUpdates", "Check for Update", ptBool},
    };
    ASSERT_EQ(settings.PropertyList.Count(), 9);
    for (int i = 0; i < 9; ++i) {
        const TKuPropertyDetails &details = settings.PropertyList.Details(i);
        EXPECT_EQ(settings.PropertyList.Name(i), expected[i].Name);
        EXPECT_EQ(details.Caption(), expected[i].Caption);
        EXPECT_EQ(details.KuPropertyType(), expected[i].Type);
        EXPECT_EQ(details.KuPropertyUnitType(), putNone);
        EXPECT_EQ(details.Items().isEmpty(), expected[i].Type != ptBool);
        EXPECT_GE(settings.metaObject()->indexOfProperty(expected[i].Name), 0);
    }
    EXPECT_EQ(settings.PropertyList.Details(8).Items(), QStringList({"Check", "Ignore"}));
}

TEST_F(KuObjectSettingsGlobalTest, EditingDecimalPlacesRefreshesButFiresNoChange)
{
    TRecordingMainWindow mainWindow;
    TKuObjectSettingsGlobal settings(SettingsPath());
    GlobalSettings().SetObserver(&mainWindow);
    int changes = 0;
    settings.OnChange = [&](QObject *sender) {
        EXPECT_EQ(sender, &settings);
        ++changes;
    };
    settings.setProperty("DecimalPlaces", 3u);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(mainWindow.Calls, QStringList({"RefreshAllObjects"}));
    EXPECT_EQ(GlobalSettings().DecimalPlaces(), 3u);
}

TEST_F(KuObjectSettingsGlobalTest, EditingAnyOtherValueFiresOneChange)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    const std::pair<const char *, QVariant> edits[] = {
        {"StrokeColor", 1u},        {"FillColor", 2u},       {"LineThickness", 3.0f},
        {"MarkerSize", 4.0f},       {"FontSize", 5.0f},      {"FontName", QString("Courier")},
        {"MagicWandThreshold", 6u}, {"CheckUpdates", false},
    };
    for (const auto &[name, value] : edits) {
        int changes = 0;
        settings.OnChange = [&](QObject *) { ++changes; };
        EXPECT_TRUE(settings.setProperty(name, value)) << name;
        EXPECT_EQ(changes, 1) << name;
        EXPECT_EQ(settings.property(name), value) << name;
    }
}

TEST_F(KuObjectSettingsGlobalTest, InvalidSizeEditIsRefusedWithAnException)
{
    TKuObjectSettingsGlobal settings(SettingsPath());
    int changes = 0;
    settings.OnChange = [&](QObject *) { ++changes; };
    EXPECT_THROW(settings.SetMarkerSize(-2), std::invalid_argument);
    EXPECT_THROW(settings.SetFontSize(std::numeric_limits<float>::infinity()),
                 std::invalid_argument);
    EXPECT_THROW(settings.SetLineThickness(std::numeric_limits<float>::quiet_NaN()),
                 std::invalid_argument);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(GlobalSettings().MarkerSize(), 10.0f);
    EXPECT_EQ(GlobalSettings().LineThickness(), 1.0f);
}

} // namespace
