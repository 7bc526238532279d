#include "app/UpdateInfoText.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(UpdateInfoText, NamesCompareWithoutCaseAndTheFirstLineOfANameCounts)
{
    const TUpdateInfoText info("latestversion=3.1.0.0\r\nUpdateURL=https://host/a=b\n"
                               "LATESTVERSION=9.9.9.9\rEmpty=\nno equals sign\n=nameless");
    EXPECT_EQ(info.Value(u"LatestVersion"), "3.1.0.0");
    EXPECT_EQ(info.Value(u"updateurl"), "https://host/a=b");
    EXPECT_EQ(info.Value(u"Empty"), "");
    EXPECT_EQ(info.Value(u"Missing"), "");
    EXPECT_EQ(info.Value(u"no equals sign"), "");
    EXPECT_EQ(info.LineCount(), 6);
}

TEST(UpdateInfoText, LettersBeyondAsciiCompareWithoutCaseToo)
{
    const TUpdateInfoText info(QStringLiteral("ÄÖÜ=umlauts\n\U00010400=deseret\nĲ=ij\n").toUtf8());
    EXPECT_EQ(info.Value(u"äöü"), "umlauts");
    EXPECT_EQ(info.Value(u"\U00010428"), "deseret");
    EXPECT_EQ(info.Value(u"ĳ"), "ij");
    EXPECT_EQ(info.Value(u"äö"), "");
}

// A table whose names share one hash would compare every new name with all before it.
TEST(UpdateInfoText, NamesSpreadOverTheHashAndEqualNamesShareOne)
{
    QSet<size_t> hashes;
    int names = 0;
    const QString letters = QStringLiteral("aäöüßéèêëĳабвгд");
    for (int i = 0; i < 20000; ++i, ++names)
        hashes.insert(qHash(TUpdateInfoText::TName{QStringLiteral("Name%1").arg(i)}, 0));
    for (const QChar a : letters)
        for (const QChar b : letters)
            for (const QChar c : letters) {
                hashes.insert(qHash(TUpdateInfoText::TName{QString(a) + b + c}, 0));
                ++names;
            }
    EXPECT_GE(hashes.size(), names - names / 1000);
    for (const auto &[upper, lower] :
         {std::pair{u"NewVersionInfoCnt", u"newversioninfocnt"}, std::pair{u"ÄÖÜ", u"äöü"},
          std::pair{u"\U00010400", u"\U00010428"}})
        EXPECT_EQ(qHash(TUpdateInfoText::TName{upper}, 7), qHash(TUpdateInfoText::TName{lower}, 7));
}

struct TNewsCase {
    const char *Name;
    QByteArray Text;
    int Count;
    QString News;
};

void PrintTo(const TNewsCase &c, std::ostream *out)
{
    *out << c.Name;
}

class NewsLines : public ::testing::TestWithParam<TNewsCase> {};

TEST_P(NewsLines, FollowTheCountWithALineFeedEach)
{
    const TUpdateInfoText info(GetParam().Text);
    EXPECT_EQ(info.NewsText(GetParam().Count), GetParam().News);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NewsLines,
    ::testing::Values(
        TNewsCase{"InOrder", "NewVersionInfo_1=a\nNewVersionInfo_2=b\n", 2, "a\nb\n"},
        TNewsCase{"MissingLineGivesItsLineFeed", "NewVersionInfo_1=First\n", 2, "First\n\n"},
        TNewsCase{"AnyOrderAndCase", "newversioninfo_3=c\nNEWVERSIONINFO_1=a\n", 3, "a\n\nc\n"},
        TNewsCase{"LinesBeyondTheCountStayOut", "NewVersionInfo_1=a\nNewVersionInfo_2=b\n", 1,
                  "a\n"},
        TNewsCase{"FirstOfTwoLinesCounts", "NewVersionInfo_1=a\nNewVersionInfo_1=b\n", 1, "a\n"},
        TNewsCase{"LeadingZeroIsAnotherName", "NewVersionInfo_01=x\nNewVersionInfo_1=a\n", 1,
                  "a\n"},
        TNewsCase{"NoCount", "NewVersionInfo_1=a\n", 0, ""},
        TNewsCase{"NegativeCount", "NewVersionInfo_1=a\n", -5, ""},
        // Three lines (the last one empty) can hold no more than three news lines.
        TNewsCase{"CountBeyondTheLines", "NewVersionInfo_1=Only\nx\n", 2000000000, "Only\n\n\n"}),
    [](const auto &info) { return std::string(info.param.Name); });

// Answers a broken or hostile server may give, all as long as the information text may be.
struct THostileCase {
    const char *Name;
    QByteArray Line;
};

void PrintTo(const THostileCase &c, std::ostream *out)
{
    *out << c.Name;
}

class HostileText : public ::testing::TestWithParam<THostileCase> {};

TEST_P(HostileText, IsReadWithWorkInProportionToItsLength)
{
    constexpr qsizetype Size = 1 << 20;
    QByteArray text = "NewVersionInfoCnt=2000000000\n";
    while (text.size() + GetParam().Line.size() <= Size)
        text += GetParam().Line;
    const TUpdateInfoText info(text);
    const int count = info.Value(u"NewVersionInfoCnt").toInt();
    const QString news = info.NewsText(count);
    EXPECT_EQ(news.count(QLatin1Char('\n')), info.LineCount());
    EXPECT_LE(info.Steps(), 3 * text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HostileText,
    ::testing::Values(THostileCase{"EmptyLines", "\n"}, THostileCase{"CarriageReturns", "\r"},
                      THostileCase{"OneNameOverAndOver", "a=\n"},
                      THostileCase{"NewsLinesOfOneNumber", "NewVersionInfo_7=x\n"},
                      THostileCase{"NamesWithoutValues", "NewVersionInfo_\n"},
                      THostileCase{"LongName", QByteArray(4000, 'n') + "=\n"}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
