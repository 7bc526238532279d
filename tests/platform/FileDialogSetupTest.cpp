#include "common/FileDialogListing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TFilterCase {
    const char *Name;
    const char *Filter;
    const char *Expected;
};

class CaseBlindFilters : public ::testing::TestWithParam<TFilterCase> {};

TEST_P(CaseBlindFilters, EveryPatternIsAlsoSpelledForBothCases)
{
    EXPECT_EQ(FileDialogSetup::CaseBlindNameFilter(GetParam().Filter).toStdString(),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaseBlindFilters,
    ::testing::Values(
        TFilterCase{"DescriptionAndTwoPatterns", "JPG (*.jpg *.jpeg)",
                    "JPG (*.jpg *.jpeg *.[jJ][pP][gG] *.[jJ][pP][eE][gG])"},
        TFilterCase{"BarePattern", "*.csv", "*.csv (*.csv *.[cC][sS][vV])"},
        TFilterCase{"DigitsStayAsTheyAre", "Pictures (*.mp4)", "Pictures (*.mp4 *.[mM][pP]4)"},
        TFilterCase{"NoLetterNothingToAdd", "All (*)", "All (*)"},
        TFilterCase{"OwnCharacterSetsAreLeftAlone", "Text (*.[tT]xt)", "Text (*.[tT]xt)"},
        TFilterCase{"DescriptionWithSpacesAndCommas", "BMP, PNG (*.bmp *.png)",
                    "BMP, PNG (*.bmp *.png *.[bB][mM][pP] *.[pP][nN][gG])"},
        TFilterCase{"NothingButBlanks", "   ", "   "}),
    [](const ::testing::TestParamInfo<TFilterCase> &info) { return info.param.Name; });

struct TMatchCase {
    const char *Name;
    const char *FileName;
    bool Taken;
};

class CaseSensitiveDesktopDialog : public ::testing::TestWithParam<TMatchCase> {};

// A dialog of the desktop matches patterns case by case; the case-blind filter still takes
// every spelling of the suffix and nothing else.
TEST_P(CaseSensitiveDesktopDialog, TakesEverySpellingOfTheSuffix)
{
    const QString filter = FileDialogSetup::CaseBlindNameFilter("JPG (*.jpg *.jpeg)");
    EXPECT_EQ(CaseSensitiveMatch(filter, GetParam().FileName), GetParam().Taken);
}

INSTANTIATE_TEST_SUITE_P(Names, CaseSensitiveDesktopDialog,
                         ::testing::Values(TMatchCase{"Lower", "a.jpg", true},
                                           TMatchCase{"Upper", "B.JPG", true},
                                           TMatchCase{"Mixed", "c.JpG", true},
                                           TMatchCase{"LongSpelling", "d.JPEG", true},
                                           TMatchCase{"OtherSuffix", "e.png", false},
                                           TMatchCase{"SuffixInTheMiddle", "f.jpg.txt", false}),
                         [](const ::testing::TestParamInfo<TMatchCase> &info) {
                             return info.param.Name;
                         });

TEST(FileDialogSetup, QtDialogListsNamesRegardlessOfCase)
{
    QTemporaryDir folder;
    CreateEmptyFiles(folder.path(), {"a.jpg", "B.JPG", "c.Zlt", "d.png"});
    TFileDialogRequest request;
    request.Filters = {"Korvan Veltis (*.zlt)", "JPG (*.jpg)"};
    EXPECT_EQ(ListedNames(request, folder.path()), QStringList{"c.Zlt"});
    request.FilterIndex = 1;
    EXPECT_EQ(ListedNames(request, folder.path()), (QStringList{"B.JPG", "a.jpg"}));
}

TEST(FileDialogSetup, ChosenFilterIsFoundAmongTheCaseBlindFilters)
{
    TFileDialogRequest request;
    request.Filters = {"JPG (*.jpg)", "BMP (*.bmp)", "PNG (*.png)"};
    request.FilterIndex = 2;
    request.DefaultSuffix = "png";
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FileDialogSetup::SetUp(dialog, request, QFileDialog::AcceptSave);
    EXPECT_EQ(FileDialogSetup::ChosenFilterIndex(dialog), 2);
    EXPECT_EQ(dialog.defaultSuffix(), "png");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
}

} // namespace
