#include "MainWindowFixture.h"

#include "io/DxfInput.h"
#include "objects/KuVectorObjectDxf.h"

#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A DXF drawing in millimetres ($INSUNITS 4) holding one line from (0, 0) to (10, 0).
const char TenMillimetreLineDxf[] = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                                    "0\nSECTION\n2\nENTITIES\n"
                                    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n0\n"
                                    "0\nENDSEC\n0\nEOF\n";
// The line at five picture pixels per millimetre: fifty pixels long.
const QString TenMillimetreLinePath = "M 0.000000 0.000000\nL 50.000000 0.000000\n";

class DxfDrawing : public MainWindowFixture {
protected:
    DxfDrawing()
    {
        FormDxfInput = new TFormDxfInput;
        m_lineFile = m_folder.filePath("line.dxf");
        QFile file(m_lineFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TenMillimetreLineDxf);
        SetPicture(400, 300);
        frame->SetUnitText("mm");
        frame->SetPixelsPerUnit(5);
    }
    ~DxfDrawing() override
    {
        delete FormDxfInput;
        FormDxfInput = nullptr;
    }

    // The DXF tool, then one click on the drawing.
    void PlaceDxfWithTheMouse()
    {
        form->resize(1000, 700);
        form->show();
        form->TimerStart->stop();
        QCoreApplication::processEvents();
        form->ActionInsertDxfExecute();
        ASSERT_EQ(draw->GetKuVectorInsertMode(), vimDxf);
        QGraphicsView *view = frame->View();
        const QPoint at = view->mapFromScene(QPointF(100, 80));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The dialog's answer: the user picks the file, which is imported at once, and presses OK.
    TDialogAnswer ImportAndConfirm(const QString &fileName)
    {
        return [this, fileName](QDialog *) {
            modal.QueueFileName(fileName);
            FormDxfInput->ButtonFileName()->click();
            return int(QDialog::Accepted);
        };
    }

    // A drawing as a measurement file brings it: finished, with its path.
    TKuVectorObjectDxf *LoadedDrawing()
    {
        auto *drawing =
            new TKuVectorObjectDxf(draw, {10, 10}, {60, 10}, {60, 20}, {10, 20}, {35, 0}, false);
        drawing->SetPathData(TenMillimetreLinePath);
        return drawing;
    }

    QTemporaryDir m_folder;
    QString m_lineFile;
};

TEST_F(DxfDrawing, PlacedDrawingTakesTheImportedPathAtTheRulerScale)
{
    DialogAnswers.push_back(ImportAndConfirm(m_lineFile));
    PlaceDxfWithTheMouse();

    EXPECT_EQ(DialogRuns, std::vector<QDialog *>{FormDxfInput});
    EXPECT_EQ(FormDxfInput->UnitName(), "mm");
    EXPECT_EQ(FormDxfInput->PixelsPerUnit(), 5);
    ASSERT_EQ(draw->GetObjectCount(), 1);
    auto *drawing = qobject_cast<TKuVectorObjectDxf *>(draw->GetObject(0));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetPathData(), TenMillimetreLinePath);
    EXPECT_NEAR(drawing->GetWidth(), 50, 1e-6);
    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_EQ(RowValue(0, "Width"), "10.00");
    EXPECT_TRUE(modal.Problems().isEmpty()) << modal.Problems().join("\n").toStdString();
    EXPECT_TRUE(form->Modified);
}

TEST_F(DxfDrawing, TypedFileNameAndOkPlaceTheDrawing)
{
    DialogAnswers.push_back([this](QDialog *dialog) {
        QTest::keyClicks(FormDxfInput->EditFileName(), m_lineFile);
        FormDxfInput->ButtonOk()->click();
        return dialog->result();
    });
    PlaceDxfWithTheMouse();

    ASSERT_EQ(draw->GetObjectCount(), 1);
    auto *drawing = qobject_cast<TKuVectorObjectDxf *>(draw->GetObject(0));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetPathData(), TenMillimetreLinePath);
    EXPECT_NEAR(drawing->GetWidth(), 50, 1e-6);
    EXPECT_TRUE(modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).empty());
}

TEST_F(DxfDrawing, CancelledDialogRemovesThePlacedDrawing)
{
    DialogAnswers.push_back([this](QDialog *) {
        modal.QueueFileName(m_lineFile);
        FormDxfInput->ButtonFileName()->click();
        return int(QDialog::Rejected);
    });
    PlaceDxfWithTheMouse();

    EXPECT_EQ(DialogRuns, std::vector<QDialog *>{FormDxfInput});
    EXPECT_EQ(draw->GetObjectCount(), 0);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimSelect);
    EXPECT_TRUE(form->Modified);
}

TEST_F(DxfDrawing, CancelRemovesOnlyTheNewDrawing)
{
    TKuVectorObjectDxf *kept = Insert(LoadedDrawing());
    PlaceDxfWithTheMouse();

    ASSERT_EQ(draw->GetObjectCount(), 1);
    EXPECT_EQ(draw->GetObject(0), kept);
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
}

TEST_F(DxfDrawing, LoadedDrawingOpensNoDialog)
{
    TKuVectorObjectDxf *loaded = Insert(LoadedDrawing());

    EXPECT_TRUE(DialogRuns.empty());
    EXPECT_EQ(loaded->GetPathData(), TenMillimetreLinePath);
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
}

} // namespace
