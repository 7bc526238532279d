#include "platform/IniFile.h"

#include "common/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString Path(const QString &name = "test.ini") const { return m_folder.filePath(name); }
    void WriteAll(const QByteArray &text, const QString &name = "test.ini") const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ReadAll(const QString &name = "test.ini") const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_folder;
};

TEST_F(IniFileTest, MissingKeyIsToldApartFromAnEmptyOne)
{
    WriteAll("[Control]\nImageFile=\nSavePath=/data\n");
    const IniFile ini(Path());

    EXPECT_EQ(ini.Value("Control", "ImageFile"), QString(""));
    EXPECT_EQ(ini.Value("Control", "Missing"), std::nullopt);
    EXPECT_EQ(ini.Value("Other", "ImageFile"), std::nullopt);
    EXPECT_TRUE(ini.KeyExists("Control", "ImageFile"));
    EXPECT_FALSE(ini.KeyExists("Control", "Missing"));
    EXPECT_EQ(ini.ReadString("Control", "ImageFile", "default"), QString(""));
    EXPECT_EQ(ini.ReadString("Control", "Missing", "default"), QString("default"));
}

TEST_F(IniFileTest, NamesCompareWithoutCaseAndValuesKeepTheirCase)
{
    WriteAll("[Control]\nSavePath=/Data/Out\n");
    const IniFile ini(Path());
    EXPECT_EQ(ini.Value("CONTROL", "savepath"), QString("/Data/Out"));
    EXPECT_TRUE(ini.SectionExists("control"));
}

TEST_F(IniFileTest, RepeatedKeyReadsTheFirstAndAWriteLeavesOne)
{
    WriteAll("[Control]\nImageFile=first.jpg\nImageFile=second.jpg\n");
    IniFile ini(Path());
    EXPECT_EQ(ini.Value("Control", "ImageFile"), QString("first.jpg"));
    ASSERT_TRUE(ini.WriteString("Control", "imagefile", "new.jpg"));
    EXPECT_EQ(ReadAll(), "[Control]\nImageFile=new.jpg\n");
}

// A byte-order mark can only mean one at the start of the file; inside it is a character of
// the text like any other.
TEST_F(IniFileTest, ByteOrderMarkInsideTheFileStaysPartOfItsNameOrValue)
{
    const QString mark(QChar(0xFEFF));
    WriteAll("[Control]\n\xEF\xBB\xBFSavePath=/data\nImageFile=\xEF\xBB\xBF"
             "a.jpg\n"
             "[\xEF\xBB\xBFOther]\nKey=1\n");
    const IniFile ini(Path());

    ASSERT_EQ(ini.Keys("Control"), (QStringList{mark + "SavePath", "ImageFile"}));
    EXPECT_EQ(ini.Value("Control", ini.Keys("Control").front()), QString("/data"));
    EXPECT_EQ(ini.Value("Control", "SavePath"), std::nullopt);
    EXPECT_EQ(ini.Value("Control", "ImageFile"), mark + "a.jpg");
    ASSERT_EQ(ini.Sections(), (QStringList{"Control", mark + "Other"}));
    EXPECT_EQ(ini.Value(ini.Sections().back(), "Key"), QString("1"));
}

TEST_F(IniFileTest, SectionsAndKeysKeepTheOrderOfTheFile)
{
    WriteAll("[Zeta]\nb=1\na=2\nc=3\n[Alpha]\nx=1\n");
    const IniFile ini(Path());
    EXPECT_EQ(ini.Sections(), QStringList({"Zeta", "Alpha"}));
    EXPECT_EQ(ini.Keys("Zeta"), QStringList({"b", "a", "c"}));
}

TEST_F(IniFileTest, MissingFileIsEmptyAndReadable)
{
    const IniFile ini(Path("missing.ini"));
    EXPECT_TRUE(ini.IsReadable());
    EXPECT_TRUE(ini.Sections().isEmpty());
    EXPECT_EQ(ini.ReadInteger("A", "B", 7), 7);
}

TEST_F(IniFileTest, EveryWriteReachesTheFileAtOnceInOrder)
{
    IniFile ini(Path());
    ASSERT_TRUE(ini.WriteInteger("TFormMain", "Top", 10));
    EXPECT_EQ(ReadAll(), "[TFormMain]\nTop=10\n");
    ASSERT_TRUE(ini.WriteInteger("TFormMain", "Left", -20));
    ASSERT_TRUE(ini.WriteString("Other", "Name", "Ä b"));
    ASSERT_TRUE(ini.WriteInteger("tformmain", "top", 30));

    EXPECT_EQ(ReadAll(), "[TFormMain]\nTop=30\nLeft=-20\n\n\n[Other]\nName=Ä b\n");
    EXPECT_EQ(IniFile(Path()).ReadInteger("TFormMain", "Top", 0), 30);
}

TEST_F(IniFileTest, WritingKeepsCommentsAndOtherEntries)
{
    WriteAll("; written by hand\n[Keep]\nValue=1\n");
    IniFile ini(Path());
    ASSERT_TRUE(ini.WriteString("New", "Key", "v"));
    const QByteArray text = ReadAll();
    EXPECT_TRUE(text.contains("; written by hand")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Keep]\nValue=1\n")) << text.toStdString();
}

TEST_F(IniFileTest, WriteIntoAMissingFolderFailsAndNamesTheFile)
{
    IniFile ini(Path("no/such/folder.ini"));
    EXPECT_FALSE(ini.WriteString("A", "B", "C"));
    EXPECT_TRUE(ini.ErrorText().contains(Path("no/such/folder.ini")));
}

TEST_F(IniFileTest, WriteOntoAFullDiskTellsTheSystemsReasonAndKeepsTheFile)
{
    WriteAll("[TFormMain]\nTop=10\n");
    IniFile ini(Path());
    bool written = true;
    {
        const FileSizeLimit diskFull(8);
        written = ini.WriteString("TFormMain", "Left", "10");
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(ini.ErrorText().contains(FileSizeLimit::Reason())) << ini.ErrorText().toStdString();
    EXPECT_EQ(ReadAll(), "[TFormMain]\nTop=10\n");
}

TEST_F(IniFileTest, LineBreaksCannotSmuggleInKeysOrSections)
{
    IniFile ini(Path());
    EXPECT_FALSE(ini.WriteString("A", "B", "x\n[Evil]\nKey=1"));
    EXPECT_FALSE(ini.WriteString("A]\n[B", "Key", "1"));
    EXPECT_FALSE(ini.WriteString("A", "K=ey", "1"));
    EXPECT_FALSE(ini.WriteString("", "Key", "1"));
    EXPECT_FALSE(QFile::exists(Path()));
}

struct EncodingCase {
    const char *Name;
    QByteArray Bytes;
    QString Expected;
};
void PrintTo(const EncodingCase &value, std::ostream *out)
{
    *out << value.Name;
}

class IniFileEncoding : public IniFileTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(IniFileEncoding, ValueIsDecodedFromTheFilesEncoding)
{
    WriteAll(GetParam().Bytes);
    EXPECT_EQ(IniFile(Path()).Value("Control", "ImageFile"), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, IniFileEncoding,
    ::testing::Values(
        EncodingCase{"Utf8", "[Control]\nImageFile=M\xC3\xBCller.jpg\n", "Müller.jpg"},
        EncodingCase{"Utf8WithBom", "\xEF\xBB\xBF[Control]\nImageFile=M\xC3\xBCller.jpg\n",
                     "Müller.jpg"},
        EncodingCase{"Windows1252", "[Control]\nImageFile=M\xFCller \x80.jpg\n", "Müller €.jpg"},
        EncodingCase{
            "Utf16LittleEndianWithBom",
            QByteArray("\xFF\xFE", 2) +
                QByteArray(reinterpret_cast<const char *>(u"[Control]\r\nImageFile=Müller.jpg\r\n"),
                           2 * 33),
            "Müller.jpg"},
        EncodingCase{"CarriageReturnLineFeeds", "[Control]\r\nImageFile=a.jpg\r\n", "a.jpg"}),
    [](const auto &info) { return std::string(info.param.Name); });

struct IntegerCase {
    const char *Name;
    QString Text;
    std::optional<int> Expected;
};
void PrintTo(const IntegerCase &value, std::ostream *out)
{
    *out << value.Name;
}

class IniInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniInteger, TextIsReadAsA32BitInteger)
{
    EXPECT_EQ(IniFile::ParseInteger(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniInteger,
    ::testing::Values(IntegerCase{"Decimal", "810", 810}, IntegerCase{"Negative", "-25", -25},
                      IntegerCase{"PlusSign", "+7", 7}, IntegerCase{"Blanks", "  42 ", 42},
                      IntegerCase{"HexLower", "0x1f", 31}, IntegerCase{"HexUpper", "0X1F", 31},
                      IntegerCase{"HexAllBitsIsMinusOne", "0xFFFFFFFF", -1},
                      IntegerCase{"Empty", "", std::nullopt},
                      IntegerCase{"Letters", "abc", std::nullopt},
                      IntegerCase{"Fraction", "12.5", std::nullopt},
                      IntegerCase{"TrailingText", "12px", std::nullopt},
                      IntegerCase{"HexWithoutDigits", "0x", std::nullopt},
                      IntegerCase{"HexWithSign", "0x-1", std::nullopt},
                      IntegerCase{"HexTooLarge", "0x100000000", std::nullopt},
                      IntegerCase{"TooLarge", "2147483648", std::nullopt},
                      IntegerCase{"Smallest", "-2147483648", -2147483647 - 1}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(IniFileTest, ReadIntegerAndReadBoolFallBackToTheirDefaults)
{
    WriteAll("[Control]\nShowSaveButton=1\nMaximized=0\nBroken=yes\n");
    const IniFile ini(Path());
    EXPECT_TRUE(ini.ReadBool("Control", "ShowSaveButton", false));
    EXPECT_FALSE(ini.ReadBool("Control", "Maximized", true));
    EXPECT_TRUE(ini.ReadBool("Control", "Broken", true));
    EXPECT_FALSE(ini.ReadBool("Control", "Missing", false));
    EXPECT_EQ(ini.ReadInteger("Control", "Broken", 5), 5);
}

} // namespace
