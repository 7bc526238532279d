#include "foundation/Propertytools.h"

#include "GlobalSettingsGuard.h"
#include "TestKuObject.h"
#include "common/CaseName.h"
#include "common/TestCalibration.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "platform/ScriptedModalInteraction.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

// Switches the user's locale for one test and puts the old one back.
class TLocaleGuard {
public:
    explicit TLocaleGuard(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~TLocaleGuard() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

class PropertytoolsTest : public ::testing::Test {
protected:
    QStringList ReportedTexts() const
    {
        QStringList texts;
        for (const auto &call : modal.CallsOf(TCallKind::Message))
            texts.push_back(call.Text);
        return texts;
    }
    // The code and message of the only report, such as "Internal Error #92: ...".
    QString OnlyReport() const
    {
        const QStringList texts = ReportedTexts();
        return texts.size() == 1 ? texts.front() : "reports: " + texts.join(" | ");
    }

    TGlobalSettingsGuard settings;
    TLocaleGuard locale{QLocale::English};
    ScriptedModalInteraction modal;
};

// ---- Reading ----

TEST_F(PropertytoolsTest, ReadValuesHaveTheKindsOfThePublishedTypes)
{
    TTestKuObject object;
    object.SetLength(12.5);
    object.SetWidth(0.5f);
    object.SetTag("free text");
    object.SetThreshold(-3);
    object.SetStrokeColor(0xFFFFD700u);
    object.SetStrokeMode(TTestKuObject::vsmDraw);

    const std::pair<const char *, QVariant> expected[] = {
        {"Length", QVariant(12.5)},
        {"Width", QVariant(0.5)},
        {"Area", QVariant(6.25)},
        {"Tag", QVariant(QString("free text"))},
        {"Threshold", QVariant(qint32(-3))},
        {"StrokeColor", QVariant(qint32(-10496))}, // the same bits as 0xFFFFD700
        {"ShowAutoText", QVariant(QString("True"))},
        {"StrokeMode", QVariant(QString("vsmDraw"))},
    };
    for (const auto &[name, value] : expected) {
        const QVariant read = GetObjectPropValue(&object, name);
        EXPECT_EQ(read.metaType(), value.metaType()) << name;
        EXPECT_EQ(read, value) << name;
    }
    object.SetShowAutoText(false);
    EXPECT_EQ(GetObjectPropValue(&object, "ShowAutoText"), QVariant(QString("False")));
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PropertytoolsTest, EmptyNameReadsZeroWithoutAReportForAnyType)
{
    for (const char *typeName : {"Line", "Unknown"}) {
        TTestKuObject object(typeName);
        EXPECT_EQ(GetObjectPropValue(&object, ""), QVariant(0));
    }
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PropertytoolsTest, EveryMeasurementTypeAndTheSettingsAreAccepted)
{
    for (const char *typeName :
         {"Rectangle", "Ellipse", "Circle", "Line", "Scale", "Polygon", "Polyline", "Magic Wand",
          "Angle", "Curve", "Closed Curve", "Text", "Dxf", "Settings"}) {
        TTestKuObject object(typeName);
        SetObjectPropValue(&object, "Length", 3.0);
        EXPECT_EQ(GetObjectPropValue(&object, "Length"), QVariant(3.0)) << typeName;
    }
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PropertytoolsTest, OtherTypeNamesAreRejectedAlsoInAnotherLetterCase)
{
    for (const char *typeName : {"line", "Magic wand", "Unknown", ""}) {
        TTestKuObject object(typeName);
        object.SetLength(4);
        ScriptedModalInteraction reports;
        EXPECT_EQ(GetObjectPropValue(&object, "Length"), QVariant(0)) << typeName;
        SetObjectPropValue(&object, "Length", 9.0);
        EXPECT_EQ(object.Length(), 4.0) << typeName;
        const auto messages = reports.CallsOf(TCallKind::Message);
        ASSERT_EQ(messages.size(), 2u) << typeName;
        EXPECT_TRUE(messages[0].Text.startsWith(
            "Internal Error #725: GetObjectPropValue - undefined object type:\n\n" +
            QString(typeName)))
            << messages[0].Text.toStdString();
        EXPECT_TRUE(messages[1].Text.startsWith(
            "Internal Error #91: SetObjectPropValue - undefined object type:"))
            << messages[1].Text.toStdString();
    }
}

TEST_F(PropertytoolsTest, UnknownNameReadsAnInvalidValueAndIsReported)
{
    TTestKuObject object;
    const QVariant value = GetObjectPropValue(&object, "NoSuchProperty");
    EXPECT_FALSE(value.isValid());
    EXPECT_TRUE(
        OnlyReport().startsWith("Internal Error #725: GetObjectPropValue - undefined property:\n\n"
                                "Line > NoSuchProperty"))
        << OnlyReport().toStdString();
}

// ---- Writing ----

TEST_F(PropertytoolsTest, WritingConvertsTheValueToThePropertyType)
{
    TTestKuObject object;
    SetObjectPropValue(&object, "Length", 7.25);
    SetObjectPropValue(&object, "Width", QString("2.5"));
    SetObjectPropValue(&object, "Tag", 12.5);
    SetObjectPropValue(&object, "Threshold", 29.6);
    SetObjectPropValue(&object, "StrokeColor", qint32(-10496));
    SetObjectPropValue(&object, "ShowAutoText", false);
    SetObjectPropValue(&object, "StrokeMode", QString("vsmDraw"));
    EXPECT_EQ(object.Length(), 7.25);
    EXPECT_EQ(object.Width(), 2.5f);
    EXPECT_EQ(object.Tag(), "12.5");
    EXPECT_EQ(object.Threshold(), 30);
    EXPECT_EQ(object.StrokeColor(), 0xFFFFD700u);
    EXPECT_FALSE(object.ShowAutoText());
    EXPECT_EQ(object.StrokeMode(), TTestKuObject::vsmDraw);
    EXPECT_TRUE(modal.Calls().empty()) << OnlyReport().toStdString();
}

TEST_F(PropertytoolsTest, BooleansAndEnumerationsTakeTheNamesOfTheirValues)
{
    TTestKuObject object;
    const std::pair<QVariant, bool> booleans[] = {
        {QString("False"), false}, {QString("True"), true}, {QString("false"), false},
        {QVariant(0), false},      {QVariant(true), true},
    };
    for (const auto &[value, expected] : booleans) {
        SetObjectPropValue(&object, "ShowAutoText", value);
        EXPECT_EQ(object.ShowAutoText(), expected) << value.toString().toStdString();
    }
    SetObjectPropValue(&object, "StrokeMode", 1);
    EXPECT_EQ(object.StrokeMode(), TTestKuObject::vsmDraw);
    SetObjectPropValue(&object, "StrokeMode", QString("VSMMEASURE"));
    EXPECT_EQ(object.StrokeMode(), TTestKuObject::vsmMeasure);
    EXPECT_TRUE(modal.Calls().empty()) << OnlyReport().toStdString();
}

struct FailedWriteCase {
    const char *Property;
    QVariant Value;
    const char *Detail; // the report's detail after the failure's own message
};

class FailedWriteTest : public PropertytoolsTest,
                        public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteTest, IsReportedAs92AndKeepsTheOldValue)
{
    TTestKuObject object;
    object.SetLength(1.5);
    object.SetThreshold(8);
    object.SetTag("kept");
    object.SetStrokeMode(TTestKuObject::vsmDraw);
    object.SetShowAutoText(true);
    QVariant before;
    {
        const ScriptedModalInteraction quiet; // an unknown name is reported when read
        before = GetObjectPropValue(&object, GetParam().Property);
    }

    SetObjectPropValue(&object, GetParam().Property, GetParam().Value);

    const QString report = OnlyReport();
    EXPECT_TRUE(report.startsWith("Internal Error #92: SetObjectPropValue - Exception: \n\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains(": " + QString(GetParam().Detail) + "\n\n"))
        << report.toStdString();
    EXPECT_TRUE(object.dynamicPropertyNames().isEmpty()); // nothing new was made up
    if (before.isValid() && before != QVariant(0)) {
        EXPECT_EQ(GetObjectPropValue(&object, GetParam().Property), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedWriteTest,
    ::testing::Values(
        FailedWriteCase{"Missing", QVariant(5.0), "Line > Missing5"},
        FailedWriteCase{"", QVariant(5.0), "Line > 5"},
        FailedWriteCase{"Area", QVariant(25.0), "Line > Area25"},
        FailedWriteCase{"Length", QVariant(QString("abc")), "Line > Lengthabc"},
        FailedWriteCase{"Length", QVariant(QString("1,5")), "Line > Length1,5"},
        FailedWriteCase{"Length", QVariant(std::numeric_limits<double>::infinity()),
                        "Line > Lengthinf"},
        FailedWriteCase{"Length", QVariant(), "Line > Length"},
        FailedWriteCase{"Threshold", QVariant(5e9), "Line > Threshold5e+09"},
        FailedWriteCase{"Threshold", QVariant(9.5e18), "Line > Threshold9.5e+18"},
        FailedWriteCase{"Threshold", QVariant(-5e9), "Line > Threshold-5e+09"},
        FailedWriteCase{"Threshold", QVariant(QString("7.5")), "Line > Threshold7.5"},
        FailedWriteCase{"StrokeMode", QVariant(QString("vsmPaint")), "Line > StrokeModevsmPaint"},
        FailedWriteCase{"StrokeMode", QVariant(7), "Line > StrokeMode7"},
        FailedWriteCase{"ShowAutoText", QVariant(QString("Maybe")), "Line > ShowAutoTextMaybe"}),
    [](const auto &info) { return CaseName(info.param.Detail); });

TEST_F(PropertytoolsTest, FailureInsideTheSetterIsReportedAndWhatItStoredStays)
{
    TTestKuObject object;
    SetObjectPropValue(&object, "Fragile", -2.0);
    EXPECT_TRUE(OnlyReport().startsWith("Internal Error #92: SetObjectPropValue - Exception: \n\n"
                                        "negative: Line > Fragile-2\n\n"))
        << OnlyReport().toStdString();
    EXPECT_EQ(object.Fragile(), -2.0);
}

TEST_F(PropertytoolsTest, FailureWithoutAMessageIsReportedAs93)
{
    TTestKuObject object("Polygon");
    SetObjectPropValue(&object, "Fragile", 2000.0);
    EXPECT_TRUE(OnlyReport().startsWith("Internal Error #93: SetObjectPropValue - Exception\n\n"
                                        "Polygon > Fragile2000\n\n"))
        << OnlyReport().toStdString();
}

TEST_F(PropertytoolsTest, SettingsAreEditedThroughTheirProperties)
{
    QTemporaryDir folder;
    TKuObjectSettingsGlobal settingsObject(folder.filePath("veltissettings.json"));
    SetObjectPropValue(&settingsObject, "MarkerSize", 12.0);
    SetObjectPropValue(&settingsObject, "StrokeColor", qint32(-10496));
    SetObjectPropValue(&settingsObject, "CheckUpdates", false);
    EXPECT_EQ(GlobalSettings().MarkerSize(), 12.0f);
    EXPECT_EQ(GlobalSettings().StrokeColor(), 0xFFFFD700u);
    EXPECT_FALSE(GlobalSettings().CheckUpdates());
    EXPECT_EQ(GetObjectPropValue(&settingsObject, "CheckUpdates"), QVariant(QString("False")));
    EXPECT_TRUE(modal.Calls().empty()) << OnlyReport().toStdString();

    SetObjectPropValue(&settingsObject, "MarkerSize", -1.0);
    EXPECT_TRUE(OnlyReport().startsWith("Internal Error #92:")) << OnlyReport().toStdString();
    EXPECT_EQ(GlobalSettings().MarkerSize(), 12.0f);
}

TEST_F(PropertytoolsTest, ScaledWriteMultipliesByThePixelsPerUnit)
{
    TTestKuObject object;
    {
        const TestCalibration calibration(2, "mm");
        SetObjectPropValueScaled(&object, "Length", 5.0);
        EXPECT_EQ(object.Length(), 10.0);
    }
    for (double unusable : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        const TestCalibration calibration(unusable, "mm");
        SetObjectPropValueScaled(&object, "Length", 5.0);
        EXPECT_EQ(object.Length(), 5.0) << unusable; // taken as pixels
    }
    EXPECT_TRUE(modal.Calls().empty()) << OnlyReport().toStdString();
}

// ---- Formatting ----

struct FormatCase {
    QVariant Value;
    TKuPropertyType Type;
    TKuPropertyUnitType Unit;
    double Scale;
    const char *UnitText;
    std::uint32_t DecimalPlaces;
    const char *Text;       // with the unit suffix
    const char *NumberOnly; // without it
};

class FormatTest : public PropertytoolsTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, ValueIsShownInTheCalibratedUnit)
{
    const FormatCase &c = GetParam();
    GlobalSettings().SetDecimalPlaces(c.DecimalPlaces);
    EXPECT_EQ(FormatPropValue(c.Value, c.Type, c.Unit, c.Scale, c.UnitText),
              QString::fromUtf8(c.Text));
    EXPECT_EQ(FormatPropValueNoUnit(c.Value, c.Type, c.Unit, c.Scale, c.UnitText),
              QString::fromUtf8(c.NumberOnly));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatTest,
    ::testing::Values(
        FormatCase{10.0, ptFloat, putUnit, 2, "mm", 2, "5.00 mm", "5.00"},
        FormatCase{100.0, ptFloat, putUnit2, 2, "mm", 2, "25.00 mm²", "25.00"},
        FormatCase{100.0, ptFloat, putUnit2, 1, "px", 2, "100.00 px", "100.00"},
        FormatCase{100.0, ptFloat, putUnit, 1, "px", 2, "100.00 px", "100.00"},
        FormatCase{45.5, ptFloat, putDegree, 2, "mm", 2, "45.50 °", "45.50"},
        FormatCase{1.26, ptFloat, putNone, 2, "mm", 0, "1", "1"},
        FormatCase{1.26, ptFloat, putNone, 2, "mm", 2, "1.26", "1.26"},
        FormatCase{QString("some text"), ptText, putNone, 2, "mm", 2, "some text", "some text"},
        FormatCase{QString("True"), ptBool, putNone, 2, "mm", 2, "True", "True"},
        FormatCase{qint32(30), ptInteger, putNone, 2, "mm", 2, "30", "30"},
        FormatCase{7.0, ptInteger, putNone, 2, "mm", 2, "7", "7"},
        FormatCase{qint32(-10496), ptColor, putNone, 2, "mm", 2, "-10496", "-10496"},
        // A kind other than ptFloat with a unit has no number, only the suffix.
        FormatCase{qint32(30), ptInteger, putUnit, 2, "mm", 2, " mm", ""},
        // Large values get no thousands separator; negatives a sign unless they round to 0.
        FormatCase{1234567.0, ptFloat, putUnit, 1, "µm", 1, "1234567.0 µm", "1234567.0"},
        FormatCase{-7.0, ptFloat, putUnit, 2, "cm", 2, "-3.50 cm", "-3.50"},
        FormatCase{-0.001, ptFloat, putUnit, 1, "cm", 2, "0.00 cm", "0.00"},
        FormatCase{2.675, ptFloat, putNone, 1, "", 1, "2.7", "2.7"},
        // A calibration of 0 or less shows pixels instead of dividing by zero.
        FormatCase{10.0, ptFloat, putUnit, 0, "mm", 2, "10.00 px", "10.00"},
        FormatCase{10.0, ptFloat, putUnit2, -2, "mm", 2, "10.00 px", "10.00"},
        FormatCase{10.0, ptFloat, putUnit, std::numeric_limits<double>::infinity(), "mm", 2,
                   "10.00 px", "10.00"}),
    [](const auto &info) { return CaseName(info.param.Text, info.index); });

TEST_F(PropertytoolsTest, NumbersUseTheDecimalSeparatorOfTheUsersLocale)
{
    const TLocaleGuard german(QLocale::German);
    EXPECT_EQ(FormatPropValue(10.0, ptFloat, putUnit, 2, "mm"), "5,00 mm");
    EXPECT_EQ(FormatPropValue(100.0, ptFloat, putUnit2, 2, "mm"), QString::fromUtf8("25,00 mm²"));
    EXPECT_EQ(FormatPropValue(45.5, ptFloat, putDegree, 1, "px"), QString::fromUtf8("45,50 °"));
    EXPECT_EQ(FormatPropValue(1234567.5, ptFloat, putUnit, 1, "px"), "1234567,50 px");
}

TEST_F(PropertytoolsTest, EveryTextReadsTheDecimalPlacesAnew)
{
    EXPECT_EQ(FormatPropValue(1.0 / 3.0, ptFloat, putNone, 1, ""), "0.33");
    GlobalSettings().SetDecimalPlaces(4);
    EXPECT_EQ(FormatPropValue(1.0 / 3.0, ptFloat, putNone, 1, ""), "0.3333");
}

TEST_F(PropertytoolsTest, DrawingValuesUseTheRegisteredCalibration)
{
    EXPECT_EQ(FormatDrawingValue(10.0, ptFloat, putUnit), "10.00 px");
    const TestCalibration calibration(4, "cm");
    EXPECT_EQ(FormatDrawingValue(10.0, ptFloat, putUnit), "2.50 cm");
    EXPECT_EQ(FormatDrawingValue(32.0, ptFloat, putUnit2), QString::fromUtf8("2.00 cm²"));
    EXPECT_EQ(FormatDrawingValue(90.0, ptFloat, putDegree), QString::fromUtf8("90.00 °"));
}

TEST_F(PropertytoolsTest, DrawingValuesShowPixelsForACalibrationOfZero)
{
    const TestCalibration calibration(0, "mm");
    EXPECT_EQ(FormatDrawingValue(10.0, ptFloat, putUnit), "10.00 px");
    EXPECT_EQ(FormatDrawingValue(10.0, ptFloat, putUnit2), "10.00 px");
}

} // namespace
