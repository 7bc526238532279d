#include "foundation/Brevix.h"

#include "common/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

// A form class of its own: the section of the INI file is named after the class.
class TFormSample : public QWidget {
    Q_OBJECT
};

namespace {

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &fileName, const QByteArray &text)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class WindowPlacement : public ::testing::Test {
protected:
    QString IniFileName() const { return m_folder.filePath("Veltis.ini"); }
    QTemporaryDir m_folder;
    TFormSample m_form;
};

TEST_F(WindowPlacement, NoIniFileChangesNothing)
{
    m_form.setGeometry(100, 120, 300, 200);
    LoadFormPlacement(&m_form, IniFileName());
    EXPECT_EQ(m_form.geometry(), QRect(100, 120, 300, 200));
    EXPECT_FALSE(QFileInfo::exists(IniFileName()));
}

TEST_F(WindowPlacement, IniFileWithoutTheFormsSectionAppliesTheDefaultRectangle)
{
    WriteAll(IniFileName(), "[TFormOther]\nTop=1\nLeft=2\nRight=3\nBottom=4\n");
    m_form.setGeometry(100, 120, 300, 200);
    LoadFormPlacement(&m_form, IniFileName());
    EXPECT_EQ(m_form.geometry(), QRect(QPoint(10, 10), QSize(800, 600)));
}

TEST_F(WindowPlacement, SaveWritesTheFourEdgesInOrderUnderTheClassName)
{
    m_form.setGeometry(30, 40, 500, 400);
    QString errorText;
    ASSERT_TRUE(SaveFormPlacement(&m_form, IniFileName(), &errorText)) << errorText.toStdString();
    EXPECT_EQ(ReadAll(IniFileName()), "[TFormSample]\nTop=40\nLeft=30\nRight=530\nBottom=440\n");
}

TEST_F(WindowPlacement, SaveCreatesMissingFoldersAndKeepsOtherSections)
{
    const QString nested = m_folder.filePath("a/b/Veltis.ini");
    WriteAll(m_folder.filePath("unused"), "");
    m_form.setGeometry(1, 2, 3, 4);
    ASSERT_TRUE(SaveFormPlacement(&m_form, nested));
    TFormSample other;
    other.setGeometry(5, 6, 7, 8);
    ASSERT_TRUE(SaveFormPlacement(&other, nested));
    EXPECT_TRUE(ReadAll(nested).startsWith("[TFormSample]\nTop=6\nLeft=5\nRight=12\nBottom=14\n"));
}

TEST_F(WindowPlacement, SaveOntoAFullDiskTellsTheSystemsReasonAndKeepsTheFile)
{
    WriteAll(IniFileName(), "[Other]\nKey=1\n");
    QString errorText;
    bool saved = true;
    {
        const FileSizeLimit diskFull(16);
        saved = SaveFormPlacement(&m_form, IniFileName(), &errorText);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(errorText.contains(FileSizeLimit::Reason())) << errorText.toStdString();
    EXPECT_EQ(ReadAll(IniFileName()), "[Other]\nKey=1\n");
}

TEST_F(WindowPlacement, SaveIntoAnUnwritablePlaceFailsAndNamesTheFile)
{
    WriteAll(m_folder.filePath("plain-file"), "");
    const QString impossible = m_folder.filePath("plain-file/sub/Veltis.ini");
    QString errorText;
    EXPECT_FALSE(SaveFormPlacement(&m_form, impossible, &errorText));
    EXPECT_TRUE(errorText.contains(impossible)) << errorText.toStdString();
}

struct RoundTripCase {
    const char *Name;
    QRect Rectangle;
};

void PrintTo(const RoundTripCase &value, std::ostream *out)
{
    *out << value.Name;
}

class PlacementRoundTrip : public WindowPlacement,
                           public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PlacementRoundTrip, LoadPutsBackWhatSaveWrote)
{
    m_form.setGeometry(GetParam().Rectangle);
    ASSERT_TRUE(SaveFormPlacement(&m_form, IniFileName()));
    m_form.setGeometry(200, 200, 100, 100);
    LoadFormPlacement(&m_form, IniFileName());
    EXPECT_EQ(m_form.geometry(), GetParam().Rectangle);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, PlacementRoundTrip,
                         ::testing::Values(RoundTripCase{"Ordinary", QRect(30, 40, 500, 400)},
                                           RoundTripCase{"OffEveryScreen",
                                                         QRect(-9000, 12000, 640, 480)}),
                         [](const auto &info) { return std::string(info.param.Name); });

struct ValueCase {
    const char *Name;
    QByteArray IniText;
    QRect Expected;
};

void PrintTo(const ValueCase &value, std::ostream *out)
{
    *out << value.Name;
}

class PlacementValues : public WindowPlacement, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PlacementValues, KeysAreReadWithDefaultsForWhatIsMissingOrNoInteger)
{
    WriteAll(IniFileName(), GetParam().IniText);
    LoadFormPlacement(&m_form, IniFileName());
    EXPECT_EQ(m_form.geometry(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlacementValues,
    ::testing::Values(
        ValueCase{"AllKeys", "[TFormSample]\nTop=20\nLeft=30\nRight=330\nBottom=220\n",
                  QRect(30, 20, 300, 200)},
        ValueCase{"MissingKeysTakeDefaults", "[TFormSample]\nLeft=110\n", QRect(110, 10, 700, 600)},
        ValueCase{"NoIntegerTakesDefault",
                  "[TFormSample]\nTop=abc\nLeft=\nRight=12.5\nBottom=400\n",
                  QRect(10, 10, 800, 390)},
        ValueCase{"HexadecimalAfter0x", "[TFormSample]\nTop=0x20\nLeft=0X10\n",
                  QRect(16, 32, 794, 578)},
        ValueCase{"NamesIgnoreCase", "[tformsample]\ntop=50\nLEFT=60\n", QRect(60, 50, 750, 560)},
        ValueCase{"BlanksAroundValues", "[TFormSample]\nTop = 70 \n", QRect(10, 70, 800, 540)}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(WindowPlacement, RightLeftOfLeftIsAppliedWithoutCorrection)
{
    WriteAll(IniFileName(), "[TFormSample]\nTop=100\nLeft=200\nRight=150\nBottom=50\n");
    LoadFormPlacement(&m_form, IniFileName());
    EXPECT_EQ(m_form.pos(), QPoint(200, 100));
    EXPECT_TRUE(m_form.size().isEmpty());
}

TEST_F(WindowPlacement, EdgesAtTheEndsOfTheIntegerRangeGiveAWideWindowNotAnEmptyOne)
{
    WriteAll(IniFileName(), "[TFormSample]\nTop=-2147483648\nLeft=-2147483648\n"
                            "Right=2147483647\nBottom=2147483647\n");
    LoadFormPlacement(&m_form, IniFileName());
    EXPECT_EQ(m_form.pos(),
              QPoint(std::numeric_limits<int>::min(), std::numeric_limits<int>::min()));
    EXPECT_EQ(m_form.size(), m_form.maximumSize());
}

TEST_F(WindowPlacement, MaximisedFormStoresItsRestoredRectangleAndLoadKeepsItMaximised)
{
    m_form.setGeometry(50, 60, 400, 300);
    m_form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
    m_form.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_form.geometry() != QRect(50, 60, 400, 300); }));

    ASSERT_TRUE(SaveFormPlacement(&m_form, IniFileName()));
    EXPECT_EQ(ReadAll(IniFileName()), "[TFormSample]\nTop=60\nLeft=50\nRight=450\nBottom=360\n");

    WriteAll(IniFileName(), "[TFormSample]\nTop=70\nLeft=80\nRight=380\nBottom=270\n");
    LoadFormPlacement(&m_form, IniFileName());
    EXPECT_TRUE(m_form.isMaximized());
    m_form.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form.isMaximized(); }));
    EXPECT_EQ(m_form.geometry(), QRect(80, 70, 300, 200));
}

} // namespace

#include "BrevixPlacementTest.moc"
