#include "MainWindowFixture.h"

#include "app/CorrectDistortion.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectScale.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <array>

namespace {

const QRgb Paper = qRgb(0x70, 0x90, 0xA8);
const QRgb Sheet = qRgb(0xF0, 0xE0, 0x20);

class PerspectiveCorrectionCommand : public MainWindowFixture {
protected:
    PerspectiveCorrectionCommand()
    {
        QLocale::setDefault(QLocale(QLocale::English));
        FormCorrectDistortion = new TFormCorrectDistortion;
    }
    ~PerspectiveCorrectionCommand() override
    {
        delete FormCorrectDistortion;
        FormCorrectDistortion = nullptr;
        QLocale::setDefault(QLocale::system());
    }

    // A photo of a yellow sheet whose corners are (100, 100) and (300, 200).
    void SetPhotoOfASheet()
    {
        QImage photo(400, 300, QImage::Format_ARGB32);
        photo.fill(Paper);
        QPainter painter(&photo);
        painter.fillRect(QRect(100, 100, 200, 100), QColor(Sheet));
        painter.end();
        ASSERT_TRUE(frame->SetBackgroundBitmap(photo));
        draw->BackgroundBitmap = &frame->BackgroundBitmap();
        form->EnableTools(true);
    }

    // The user puts the corners on the sheet, enters 20 by 10 in the unit and presses Apply.
    TDialogAnswer CornersOnTheSheet(const QString &unit, const QString &width = "20",
                                    const QString &height = "10")
    {
        return [unit, width, height](QDialog *) {
            TFormCorrectDistortion &dialog = *FormCorrectDistortion;
            const std::array<QPointF, 4> corners = {QPointF(100, 100), QPointF(300, 100),
                                                    QPointF(300, 200), QPointF(100, 200)};
            for (int i = 0; i < 4; ++i)
                dialog.CornerPolygon()->SetMarkerPoint(i, corners[i].x(), corners[i].y());
            dialog.EditRealWidth->setText(width);
            dialog.EditRealHeight->setText(height);
            dialog.ComboEditUnit->setCurrentText(unit);
            dialog.ButtonApply->click();
            return dialog.result();
        };
    }

    TKuVectorObjectScale *Ruler() const
    {
        const int index = draw->GetScaleIndex();
        return index < 0 ? nullptr : qobject_cast<TKuVectorObjectScale *>(draw->GetObject(index));
    }
};

TEST_F(PerspectiveCorrectionCommand, CorrectedPictureBecomesTheBackground)
{
    SetPhotoOfASheet();
    DialogAnswers.push_back(CornersOnTheSheet("cm"));
    form->ActionShowCorrectDistortionExecute();

    ASSERT_EQ(DialogRuns, std::vector<QDialog *>{FormCorrectDistortion});
    const QImage &picture = frame->BackgroundBitmap();
    const TFormCorrectDistortion::TReferenceLine &edge = FormCorrectDistortion->ReferenceLine;
    // The sheet lies just above its bottom edge, the paper just below.
    const int middle = int((edge.x1 + edge.x2) / 2);
    EXPECT_EQ(picture.pixel(middle, int(edge.y1) - 3), Sheet);
    EXPECT_EQ(picture.pixel(middle, int(edge.y1) + 3), Paper);
    EXPECT_EQ(draw->BackgroundBitmap, &picture);
    EXPECT_EQ(form->LabelImageWidth->text(), QString::number(picture.width()));
    EXPECT_EQ(form->LabelImageHeight->text(), QString::number(picture.height()));
    EXPECT_EQ(form->BackgroundImageFileName, "veltis_perspective_corrected.jpg");
    EXPECT_FALSE(form->BackgroundImageData.isEmpty());
    EXPECT_TRUE(FormCorrectDistortion->ResultPicture.isNull());
}

TEST_F(PerspectiveCorrectionCommand, RulerAlongTheBottomEdgeCalibratesWithTheRealWidth)
{
    SetPhotoOfASheet();
    DialogAnswers.push_back(CornersOnTheSheet("cm"));
    form->ActionShowCorrectDistortionExecute();

    TKuVectorObjectScale *ruler = Ruler();
    ASSERT_NE(ruler, nullptr);
    const TFormCorrectDistortion::TReferenceLine &edge = FormCorrectDistortion->ReferenceLine;
    EXPECT_EQ(ruler->GetMarkerPoint(0), TPointD(edge.x1, edge.y1));
    EXPECT_EQ(ruler->GetMarkerPoint(1), TPointD(edge.x2, edge.y2));
    EXPECT_NEAR(ruler->GetLength(), 200, 1e-3);
    EXPECT_TRUE(ruler->GetDrawArrow());
    EXPECT_FALSE(ruler->GetSelected());
    EXPECT_EQ(ruler->GetPopupMenu(), form->PopupMenuObject);
    EXPECT_EQ(FormScale->Unit(), "cm");
    EXPECT_NEAR(FormScale->ImageDistance(), 200, 1e-3);
    EXPECT_DOUBLE_EQ(FormScale->RealDistance(), 20);
    EXPECT_EQ(frame->UnitText(), "cm");
    EXPECT_NEAR(frame->PixelsPerUnit(), 10, 1e-4);
    EXPECT_EQ(Tree().topLevelItemCount(), 0); // a ruler has no tree item

    // Measuring can begin at once: half the sheet's width is 10 cm.
    Insert(new TKuVectorObjectLine(draw, {edge.x1, edge.y1 - 50}, {edge.x1 + 100, edge.y1 - 50},
                                   false));
    EXPECT_EQ(RowValue(0, "Length"), "10.00");
}

// A real size whose calibration would lie beyond the bounds any calibration keeps.
struct UnsoundSizeCase {
    const char *Name;
    const char *Width;
    const char *Height;
    const char *Says;
};

void PrintTo(const UnsoundSizeCase &c, std::ostream *out)
{
    *out << c.Name;
}

class UnsoundSizeCorrection : public PerspectiveCorrectionCommand,
                              public ::testing::WithParamInterface<UnsoundSizeCase> {};

TEST_P(UnsoundSizeCorrection, IsRefusedAndSaysWhy)
{
    SetPhotoOfASheet();
    DialogAnswers.push_back(CornersOnTheSheet("mm", GetParam().Width, GetParam().Height));
    form->ActionShowCorrectDistortionExecute();

    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(400, 300));
    EXPECT_EQ(Ruler(), nullptr);
    EXPECT_EQ(frame->UnitText(), "px");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 1);
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.contains(GetParam().Says)) << messages[0].Text.toStdString();
}

// The sheet's edge is 200 pixels long.
INSTANTIATE_TEST_SUITE_P(
    Sizes, UnsoundSizeCorrection,
    ::testing::Values(UnsoundSizeCase{"BeyondTheLargestScale", "1e-37", "5e-38",
                                      "more than 1E+38 pixels per unit"},
                      UnsoundSizeCase{"BelowTheSmallestScale", "1e300", "5e299",
                                      "fewer than 1E-38 pixels per unit"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(PerspectiveCorrectionCommand, EarlierRulerMakesWayForTheNewOne)
{
    SetPhotoOfASheet();
    Insert(draw->AddScaleFromPoints({10, 10}, {50, 10}, false));
    FormScale->SetUnit("mm");
    FormScale->SetImageDistance(40);
    FormScale->SetRealDistance(4);
    form->ApplyCalibration();
    DialogAnswers.push_back(CornersOnTheSheet("cm"));
    form->ActionShowCorrectDistortionExecute();

    ASSERT_EQ(draw->GetObjectCount(), 1);
    ASSERT_NE(Ruler(), nullptr);
    EXPECT_EQ(Ruler()->GetMarkerPoint(1), TPointD(FormCorrectDistortion->ReferenceLine.x2,
                                                  FormCorrectDistortion->ReferenceLine.y2));
    EXPECT_EQ(frame->UnitText(), "cm");
    EXPECT_NEAR(frame->PixelsPerUnit(), 10, 1e-4);
}

TEST_F(PerspectiveCorrectionCommand, CancelLeavesPictureObjectsAndCalibrationAlone)
{
    SetPhotoOfASheet();
    auto *line = Insert(new TKuVectorObjectLine(draw, {10, 10}, {60, 10}, false));
    form->Modified = false;
    DialogAnswers.push_back([](QDialog *) { return int(QDialog::Rejected); });
    form->ActionShowCorrectDistortionExecute();

    EXPECT_EQ(DialogRuns, std::vector<QDialog *>{FormCorrectDistortion});
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(400, 300));
    ASSERT_EQ(draw->GetObjectCount(), 1);
    EXPECT_EQ(draw->GetObject(0), line);
    EXPECT_EQ(frame->UnitText(), "px");
    EXPECT_TRUE(form->BackgroundImageFileName.isEmpty());
    EXPECT_FALSE(form->Modified);
}

TEST_F(PerspectiveCorrectionCommand, WithoutAPictureItIsReportedAndNoDialogOpens)
{
    form->ActionShowCorrectDistortionExecute();

    EXPECT_TRUE(DialogRuns.empty());
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.contains("#2094"));
    EXPECT_TRUE(messages[0].Text.contains("Please load a picture first"));
}

} // namespace
