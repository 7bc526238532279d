// The whole program used as a user uses it: commands of the main window, questions answered
// through the scripted modal interaction, and the mouse on the drawing view.
#include "CommandsFixture.h"

#include "io/ExportData.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectScale.h"

#include <QComboBox>
#include <QCursor>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace {

// A photo with a sky gradient, a dark green disc and a plain red block (a clear region).
QImage Photo()
{
    QImage picture(3000, 2000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 2000);
    sky.setColorAt(0, QColor(0x9C, 0xC4, 0xE4));
    sky.setColorAt(1, QColor(0xE8, 0xD8, 0xB0));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x60, 0x20));
    painter.drawEllipse(QRectF(300, 900, 1000, 700));
    painter.setBrush(QColor(0xC0, 0x20, 0x20));
    painter.drawRect(QRectF(1800, 600, 800, 600)); // 480000 px², a clear region for the wand
    return picture;
}

class EndToEnd : public CommandsFixture {
protected:
    EndToEnd()
    {
        form->resize(1280, 860);
        form->show();
        form->TimerStart->stop();
        QApplication::processEvents();
    }

    QGraphicsView *View() const { return frame->View(); }
    QWidget *Surface() const { return View()->viewport(); }
    QPoint At(QPointF picturePoint) const { return View()->mapFromScene(picturePoint); }

    void Press(QPointF p) { QTest::mousePress(Surface(), Qt::LeftButton, Qt::NoModifier, At(p)); }
    void Release(QPointF p)
    {
        QTest::mouseRelease(Surface(), Qt::LeftButton, Qt::NoModifier, At(p));
    }
    void Move(QPointF p, Qt::MouseButtons held = Qt::LeftButton)
    {
        const QPoint at = At(p);
        QMouseEvent move(QEvent::MouseMove, at, Surface()->mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(Surface(), &move);
    }
    void Click(QPointF p)
    {
        Move(p, Qt::NoButton);
        Press(p);
        Release(p);
    }
    // What the system sends for a double click: press, release, double click, release.
    void DoubleClick(QPointF p)
    {
        Click(p);
        const QPoint at = At(p);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, Surface()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Surface(), &twice);
        Release(p);
    }
    void Drag(QPointF from, QPointF to)
    {
        Move(from, Qt::NoButton);
        Press(from);
        Move((from + to) / 2);
        Move(to);
        Release(to);
    }
    // Click, move, click ...: how the two-point and three-point tools place their points.
    void ClickPoints(std::initializer_list<QPointF> points)
    {
        QPointF last;
        bool first = true;
        for (QPointF p : points) {
            if (!first)
                Move((last + p) / 2, Qt::NoButton);
            Click(p);
            last = p;
            first = false;
        }
    }

    QString WritePhoto(const QString &name)
    {
        const QString path = PathOf(name);
        EXPECT_TRUE(Photo().save(path, "JPG", 92));
        return path;
    }

    void LoadPhoto()
    {
        modal.QueueFileName(WritePhoto("field.jpg"));
        form->ActionLoadImageExecute();
        QApplication::processEvents();
        ASSERT_EQ(frame->BackgroundBitmap().size(), QSize(3000, 2000));
        SetZoom(0.25);
    }

    void SetZoom(double zoom)
    {
        form->SyncZoom->SetValue(zoom);
        form->TimerZoomTimer();
        QApplication::processEvents();
    }

    // A ruler over 1000 picture pixels, which the user says are 250 mm.
    void DrawCalibratedRuler()
    {
        DialogAnswers.push_back([](QDialog *dialog) {
            auto *scale = static_cast<TFormScale *>(dialog);
            scale->ComboEditUnit()->setCurrentText("mm");
            scale->NumberBoxRealDistance()->setText("250");
            scale->ButtonOk()->click();
            return dialog->result();
        });
        QTest::mouseClick(form->SpeedButtonRuler, Qt::LeftButton);
        ClickPoints({{1000, 1800}, {2000, 1800}});
        QApplication::processEvents();
    }

    void Grab(const QString &name)
    {
        QApplication::processEvents();
        const QPixmap shot = form->grab();
        ASSERT_FALSE(shot.isNull());
        const QString folder = qEnvironmentVariable("VELTIS_GRAB_FOLDER");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(shot.save(folder + "/" + name + ".png"));
        }
    }

    int TopItemOf(const QString &caption) const
    {
        for (int i = 0; i < Tree().topLevelItemCount(); ++i)
            if (Tree().topLevelItem(i)->text(0) == caption)
                return i;
        return -1;
    }

    QString Dump() const
    {
        QString text;
        for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
            const QTreeWidgetItem *top = Tree().topLevelItem(i);
            text += top->text(0) + ":";
            for (int r = 0; r < top->childCount(); ++r)
                text += " " + top->child(r)->text(0) + "=" + top->child(r)->text(1);
            text += "\n";
        }
        return text;
    }

    // The photo, a calibrated ruler and a line, rectangle, polygon and angle drawn with the mouse.
    void MeasurePhoto()
    {
        LoadPhoto();
        DrawCalibratedRuler();
        DrawObjects();
    }

    void DrawObjects()
    {
        QTest::mouseClick(form->SpeedButtonLine, Qt::LeftButton);
        ClickPoints({{200, 200}, {1000, 800}}); // 1000 px = 250 mm
        QTest::mouseClick(form->SpeedButtonRectangle, Qt::LeftButton);
        ClickPoints({{1800, 600}, {2600, 1200}}); // 800 x 600 px = 200 x 150 mm = 30000 mm²
        QTest::mouseClick(form->SpeedButtonPolygon, Qt::LeftButton);
        Click({400, 1000});
        Click({1200, 1000});
        DoubleClick({1200, 1400}); // right triangle 800 x 400 px = 10000 mm²
        QTest::mouseClick(form->SpeedButtonAngle, Qt::LeftButton);
        ClickPoints({{2400, 1400}, {2000, 1400}, {2000, 1000}}); // 90°
        QApplication::processEvents();
    }

    // A fresh main window, as after a new start of the program, with no calibration.
    void NewWindow()
    {
        const std::vector<QDialog *> dialogs{FormExportData, FormCreateImage, FormPdfImport};
        for (QDialog *dialog : dialogs)
            dialog->setParent(nullptr, dialog->windowFlags());
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormScale->SetUnit("px");
        FormScale->SetImageDistance(0);
        FormScale->SetRealDistance(0);
        form = std::make_unique<TFormMain>();
        draw = form->VectorDraw;
        frame = form->Frame();
        for (QDialog *dialog : dialogs)
            dialog->setParent(form.get(), dialog->windowFlags());
        form->resize(1280, 860);
        form->show();
        form->TimerStart->stop();
        QApplication::processEvents();
    }
};

TEST_F(EndToEnd, PhotoCalibratedAndMeasuredShowsValuesInMillimetres)
{
    LoadPhoto();
    DrawCalibratedRuler();
    ASSERT_EQ(DialogRuns.size(), 1u);
    EXPECT_EQ(FormScale->Unit(), "mm");
    EXPECT_DOUBLE_EQ(FormScale->ImageDistance(), 1000);
    EXPECT_DOUBLE_EQ(FormScale->RealDistance(), 250);
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 4);
    Grab("E2E_1_Ruler");

    DrawObjects();
    Grab("E2E_1_Measured");

    ASSERT_EQ(draw->GetObjectCount(), 5); // with the ruler, which has no tree item
    ASSERT_EQ(Tree().topLevelItemCount(), 4);
    const int line = TopItemOf("Line");
    const int rectangle = TopItemOf("Rectangle");
    const int polygon = TopItemOf("Polygon");
    const int angle = TopItemOf("Angle");
    ASSERT_TRUE(line >= 0 && rectangle >= 0 && polygon >= 0 && angle >= 0) << Dump().toStdString();
    EXPECT_EQ(RowValue(line, "Length"), "250.00");
    EXPECT_EQ(RowValue(rectangle, "Area"), "30000.00");
    EXPECT_EQ(RowValue(rectangle, "Width"), "200.00");
    EXPECT_EQ(RowValue(rectangle, "Height"), "150.00");
    EXPECT_EQ(RowValue(polygon, "Area"), "10000.00 mm²");
    EXPECT_EQ(RowValue(polygon, "Corners"), "3");
    // From the first leg to the second, clockwise on the screen: right, then straight up.
    EXPECT_EQ(RowValue(angle, "Angle"), "270.00");
    EXPECT_EQ(form->EditTotalArea->text(), "40000.00 mm²");
    EXPECT_EQ(form->EditObjectCount->text(), "4");
    EXPECT_TRUE(form->Modified);
    EXPECT_TRUE(modal.Problems().isEmpty()) << modal.Problems().join("; ").toStdString();
}

TEST_F(EndToEnd, RulerDraggedOntoItsOtherEndKeepsTheCalibrationAndSaysWhy)
{
    LoadPhoto();
    DrawCalibratedRuler();
    ASSERT_DOUBLE_EQ(frame->PixelsPerUnit(), 4);
    QTest::mouseClick(form->SpeedButtonArrow, Qt::LeftButton);
    Click({1500, 1800}); // selects the ruler, which shows its handles
    const std::size_t before = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).size();

    Drag({2000, 1800}, {1000, 1800});
    QApplication::processEvents();

    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_TRUE(messages.back().Text.startsWith("Error #1101: The ruler has no length"))
        << messages.back().Text.toStdString();
    EXPECT_DOUBLE_EQ(FormScale->ImageDistance(), 1000);
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 4);
}

TEST_F(EndToEnd, MeasurementWithPictureComesBackWholeAndSavesToTheSameBytes)
{
    MeasurePhoto();
    const QString first = PathOf("field.zlt");
    modal.QueueFileName(first);
    form->ActionSaveMeasurementAndImageExecute();
    ASSERT_TRUE(QFileInfo::exists(first));
    EXPECT_FALSE(form->Modified);
    const QString before = Dump();

    NewWindow();
    modal.QueueFileName(first);
    form->ActionLoadMeasurementExecute();
    QApplication::processEvents();
    Grab("E2E_2_Loaded");

    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(3000, 2000));
    EXPECT_EQ(FormScale->Unit(), "mm");
    EXPECT_DOUBLE_EQ(FormScale->ImageDistance(), 1000);
    EXPECT_DOUBLE_EQ(FormScale->RealDistance(), 250);
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_EQ(draw->GetObjectCount(), 5);
    EXPECT_EQ(form->EditTotalArea->text(), "40000.00 mm²");
    EXPECT_EQ(form->EditObjectCount->text(), "4");
    const int polygon = TopItemOf("Polygon");
    ASSERT_GE(polygon, 0) << Dump().toStdString();
    EXPECT_EQ(RowValue(polygon, "Area").left(8), "10000.00");

    const QString second = PathOf("again.zlt");
    modal.QueueFileName(second);
    form->ActionSaveMeasurementAndImageExecute();
    EXPECT_EQ(FileBytes(second), FileBytes(first));
    EXPECT_TRUE(modal.Problems().isEmpty()) << modal.Problems().join("; ").toStdString();
    EXPECT_TRUE(ErrorCodes().isEmpty()) << MessageTexts().join("; ").toStdString();
}

TEST_F(EndToEnd, ClipboardDeleteRubberBandWandExportAndPicture)
{
    MeasurePhoto();
    MakeActive();
    // The rectangle chosen with a click on its paint box, copied and pasted.
    QTest::mouseClick(form->SpeedButtonArrow, Qt::LeftButton);
    Click({2200, 700});
    QApplication::processEvents();
    ASSERT_EQ(draw->GetSelectedObjectCount(), 1);
    form->ActionCopyToClipboardExecute();
    form->ActionPasteFromClipboardExecute();
    QApplication::processEvents();
    EXPECT_EQ(Tree().topLevelItemCount(), 5) << Dump().toStdString();
    EXPECT_EQ(form->EditTotalArea->text(), "70000.00 mm²");

    // Delete the pasted copy (selected after the paste) with the Delete key: no question.
    QTest::keyClick(View(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(Tree().topLevelItemCount(), 4) << Dump().toStdString();
    EXPECT_EQ(form->EditTotalArea->text(), "40000.00 mm²");

    // A rubber band around the line and the polygon, nothing else.
    QTest::mouseClick(form->SpeedButtonArrow, Qt::LeftButton);
    Drag({100, 100}, {1300, 1500});
    QApplication::processEvents();
    Grab("E2E_3_RubberBand");
    EXPECT_EQ(draw->GetSelectedObjectCount(), 2);

    // The magic wand on the red block.
    QTest::mouseClick(form->SpeedButtonMagicWand, Qt::LeftButton);
    Click({2200, 900});
    QApplication::processEvents();
    Grab("E2E_3_Wand");
    const int wand = TopItemOf("Magic Wand");
    ASSERT_GE(wand, 0) << Dump().toStdString();
    const double wandArea = RowValue(wand, "Area").section(' ', 0, 0).toDouble();
    EXPECT_NEAR(wandArea, 30000, 30000 * 0.02) << Dump().toStdString();

    // Data export to CSV from the export dialog.
    const QString csv = PathOf("data.csv");
    DialogAnswers.push_back([&](QDialog *dialog) {
        modal.QueueFileName(csv);
        static_cast<TFormExportData *>(dialog)->ButtonExportCSV->click();
        return int(QDialog::Accepted);
    });
    form->MenuItemExportDataClick();
    const QString text = QString::fromUtf8(FileBytes(csv));
    EXPECT_TRUE(text.contains(R"("2","Line","","","","250.00 mm")")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"("3","Rectangle","","","30000.00 mm²","","200.00 mm","150.00 mm")"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(R"("4","Polygon","","","10000.00 mm²")")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"("5","Angle",)")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"("6","Magic Wand",)")) << text.toStdString();

    // The annotated picture.
    const QString picture = PathOf("annotated.png");
    modal.QueueFileName(picture);
    form->ActionSaveImageExecute();
    QImage saved(picture);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(750, 500)); // the displayed size at zoom 0.25
    if (!qEnvironmentVariable("VELTIS_GRAB_FOLDER").isEmpty()) {
        saved.save(qEnvironmentVariable("VELTIS_GRAB_FOLDER") + "/E2E_3_Annotated.png");
    }
    EXPECT_TRUE(modal.Problems().isEmpty()) << modal.Problems().join("; ").toStdString();
    EXPECT_TRUE(ErrorCodes().isEmpty()) << MessageTexts().join("; ").toStdString();
}

TEST_F(EndToEnd, ObjectDrawnAtAnotherZoomLandsOnThePicturePixels)
{
    LoadPhoto();
    for (double zoom : {0.5, 1.0, 2.0}) {
        SetZoom(zoom);
        QTest::mouseClick(form->SpeedButtonLine, Qt::LeftButton);
        const QPointF from(1500, 1000);
        const QPointF to(1600, 1000 + 100 * zoom);
        View()->centerOn(from);
        QApplication::processEvents();
        ClickPoints({from, to});
        QApplication::processEvents();
        ASSERT_GT(draw->GetObjectCount(), 0);
        TKuVectorObject *line = draw->GetObject(draw->GetObjectCount() - 1);
        const double e = 1.0 / zoom; // one screen pixel
        EXPECT_NEAR(line->GetMarkerPoint(0).x(), from.x(), e) << zoom;
        EXPECT_NEAR(line->GetMarkerPoint(0).y(), from.y(), e) << zoom;
        EXPECT_NEAR(line->GetMarkerPoint(1).x(), to.x(), e) << zoom;
        EXPECT_NEAR(line->GetMarkerPoint(1).y(), to.y(), e) << zoom;
        Grab(QString("E2E_4_Zoom%1").arg(int(zoom * 100)));
    }
}

} // namespace

namespace {

// The user types a zoom, turns the wheel, and reads the mouse position in the status bar.
TEST_F(EndToEnd, TypedZoomWheelAndStatusBarPositionFollowThePicture)
{
    LoadPhoto();
    form->EditZoom->setFocus();
    form->EditZoom->selectAll();
    QTest::keyClicks(form->EditZoom, "50");
    QTest::keyClick(form->EditZoom, Qt::Key_Return);
    form->TimerZoomTimer();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(frame->Zoom(), 0.5);

    QTest::mouseClick(form->SpeedButtonRectangle, Qt::LeftButton);
    ClickPoints({{1800, 600}, {2600, 1200}});
    const int rectangle = TopItemOf("Rectangle");
    ASSERT_GE(rectangle, 0) << Dump().toStdString();
    EXPECT_EQ(RowValue(rectangle, "Width"), "800.00");
    EXPECT_EQ(RowValue(rectangle, "Height"), "600.00");

    const QPointF spot(1234, 567);
    QCursor::setPos(Surface()->mapToGlobal(At(spot)));
    form->TimerMousePosTimer();
    EXPECT_NEAR(form->LabelCoordPixelX->text().toDouble(), spot.x(), 2.0);
    EXPECT_NEAR(form->LabelCoordPixelY->text().toDouble(), spot.y(), 2.0);

    // Ctrl + wheel on the drawing zooms in.
    const double before = frame->Zoom();
    const QPoint at = At(spot);
    QWheelEvent wheel(at, Surface()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Surface(), &wheel);
    form->TimerZoomTimer();
    QApplication::processEvents();
    EXPECT_GT(frame->Zoom(), before);
    Grab("E2E_4_Wheel");
}

} // namespace

namespace {

// Editing with the mouse: a handle of the line dragged, the rectangle dragged as a whole.
TEST_F(EndToEnd, DraggedHandleAndDraggedObjectUpdateTheirValues)
{
    MeasurePhoto();
    QTest::mouseClick(form->SpeedButtonArrow, Qt::LeftButton);
    Click({600, 500}); // on the line
    ASSERT_EQ(draw->GetSelectedObjectCount(), 1);
    Drag({1000, 800}, {1000, 200}); // its end handle: now 800 px = 200 mm long
    QApplication::processEvents();
    const int line = TopItemOf("Line");
    ASSERT_GE(line, 0);
    EXPECT_EQ(RowValue(line, "Length"), "200.00 mm") << Dump().toStdString();

    Click({2200, 700}); // on the rectangle
    Drag({2200, 700}, {2300, 800});
    QApplication::processEvents();
    const int rectangle = TopItemOf("Rectangle");
    ASSERT_GE(rectangle, 0);
    EXPECT_EQ(RowValue(rectangle, "Area"), "30000.00 mm²") << Dump().toStdString();
    TKuVectorObject *moved = nullptr;
    for (int i = 0; i < draw->GetObjectCount(); ++i)
        if (draw->GetObject(i)->GetTypeName() == "Rectangle")
            moved = draw->GetObject(i);
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->GetMarkerPoint(0).x(), 1900, 4);
    EXPECT_NEAR(moved->GetMarkerPoint(0).y(), 700, 4);
    Grab("E2E_5_Edited");
}

} // namespace

namespace {

// Everything copied in one window and pasted into a new one over the same photo brings the
// objects and, with the ruler, the calibration.
TEST_F(EndToEnd, ObjectsCopiedIntoANewWindowBringTheirCalibration)
{
    MeasurePhoto();
    MakeActive();
    form->ActionSelectAllExecute();
    form->ActionCopyToClipboardExecute();

    NewWindow();
    modal.QueueFileName(PathOf("field.jpg"));
    form->ActionLoadImageExecute();
    form->EnableTools(true);
    MakeActive();
    form->ActionPasteFromClipboardExecute();
    QApplication::processEvents();
    Grab("E2E_6_PastedInNewWindow");

    EXPECT_EQ(draw->GetObjectCount(), 5);
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_EQ(form->EditObjectCount->text(), "4");
    EXPECT_EQ(form->EditTotalArea->text(), "40000.00 mm²");
    EXPECT_TRUE(ErrorCodes().isEmpty()) << MessageTexts().join("; ").toStdString();
}

} // namespace
