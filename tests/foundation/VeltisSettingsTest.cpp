#include "foundation/VeltisSettings.h"

#include "RecordingMainWindow.h"
#include "common/CaseName.h"

#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(VeltisSettingsTest, DefaultsBeforeTheSettingsObjectExists)
{
    const TVeltisSettings settings;
    EXPECT_EQ(settings.DecimalPlaces(), 2u);
    EXPECT_EQ(settings.GetNumberFormat(), "0.00");
    EXPECT_EQ(settings.MagicWandThreshold(), 30u);
    EXPECT_EQ(settings.StrokeColor(), 0xFFFFD700u);
    EXPECT_EQ(settings.FillColor(), 0x00808080u);
    EXPECT_TRUE(settings.CheckUpdates());
    EXPECT_EQ(settings.LineThickness(), 0.0f);
    EXPECT_EQ(settings.MarkerSize(), 0.0f);
}

TEST(VeltisSettingsTest, DefaultFontIsTheApplicationFont)
{
    const QFont previous = QGuiApplication::font();
    QGuiApplication::setFont(QFont("Veltis Test Sans", 11));
    const TVeltisSettings settings;
    QGuiApplication::setFont(previous);
    EXPECT_EQ(settings.FontName(), "Veltis Test Sans");
    EXPECT_EQ(settings.FontSize(), 11.0f);
}

struct FormatCase {
    std::uint32_t DecimalPlaces;
    const char *Format;
};

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, PatternHasOneZeroPerDecimalPlace)
{
    TVeltisSettings settings;
    settings.SetDecimalPlaces(GetParam().DecimalPlaces);
    EXPECT_EQ(settings.GetNumberFormat(), GetParam().Format);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberFormatTest,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{1, "0.0"}, FormatCase{2, "0.00"},
                      FormatCase{5, "0.00000"}, FormatCase{15, "0.000000000000000"},
                      // More than a double holds is limited to fifteen decimals.
                      FormatCase{16, "0.000000000000000"},
                      FormatCase{2147483648u, "0.000000000000000"},
                      FormatCase{4294967295u, "0.000000000000000"}),
    [](const auto &info) { return CaseName(info.param.DecimalPlaces); });

TEST(VeltisSettingsTest, DecimalPlacesAreClampedWhenSet)
{
    TVeltisSettings settings;
    settings.SetDecimalPlaces(1000);
    EXPECT_EQ(settings.DecimalPlaces(), TVeltisSettings::MaxDecimalPlaces);
}

TEST(VeltisSettingsTest, SettingDecimalPlacesRefreshesTheMainWindowEveryTime)
{
    TRecordingMainWindow mainWindow;
    TVeltisSettings settings;
    settings.SetObserver(&mainWindow);
    settings.SetDecimalPlaces(2);
    settings.SetDecimalPlaces(2);
    EXPECT_EQ(mainWindow.Calls, QStringList({"RefreshAllObjects", "RefreshAllObjects"}));
}

TEST(VeltisSettingsTest, MarkerSizeReachesTheMainWindowBeforeTheRefresh)
{
    TRecordingMainWindow mainWindow;
    TVeltisSettings settings;
    settings.SetObserver(&mainWindow);
    EXPECT_TRUE(settings.SetMarkerSize(12.5f));
    EXPECT_EQ(settings.MarkerSize(), 12.5f);
    EXPECT_EQ(mainWindow.Calls, QStringList({"SetMarkerSize 12.5", "RefreshAllObjects"}));
}

TEST(VeltisSettingsTest, WithoutAMainWindowTheSettersOnlyStore)
{
    TVeltisSettings settings;
    settings.SetDecimalPlaces(4);
    EXPECT_TRUE(settings.SetMarkerSize(8));
    EXPECT_EQ(settings.DecimalPlaces(), 4u);
    EXPECT_EQ(settings.MarkerSize(), 8.0f);
}

TEST(VeltisSettingsTest, PlainValuesTriggerNothing)
{
    TRecordingMainWindow mainWindow;
    TVeltisSettings settings;
    settings.SetObserver(&mainWindow);
    settings.SetStrokeColor(1);
    settings.SetFillColor(2);
    settings.SetFontSize(9);
    settings.SetFontName("Courier");
    settings.SetLineThickness(3);
    settings.SetMagicWandThreshold(40);
    settings.SetCheckUpdates(false);
    EXPECT_TRUE(mainWindow.Calls.isEmpty());
    EXPECT_EQ(settings.StrokeColor(), 1u);
    EXPECT_EQ(settings.FillColor(), 2u);
    EXPECT_EQ(settings.FontSize(), 9.0f);
    EXPECT_EQ(settings.FontName(), "Courier");
    EXPECT_EQ(settings.LineThickness(), 3.0f);
    EXPECT_EQ(settings.MagicWandThreshold(), 40u);
    EXPECT_FALSE(settings.CheckUpdates());
}

TEST(VeltisSettingsTest, SizesThatAreNotFiniteOrNegativeAreRefused)
{
    TRecordingMainWindow mainWindow;
    TVeltisSettings settings;
    settings.SetObserver(&mainWindow);
    settings.SetFontSize(12);
    settings.SetLineThickness(2);
    settings.SetMarkerSize(10);
    mainWindow.Calls.clear();
    for (float bad :
         {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(settings.SetFontSize(bad));
        EXPECT_FALSE(settings.SetLineThickness(bad));
        EXPECT_FALSE(settings.SetMarkerSize(bad));
    }
    EXPECT_EQ(settings.FontSize(), 12.0f);
    EXPECT_EQ(settings.LineThickness(), 2.0f);
    EXPECT_EQ(settings.MarkerSize(), 10.0f);
    EXPECT_TRUE(mainWindow.Calls.isEmpty());
    EXPECT_TRUE(settings.SetLineThickness(0)); // zero is a valid size
}

TEST(VeltisSettingsTest, GlobalSettingsIsOneInstance)
{
    EXPECT_EQ(&GlobalSettings(), &GlobalSettings());
}

} // namespace
