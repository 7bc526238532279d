#include "document/Scale.h"

#include "platform/ScriptedModalInteraction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Calibration {
    QString Unit;
    double ImageDistance;
    double RealDistance;
};

// Input as the user leaves it in the dialog.
struct InputCase {
    const char *Name;
    QString UnitText;
    QString ImageText;
    QString RealText;
    bool Accepted;
    Calibration Expected; // when accepted
};

void PrintTo(const InputCase &input, std::ostream *out)
{
    *out << input.Name;
}

const Calibration Before{"yd", 7, 3};

class FormScaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetUnit(Before.Unit);
        form.SetImageDistance(Before.ImageDistance);
        form.SetRealDistance(Before.RealDistance);
    }
    void Enter(const InputCase &input)
    {
        form.ComboEditUnit()->setEditText(input.UnitText);
        form.EditImageDistance()->setText(input.ImageText);
        form.NumberBoxRealDistance()->setText(input.RealText);
    }
    void ExpectCalibration(const Calibration &expected)
    {
        EXPECT_EQ(form.Unit(), expected.Unit);
        EXPECT_DOUBLE_EQ(form.ImageDistance(), expected.ImageDistance);
        EXPECT_DOUBLE_EQ(form.RealDistance(), expected.RealDistance);
    }

    TFormScale form;
};

class ReadInputTest : public FormScaleTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ReadInputTest, StoresAllThreeValuesOrNone)
{
    const InputCase &input = GetParam();
    Enter(input);
    EXPECT_EQ(form.ReadInput(), input.Accepted);
    ExpectCalibration(input.Accepted ? input.Expected : Before);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadInputTest,
    ::testing::Values(
        InputCase{"MillimetreRuler", "mm", "250", "10", true, {"mm", 250, 10}},
        InputCase{"EmptyRealDistanceIsOneUnitPerPixel", "mm", "250", "", true, {"mm", 250, 250}},
        InputCase{"BlanksAroundRealDistance", "mm", "250", " \t10\n", true, {"mm", 250, 10}},
        InputCase{"NegativeRealDistanceIsItsSize", "cm", "250", "-5", true, {"cm", 250, 5}},
        InputCase{"LongUnitKeepsTwoCharacters", "abcd", "250", "10", true, {"ab", 250, 10}},
        InputCase{"OneCharacterUnitStaysWhole", "m", "250", "10", true, {"m", 250, 10}},
        InputCase{"EmptyUnit", "", "250", "10", true, {"", 250, 10}},
        InputCase{"HugeRealDistanceIsCapped", "m", "250", "1e40", true, {"m", 250, 1e38}},
        InputCase{"ZeroImageDistanceIsRefused", "mm", "0", "10", false, {}},
        InputCase{"NegativeImageDistanceIsRefused", "mm", "-4", "10", false, {}},
        InputCase{"EmptyImageDistanceIsRefused", "mm", "", "10", false, {}},
        InputCase{"ZeroRealDistanceIsTaken", "mm", "250", "0", true, {"mm", 250, 0}},
        InputCase{"RealDistanceThatIsNoNumberIsRefused", "mm", "250", "ten", false, {}},
        InputCase{"InfiniteRealDistanceIsRefused", "mm", "250", "inf", false, {}},
        InputCase{
            "RealDistanceIsReadAtFourDecimals", "mm", "250", "2.71828", true, {"mm", 250, 2.7183}},
        InputCase{"RealDistanceRoundingUpToTheSmallestStep",
                  "mm",
                  "250",
                  "0.00005",
                  true,
                  {"mm", 250, 0.0001}},
        InputCase{"RealDistanceRoundingToZeroIsRefused", "mm", "250", "0.00004", false, {}},
        InputCase{"NegativeZeroRealDistanceIsZero", "mm", "250", "-0", true, {"mm", 250, 0}},
        InputCase{"PixelsPerUnitBeyondTheBoundAreRefused", "mm", "1e35", "0.0001", false, {}},
        InputCase{"PixelsPerUnitAtTheBound", "mm", "1e34", "0.0001", true, {"mm", 1e34, 0.0001}},
        InputCase{"PixelsPerUnitBelowTheSmallestAreRefused", "mm", "0.5", "1e38", false, {}},
        InputCase{"PixelsPerUnitAtTheSmallest", "mm", "1", "1e38", true, {"mm", 1, 1e38}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FormScaleTest, LoadedRealDistanceKeepsItsDigitsBeyondTheDisplay)
{
    form.SetImageDistance(250);
    form.SetRealDistance(0.123456789);
    EXPECT_EQ(form.NumberBoxRealDistance()->text(), QLocale().toString(0.1235, 'g', 15));
    ASSERT_TRUE(form.ReadInput());
    EXPECT_DOUBLE_EQ(form.RealDistance(), 0.123456789);

    form.NumberBoxRealDistance()->setText(QLocale().toString(0.5));
    ASSERT_TRUE(form.ReadInput());
    EXPECT_DOUBLE_EQ(form.RealDistance(), 0.5);
}

// Once the box was edited, what it holds counts, also when it holds the shown text again.
TEST_F(FormScaleTest, EditedBoxCountsAlsoWithTheShownTextTypedAgain)
{
    form.SetImageDistance(250);
    form.SetRealDistance(0.123456789);
    const QString shown = form.NumberBoxRealDistance()->text();
    form.open();
    for (const QString &typed : {QString(), QString("7"), shown}) {
        form.NumberBoxRealDistance()->selectAll();
        QTest::keyClick(form.NumberBoxRealDistance(), Qt::Key_Delete);
        QTest::keyClicks(form.NumberBoxRealDistance(), typed);
        ASSERT_TRUE(form.ReadInput()) << typed.toStdString();
    }
    EXPECT_DOUBLE_EQ(form.RealDistance(), 0.1235);
}

TEST_F(FormScaleTest, SetUnitSelectsItsItemOrKeepsTheSelection)
{
    form.SetUnit("ft");
    EXPECT_EQ(form.Unit(), "ft");
    EXPECT_EQ(form.ComboEditUnit()->currentText(), "ft");

    form.SetUnit("furlong");
    EXPECT_EQ(form.Unit(), "furlong");
    EXPECT_EQ(form.ComboEditUnit()->currentText(), "ft");
}

TEST_F(FormScaleTest, DistancesUseTheUsersDecimalSeparator)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    form.SetImageDistance(2.5);
    EXPECT_EQ(form.EditImageDistance()->text(), "2,5");
    form.NumberBoxRealDistance()->setText("1.250"); // thousands or a slip? Neither is guessed.
    EXPECT_FALSE(form.ReadInput());
    form.NumberBoxRealDistance()->setText("1,25");
    EXPECT_TRUE(form.ReadInput());
    QLocale::setDefault(previous);
    EXPECT_DOUBLE_EQ(form.ImageDistance(), 2.5);
    EXPECT_DOUBLE_EQ(form.RealDistance(), 1.25);
}

TEST_F(FormScaleTest, OkStoresAndClosesTheDialog)
{
    form.open();
    Enter({"", "mm", "250", "10", true, {}});
    QTest::mouseClick(form.ButtonOk(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    ExpectCalibration({"mm", 250, 10});
}

// Input that Ok cannot take, and what the error box says about it.
struct RefusalCase {
    const char *Name;
    QString ImageText;
    QString RealText;
    QString Code;
    QString Says;
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.Name;
}

class OkRefusalTest : public FormScaleTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    ScriptedModalInteraction modal;
};

TEST_P(OkRefusalTest, KeepsTheDialogOpenAndSaysWhy)
{
    const RefusalCase &c = GetParam();
    form.open();
    Enter({"", "mm", c.ImageText, c.RealText, false, {}});
    QTest::mouseClick(form.ButtonOk(), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    ExpectCalibration(Before);
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.startsWith("Error " + c.Code + ": " + c.Says))
        << messages[0].Text.toStdString();
    form.reject();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OkRefusalTest,
    ::testing::Values(
        RefusalCase{"RulerOfLengthZero", "0", "10", "#1101", "The ruler has no length"},
        RefusalCase{"RulerWithoutLength", "", "10", "#1101", "The ruler has no length"},
        RefusalCase{"DistanceRoundingToZero", "250", "0.00001", "#1102",
                    "The distance is 0 at four decimal"},
        RefusalCase{"DistanceThatIsNoNumber", "250", "ten", "#1103",
                    "The distance is not a number."},
        RefusalCase{"RatioBeyondTheLargestCalibration", "1e35", "0.0001", "#1104",
                    "The ruler and the distance give more than 1"},
        RefusalCase{"RatioBelowTheSmallestCalibration", "0.5", "1e38", "#1106",
                    "The ruler and the distance give fewer than 1"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FormScaleTest, OkWithSoundInputSaysNothing)
{
    ScriptedModalInteraction modal;
    form.open();
    Enter({"", "mm", "250", "0.0001", true, {}});
    QTest::mouseClick(form.ButtonOk(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(modal.Calls().empty());
    ExpectCalibration({"mm", 250, 0.0001});
}

TEST_F(FormScaleTest, CancelAfterEditingKeepsTheValues)
{
    form.open();
    Enter({"", "mm", "250", "10", true, {}});
    QTest::mouseClick(form.ButtonCancel(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
    ExpectCalibration(Before);
}

TEST(FormScaleDefaults, NewHolderIsUncalibrated)
{
    TFormScale form;
    EXPECT_EQ(form.Unit(), QString());
    EXPECT_EQ(form.ImageDistance(), 0);
    EXPECT_EQ(form.RealDistance(), 0);
    EXPECT_EQ(form.windowTitle(), "Set Scale");
    EXPECT_EQ(form.ComboEditUnit()->count(), 12);
    EXPECT_EQ(form.ComboEditUnit()->currentText(), "px");
}

} // namespace
