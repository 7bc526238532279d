// A calibration reaches the drawing from a measurement file (beside the objects or in their
// place), from the clipboard and from the default ruler. Each road takes the same calibrations
// and refuses the same ones, and every value shown afterwards is a finite number.
#include "CommandsFixture.h"

#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

enum class TRoad { FileBesideTheObjects, FileInPlaceOfTheObjects, Paste, DefaultRuler };

const char *RoadName(TRoad road)
{
    switch (road) {
    case TRoad::FileBesideTheObjects:
        return "FileBesideTheObjects";
    case TRoad::FileInPlaceOfTheObjects:
        return "FileInPlaceOfTheObjects";
    case TRoad::Paste:
        return "Paste";
    case TRoad::DefaultRuler:
        return "DefaultRuler";
    }
    return "";
}

struct CalibrationCase {
    const char *Name;
    const char *Unit;
    double ImageDistance;
    double RealDistance;
    std::optional<double> PixelsPerUnit; // the scale it is taken with; none when refused
};

void PrintTo(TRoad road, std::ostream *out)
{
    *out << RoadName(road);
}

void PrintTo(const CalibrationCase &c, std::ostream *out)
{
    *out << c.Name;
}

using TRoadCase = std::tuple<TRoad, CalibrationCase>;

// A picture's sides are ints: no picture coordinate lies beyond this.
constexpr double LargestPictureCoordinate = std::numeric_limits<int>::max();

class CalibrationRoads : public CommandsFixture, public ::testing::WithParamInterface<TRoadCase> {
protected:
    TRoad Road() const { return std::get<0>(GetParam()); }
    const CalibrationCase &Calibration() const { return std::get<1>(GetParam()); }

    // A rectangle over the largest picture: its sides and area are the largest values shown.
    TKuVectorObjectRectangle *AddLargestRectangle()
    {
        const double side = LargestPictureCoordinate;
        return Insert(new TKuVectorObjectRectangle(draw, {0, 0}, {side, 0}, {side, side}, {0, side},
                                                   {side / 2, -20}, false));
    }

    // The program itself writes the ruler, the rectangle and the calibration for the road;
    // then the drawing starts again with a rectangle of its own, uncalibrated.
    void WriteForTheRoad()
    {
        auto *ruler = Insert(new TKuVectorObjectScale(draw, {10, 20}, {260, 20}, false));
        TKuVectorObjectRectangle *rectangle = AddLargestRectangle();
        FormScale->SetUnit(Calibration().Unit);
        FormScale->SetImageDistance(Calibration().ImageDistance);
        FormScale->SetRealDistance(Calibration().RealDistance);
        switch (Road()) {
        case TRoad::FileBesideTheObjects:
        case TRoad::FileInPlaceOfTheObjects:
            modal.QueueFileName(PathOf("calibrated.zlt"));
            ASSERT_TRUE(form->SaveMeasurement(false));
            break;
        case TRoad::Paste:
            MakeActive();
            ruler->SetSelected(true);
            rectangle->SetSelected(true);
            form->ActionCopyToClipboardExecute();
            break;
        case TRoad::DefaultRuler:
            form->MenuItemSaveRulerAsDefaultClick();
            break;
        }
        draw->Clear(); // the ruler's deletion resets the calibration
        AddLargestRectangle();
        ASSERT_EQ(frame->UnitText(), "px");
        m_earlierMessages = MessageTexts().size();
    }

    void TakeTheRoad()
    {
        switch (Road()) {
        case TRoad::FileBesideTheObjects:
        case TRoad::FileInPlaceOfTheObjects:
            modal.QueueAnswer(Road() == TRoad::FileInPlaceOfTheObjects ? TModalAnswer::Yes
                                                                       : TModalAnswer::No);
            modal.QueueFileName(PathOf("calibrated.zlt"));
            form->ActionLoadMeasurementExecute();
            break;
        case TRoad::Paste:
            form->ActionPasteFromClipboardExecute();
            break;
        case TRoad::DefaultRuler:
            ASSERT_TRUE(form->LoadImage(WritePicture("next.png")));
            break;
        }
    }

    bool FromAFile() const
    {
        return Road() == TRoad::FileBesideTheObjects || Road() == TRoad::FileInPlaceOfTheObjects;
    }

    QStringList NewErrorCodes() const { return ErrorCodes().mid(m_earlierMessages); }
    QString NewMessages() const { return MessageTexts().mid(m_earlierMessages).join('\n'); }

    // Every value row of the tree whose value is not a finite number.
    QStringList RowsNotFinite() const
    {
        QStringList rows;
        for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = Tree().topLevelItem(i);
            for (int r = 0; r < item->childCount(); ++r) {
                const QString value = item->child(r)->text(1);
                bool ok = false;
                const double number = QLocale().toDouble(value.section(' ', 0, 0), &ok);
                if (!ok || !std::isfinite(number))
                    rows << item->child(r)->text(0) + ": " + value;
            }
        }
        return rows;
    }

private:
    qsizetype m_earlierMessages = 0;
};

TEST_P(CalibrationRoads, TakeTheSameCalibrationsWithFiniteValues)
{
    WriteForTheRoad();
    TakeTheRoad();
    const CalibrationCase &c = Calibration();

    if (c.PixelsPerUnit) {
        EXPECT_GE(draw->GetScaleIndex(), 0);
        EXPECT_EQ(frame->UnitText(), QString(c.Unit));
        EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), *c.PixelsPerUnit);
        EXPECT_TRUE(NewErrorCodes().isEmpty()) << NewMessages().toStdString();
    } else {
        EXPECT_EQ(frame->UnitText(), QString("px"));
        EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 1);
        const QString expected = FromAFile() ? QStringLiteral("#1062") : QString();
        EXPECT_EQ(NewErrorCodes().join(' '), expected) << NewMessages().toStdString();
    }
    ASSERT_GT(Tree().topLevelItemCount(), 0);
    EXPECT_EQ(RowsNotFinite().join('\n'), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalibrationRoads,
    ::testing::Combine(
        ::testing::Values(TRoad::FileBesideTheObjects, TRoad::FileInPlaceOfTheObjects, TRoad::Paste,
                          TRoad::DefaultRuler),
        ::testing::Values(
            CalibrationCase{"Millimetres", "mm", 250, 10, 25},
            CalibrationCase{"MillimetresWithoutRealDistance", "mm", 250, 0, 1},
            CalibrationCase{"FeetWithoutDistances", "ft", 0, 0, 1},
            CalibrationCase{"SmallestScale", "mm", 1, 1e38, 1e-38},
            CalibrationCase{"LargestScale", "mm", 1e38, 1, 1e38},
            CalibrationCase{"BelowTheSmallestScale", "mm", 1, 1e200, std::nullopt},
            CalibrationCase{"JustBelowTheSmallestScale", "mm", 0.99, 1e38, std::nullopt},
            CalibrationCase{"SmallestImageDistance", "mm",
                            std::numeric_limits<double>::denorm_min(), 1, std::nullopt},
            CalibrationCase{"BeyondTheLargestScale", "mm", 1e39, 1, std::nullopt})),
    [](const ::testing::TestParamInfo<TRoadCase> &info) {
        return std::string(RoadName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).Name;
    });

} // namespace
