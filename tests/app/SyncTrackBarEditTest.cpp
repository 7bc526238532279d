#include "app/SyncTrackBarEdit.h"
#include "common/CaseName.h"
#include "foundation/GlobalSettingsGuard.h"

#include <QLineEdit>
#include <QLocale>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The zoom pair of the main window: a track bar from -100 to 101, logarithmic and in percent.
class SyncTrackBarEditTest : public ::testing::Test {
protected:
    SyncTrackBarEditTest()
    {
        QLocale::setDefault(QLocale::c());
        trackBar.setRange(-100, 101);
        trackBar.setValue(0);
    }
    ~SyncTrackBarEditTest() override { QLocale::setDefault(QLocale::system()); }

    TGlobalSettingsGuard settingsGuard;
    QSlider trackBar{Qt::Horizontal};
    QLineEdit edit;
};

struct PositionCase {
    int Position;
    double Value;
    const char *Text;
};

class TrackBarPosition : public SyncTrackBarEditTest,
                         public ::testing::WithParamInterface<PositionCase> {};

TEST_P(TrackBarPosition, MapsLogarithmicallyAndShowsPercent)
{
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    trackBar.setValue(GetParam().Position);
    EXPECT_EQ(edit.text().toStdString(), GetParam().Text);
    EXPECT_NEAR(binder.GetValue(), GetParam().Value, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, TrackBarPosition,
                         ::testing::Values(PositionCase{-100, 0.1, "10.00"},
                                           PositionCase{0, 1.0, "100.00"},
                                           PositionCase{50, 3.1623, "316.23"},
                                           PositionCase{101, 10.2329, "1023.29"}),
                         [](const auto &info) { return CaseName(info.param.Position); });

TEST_F(SyncTrackBarEditTest, StartsFromTheTrackBarPosition)
{
    trackBar.setValue(100);
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    EXPECT_DOUBLE_EQ(binder.GetValue(), 10.0);
    EXPECT_EQ(edit.text(), "1000.00");
}

struct TypedCase {
    const char *Typed;
    double Value;
    const char *Shown;
};

class TypedZoom : public SyncTrackBarEditTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedZoom, IsClampedToTheTrackBarsRange)
{
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    binder.SetEditText(GetParam().Typed);
    EXPECT_NEAR(binder.GetValue(), GetParam().Value, 1e-12);
    EXPECT_EQ(edit.text().toStdString(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedZoom,
                         ::testing::Values(TypedCase{"5000", 10.2329, "1023.29"},
                                           TypedCase{"0", 0.1, "10.00"},
                                           TypedCase{"250", 2.5, "250.00"},
                                           TypedCase{"33,5", 0.335, "33.50"}),
                         [](const auto &info) { return CaseName(info.param.Typed); });

TEST_F(SyncTrackBarEditTest, TypedValueMovesTheTrackBar)
{
    GlobalSettings().SetDecimalPlaces(0);
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    edit.setText("50");
    emit edit.editingFinished();
    EXPECT_EQ(binder.GetValue(), 0.5);
    EXPECT_EQ(trackBar.value(), static_cast<int>(std::lround(std::log10(0.5) * 100)));
    EXPECT_EQ(edit.text(), "50");
}

TEST_F(SyncTrackBarEditTest, ValueIsWhatTheEditShows)
{
    GlobalSettings().SetDecimalPlaces(0);
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    binder.SetValue(1.23456);
    EXPECT_EQ(edit.text(), "123");
    EXPECT_DOUBLE_EQ(binder.GetValue(), 1.23);
}

TEST_F(SyncTrackBarEditTest, SettingTheValueFiresOnChangeOnceAndNoControlHandler)
{
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    int changes = 0;
    int trackBarChanges = 0;
    binder.OnChange = [&](QObject *sender) {
        EXPECT_EQ(sender, &binder);
        ++changes;
    };
    binder.SetTrackBarOnChange([&](QObject *) { ++trackBarChanges; });
    binder.SetValue(2.0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(trackBarChanges, 0);
    EXPECT_EQ(trackBar.value(), 30);
    EXPECT_EQ(edit.text(), "200.00");
}

TEST_F(SyncTrackBarEditTest, ClampedValueFiresOnChangeMoreThanOnce)
{
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    int changes = 0;
    binder.OnChange = [&](QObject *) { ++changes; };
    binder.SetEditText("250");
    EXPECT_EQ(changes, 1);
    changes = 0;
    binder.SetEditText("5000");
    EXPECT_GT(changes, 1);
}

TEST_F(SyncTrackBarEditTest, TextThatIsNoNumberKeepsTheValue)
{
    TSyncTrackBarEdit binder(&trackBar, &edit, true, true);
    binder.SetValue(2.0);
    int changes = 0;
    binder.OnChange = [&](QObject *) { ++changes; };
    for (const char *text : {"", "1.2.3", ",,"}) {
        binder.SetEditText(text);
        EXPECT_DOUBLE_EQ(binder.GetValue(), 2.0) << text;
        EXPECT_EQ(edit.text(), "200.00") << text;
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(SyncTrackBarEditTest, LinearWithoutPercentShowsThePosition)
{
    trackBar.setRange(0, 50);
    trackBar.setValue(7);
    TSyncTrackBarEdit binder(&trackBar, &edit, false, false);
    EXPECT_EQ(edit.text(), "7.00");
    binder.SetEditText("80");
    EXPECT_DOUBLE_EQ(binder.GetValue(), 50.0);
    EXPECT_EQ(trackBar.value(), 50);
}

} // namespace
