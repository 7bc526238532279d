#include "CommandsFixture.h"
#include "DialogRunnerScript.h"

#include "app/CreateImage.h"
#include "app/DialogRunner.h"
#include "common/CrossingStar.h"
#include "common/FileSizeLimit.h"
#include "common/UnwritablePath.h"
#include "io/ExportData.h"
#include "io/PdfFixture.h"
#include "io/PdfImport.h"
#include "geometry/MathPolygon.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDirIterator>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QSpinBox>
#include <QTableWidget>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

class FileCommands : public CommandsFixture {
protected:
    TKuVectorObjectLine *AddLine(double y = 20)
    {
        return Insert(new TKuVectorObjectLine(draw, {10, y}, {50, y}, false));
    }

    TKuVectorObjectRectangle *AddRectangle()
    {
        return Insert(
            new TKuVectorObjectRectangle(draw, {5, 5}, {30, 5}, {30, 25}, {5, 25}, {17, 0}, false));
    }

    TKuVectorObjectScale *AddRuler()
    {
        return Insert(new TKuVectorObjectScale(draw, {10, 40}, {60, 40}, false));
    }

    // A file with the content "old", for a save to keep when it fails.
    static void WriteOldFile(const QString &path)
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    // Picture files the program left in its temporary folder.
    static QStringList TemporaryPictureFiles()
    {
        const QString probe = GetUniqueTempFileName(QStringLiteral("probe"), QStringLiteral("x"));
        QFile::remove(probe);
        QStringList found;
        QDirIterator files(QFileInfo(probe).absolutePath(), {QStringLiteral("img_*")}, QDir::Files);
        while (files.hasNext())
            found << files.next();
        return found;
    }
};

} // namespace

// ---- the question before objects are replaced ---------------------------------------------------

TEST_F(FileCommands, ConfirmDeleteObjectsOnlyTakesTheAnswer)
{
    struct TCase {
        TModalAnswer Answer;
        TExistingObjects Result;
    };
    AddLine();
    AddRectangle();
    for (const TCase &c : {TCase{TModalAnswer::Cancel, TExistingObjects::Cancel},
                           TCase{TModalAnswer::No, TExistingObjects::Keep},
                           TCase{TModalAnswer::Yes, TExistingObjects::Delete}}) {
        modal.QueueAnswer(c.Answer);
        EXPECT_EQ(form->ConfirmDeleteObjects(), c.Result);
        EXPECT_EQ(draw->GetObjectCount(), 2);
        EXPECT_EQ(Tree().topLevelItemCount(), 2);
    }
    EXPECT_TRUE(modal.Problems().isEmpty()) << modal.Problems().join("; ").toStdString();
}

TEST_F(FileCommands, ConfirmDeleteObjectsWithoutObjectsAsksNothing)
{
    EXPECT_EQ(form->ConfirmDeleteObjects(), TExistingObjects::Keep);
    EXPECT_TRUE(modal.Calls().empty());
}

// ---- loading a picture --------------------------------------------------------------------------

TEST_F(FileCommands, LoadImageKeepsTheFileBytesAndItsName)
{
    const QString path = WritePicture("photo.jpg", 80, 60);
    modal.QueueFileName(path);
    form->ActionLoadImageExecute();

    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(80, 60));
    EXPECT_EQ(draw->BackgroundBitmap, &frame->BackgroundBitmap());
    EXPECT_EQ(Decoded(form->BackgroundImageData), FileBytes(path));
    EXPECT_EQ(form->BackgroundImageFileName, "photo.jpg");
    EXPECT_EQ(form->LabelImageWidth->text(), "80");
    EXPECT_EQ(form->LabelImageHeight->text(), "60");
    EXPECT_TRUE(form->SpeedButtonLine->isEnabled());
    EXPECT_TRUE(ErrorCodes().isEmpty());
}

TEST_F(FileCommands, LoadImageWithObjectsFollowsTheAnswer)
{
    const QString first = WritePicture("first.png", 40, 30);
    const QString second = WritePicture("second.png", 70, 50);
    ASSERT_TRUE(form->LoadImage(first));
    AddLine();

    modal.QueueFileName(second);
    modal.QueueAnswer(TModalAnswer::Cancel);
    form->ActionLoadImageExecute();
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(40, 30));
    EXPECT_EQ(form->BackgroundImageFileName, "first.png");
    EXPECT_EQ(draw->GetObjectCount(), 1);

    modal.QueueFileName(second);
    modal.QueueAnswer(TModalAnswer::No);
    form->ActionLoadImageExecute();
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(70, 50));
    EXPECT_EQ(draw->GetObjectCount(), 1);

    modal.QueueFileName(first);
    modal.QueueAnswer(TModalAnswer::Yes);
    form->ActionLoadImageExecute();
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(40, 30));
    EXPECT_EQ(draw->GetObjectCount(), 0);
    EXPECT_TRUE(modal.AllAnswersUsed());
}

TEST_F(FileCommands, CloseAskedForWhilePictureLoadsWaitsForTheLoad)
{
    form->show();
    form->TimerStart->stop();
    const QString picture = WritePicture("late.png", 40, 30);
    QCoreApplication::postEvent(form.get(), new QCloseEvent);

    ASSERT_TRUE(form->LoadImage(picture));
    ASSERT_NE(form->VectorDraw, nullptr);
    EXPECT_EQ(draw->BackgroundBitmap, &frame->BackgroundBitmap());
    EXPECT_EQ(form->BackgroundImageFileName, "late.png");

    QCoreApplication::processEvents();
    EXPECT_EQ(form->VectorDraw, nullptr);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FileCommands, CancelledFileDialogAsksNothingElse)
{
    AddLine();
    modal.QueueCancel();
    form->ActionLoadImageExecute();
    EXPECT_EQ(modal.CallsOf(TCallKind::YesNoCancel).size(), 0u);
    EXPECT_EQ(draw->GetObjectCount(), 1);
}

TEST_F(FileCommands, DamagedPictureReportsAndKeepsThePictureWithItsData)
{
    const QString good = WritePicture("good.png", 30, 20);
    ASSERT_TRUE(form->LoadImage(good));
    const QString damaged = PathOf("damaged.jpg");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8 this is no picture");
    file.close();

    EXPECT_FALSE(form->LoadImage(damaged));
    EXPECT_EQ(ErrorCodes(), QStringList{"#700"});
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(30, 20));
    EXPECT_EQ(Decoded(form->BackgroundImageData), FileBytes(good));
    EXPECT_EQ(form->BackgroundImageFileName, "good.png");
}

TEST_F(FileCommands, ImportedPdfPageBecomesTheBackgroundAtFullZoom)
{
    const QString pdf = PathOf("plan.pdf");
    WritePdf(pdf, {{QSizeF(144, 72), QRectF(0, 0, 72, 72)}});
    form->SyncZoom->SetValue(2.5);
    DialogAnswers.push_back([](QDialog *dialog) {
        EXPECT_EQ(dialog, FormPdfImport);
        return int(QDialog::Accepted);
    });

    ASSERT_TRUE(form->LoadImage(pdf));
    ASSERT_NE(FormPdfImport, nullptr);
    EXPECT_DOUBLE_EQ(form->SyncZoom->GetValue(), 1.0);
    EXPECT_EQ(frame->BackgroundBitmap().size(), FormPdfImport->PageBitmap().size());
    EXPECT_FALSE(frame->BackgroundBitmap().isNull());
    EXPECT_EQ(form->BackgroundImageFileName, "veltis_pdf_import.jpg");
    EXPECT_TRUE(Decoded(form->BackgroundImageData).startsWith("\xFF\xD8"));
    EXPECT_EQ(form->LabelImageWidth->text(), QString::number(FormPdfImport->PageBitmap().width()));
}

TEST_F(FileCommands, CancelledPdfImportKeepsThePictureWithItsData)
{
    const QString good = WritePicture("good.png", 30, 20);
    ASSERT_TRUE(form->LoadImage(good));
    const QString pdf = PathOf("plan.pdf");
    WritePdf(pdf, {{QSizeF(144, 72), QRectF()}});
    DialogAnswers.push_back([](QDialog *) { return int(QDialog::Rejected); });

    EXPECT_FALSE(form->LoadImage(pdf));
    EXPECT_EQ(DialogRuns.size(), 1u);
    EXPECT_EQ(Decoded(form->BackgroundImageData), FileBytes(good));
    EXPECT_EQ(form->BackgroundImageFileName, "good.png");
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(30, 20));
}

TEST_F(FileCommands, UnreadablePdfShowsNoImportDialog)
{
    const QString pdf = PathOf("broken.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 broken");
    file.close();
    EXPECT_FALSE(form->LoadImage(pdf));
    EXPECT_TRUE(DialogRuns.empty());
}

// ---- made pictures ------------------------------------------------------------------------------

TEST_F(FileCommands, PastedPictureBecomesTheBackgroundAsOpaqueJpeg)
{
    MakeActive();
    QImage picture(50, 40, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 30, 30, 40));
    QGuiApplication::clipboard()->setImage(picture);
    AddLine();
    modal.QueueAnswer(TModalAnswer::Yes);

    form->ActionPasteFromClipboardExecute();

    EXPECT_EQ(draw->GetObjectCount(), 0);
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(50, 40));
    EXPECT_EQ(qAlpha(frame->BackgroundBitmap().pixel(10, 10)), 255);
    EXPECT_EQ(form->BackgroundImageFileName, "veltis_clipbrd_import.jpg");
    EXPECT_TRUE(Decoded(form->BackgroundImageData).startsWith("\xFF\xD8"));
    EXPECT_EQ(form->LabelImageWidth->text(), "50");
    EXPECT_TRUE(form->SpeedButtonLine->isEnabled());
}

TEST_F(FileCommands, PasteWithAPictureLoadedLeavesTheBackground)
{
    MakeActive();
    ASSERT_TRUE(form->LoadImage(WritePicture("photo.png", 30, 20)));
    QImage picture(50, 40, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    form->ActionPasteFromClipboardExecute();
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(30, 20));
    EXPECT_EQ(form->BackgroundImageFileName, "photo.png");
}

TEST_F(FileCommands, LoadImageFromClipboardWithTextChangesNothing)
{
    QGuiApplication::clipboard()->setText("not a picture");
    form->ActionLoadImageFromClipboardExecute();
    EXPECT_TRUE(frame->BackgroundBitmap().isNull());
    EXPECT_TRUE(form->BackgroundImageData.isEmpty());
}

TEST_F(FileCommands, CreateImageMakesABlankPictureOfTheChosenSizeAndColour)
{
    TDialogScript script([](QDialog &dialog) {
        auto &create = dynamic_cast<TFormCreateImage &>(dialog);
        create.NumberBoxWidth->setValue(120);
        create.NumberBoxHeight->setValue(90);
        create.accept();
    });
    form->ActionCreateImageExecute();
    ASSERT_EQ(frame->BackgroundBitmap().size(), QSize(120, 90));
    EXPECT_EQ(frame->BackgroundBitmap().pixel(60, 45), 0xFFFFFFFFu);
    EXPECT_EQ(form->BackgroundImageFileName, "veltis_image.jpg");
    const QImage embedded = QImage::fromData(Decoded(form->BackgroundImageData), "jpg");
    EXPECT_EQ(embedded.size(), QSize(120, 90));
    EXPECT_TRUE(form->SpeedButtonRectangle->isEnabled());
}

TEST_F(FileCommands, CancelledCreateImageChangesNothing)
{
    TDialogScript script([](QDialog &dialog) { dialog.reject(); });
    form->ActionCreateImageExecute();
    EXPECT_TRUE(frame->BackgroundBitmap().isNull());
    EXPECT_FALSE(form->SpeedButtonLine->isEnabled());
}

// ---- the picture with its objects
// ------------------------------------------------------------------

TEST_F(FileCommands, SavedImageFollowsTheZoomAndTheChosenFormat)
{
    ASSERT_TRUE(form->LoadImage(WritePicture("photo.png", 60, 40)));
    AddRectangle();
    frame->SetZoom(2.0);
    struct TCase {
        QString Name;
        int FilterIndex;
        QByteArray Format;
    };
    for (const TCase &c : {TCase{"shot.png", 0, "png"}, TCase{"shot.bmp", 0, "bmp"},
                           TCase{"shot.jpg", 2, "jpeg"}, TCase{"shot", 2, "png"}}) {
        modal.QueueFileName(PathOf(c.Name), c.FilterIndex);
        form->ActionSaveImageExecute();
        QImageReader reader(PathOf(c.Name));
        EXPECT_EQ(reader.format(), c.Format) << c.Name.toStdString();
        EXPECT_EQ(reader.size(), QSize(120, 80)) << c.Name.toStdString();
    }
    EXPECT_TRUE(ErrorCodes().isEmpty());
}

TEST_F(FileCommands, SavedImageShowsTheObjectsOverThePicture)
{
    QImage white(40, 40, QImage::Format_ARGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(frame->SetBackgroundBitmap(white));
    const QImage plain = form->RenderDrawing();
    AddRectangle();
    EXPECT_NE(form->RenderDrawing(), plain);
}

TEST_F(FileCommands, FailedImageSaveKeepsTheOldFile)
{
    ASSERT_TRUE(form->LoadImage(WritePicture("photo.png", 20, 20)));
    const QString locked = PathOf("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString target = locked + "/shot.png";
    WriteOldFile(target);
    UnwritableFolder guard(locked);
    if (!guard.Locked())
        GTEST_SKIP() << "no way to lock a folder here";
    modal.QueueFileName(target);
    form->ActionSaveImageExecute();
    EXPECT_EQ(modal.CallsOf(TCallKind::Message).size(), 1u);
    EXPECT_EQ(FileBytes(target), "old");
}

// Saving a picture or a measurement over a file the system will not let anyone write: the
// message tells the system's reason.
TEST_F(FileCommands, SaveOverAFileThatCannotBeWrittenTellsTheSystemsReason)
{
    ASSERT_TRUE(form->LoadImage(WritePicture("photo.png", 20, 20)));
    AddLine();
    const std::pair<const char *, std::function<void(const QString &)>> saves[] = {
        {"shot.png",
         [&](const QString &target) {
             modal.QueueFileName(target);
             form->ActionSaveImageExecute();
         }},
        {"m.zlt", [&](const QString &target) {
             modal.QueueFileName(target);
             form->SaveMeasurement(false);
         }}};
    for (const auto &[name, save] : saves) {
        const QString target = PathOf(name);
        WriteOldFile(target);
        UnwritableFile guard(target);
        if (!guard.Locked())
            GTEST_SKIP() << "no way to lock a file here";
        const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY);
        ASSERT_LT(fd, 0);
        const QString systemsReason = QString::fromLocal8Bit(std::strerror(errno));
        const qsizetype before = MessageTexts().size();

        save(target);
        const QString told = MessageTexts().mid(before).join('\n');
        EXPECT_TRUE(told.contains(target + ": " + systemsReason)) << told.toStdString();
        EXPECT_EQ(FileBytes(target), "old");
    }
}

// ---- the measurement file
// -------------------------------------------------------------------------

TEST_F(FileCommands, MeasurementWithPictureRoundTripsThroughTheWindow)
{
    const QString picture = WritePicture("field.jpg", 90, 70);
    ASSERT_TRUE(form->LoadImage(picture));
    AddLine();
    AddRectangle();
    form->Modified = true;
    const QString measurement = PathOf("field.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(true));
    EXPECT_FALSE(form->Modified);

    // A fresh start: another picture, no objects.
    ASSERT_TRUE(form->LoadImage(WritePicture("other.png", 20, 20), TExistingObjects::Delete));
    ASSERT_EQ(draw->GetObjectCount(), 0);
    const QStringList temporaryBefore = TemporaryPictureFiles();

    modal.QueueFileName(measurement);
    form->ActionLoadMeasurementExecute();

    EXPECT_EQ(draw->GetObjectCount(), 2);
    EXPECT_EQ(Tree().topLevelItemCount(), 2);
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(90, 70));
    EXPECT_EQ(form->BackgroundImageFileName, "field.jpg");
    EXPECT_EQ(Decoded(form->BackgroundImageData), FileBytes(picture));
    EXPECT_FALSE(form->Modified);
    EXPECT_TRUE(form->SelectNewTreeItems);
    EXPECT_EQ(TemporaryPictureFiles(), temporaryBefore);
    EXPECT_TRUE(ErrorCodes().isEmpty()) << MessageTexts().join("\n").toStdString();
}

// Beyond the bound of the outline's tracing: the polygon is read with the rest, lists an area of
// 0 and adds nothing to the total; one message names it, again when it is pasted.
TEST_F(FileCommands, PolygonCrossingItselfTooOftenLoadsAndPastesWithAMessage)
{
    struct TCLocale {
        TCLocale() { QLocale::setDefault(QLocale::c()); }
        ~TCLocale() { QLocale::setDefault(QLocale::system()); }
    } numbersWithAPoint;
    TKuVectorObjectPolygon *star = draw->AddEmptyPolygon();
    for (const auto &[x, y] : CrossingStar(CrossingStarCornersBeyond(OutlineCrossingLimit)))
        star->AddPoint({x, y}, false);
    star->Update(nullptr);
    Insert(star);
    AddRectangle();
    const QString measurement = PathOf("star.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(false));
    draw->Clear();

    form->LoadMeasurement(measurement);
    ASSERT_EQ(Tree().topLevelItemCount(), 2);
    EXPECT_EQ(ErrorCodes(), QStringList{"#1105"});
    EXPECT_EQ(RowValue(0, "Area"), "0.00");
    EXPECT_EQ(form->EditTotalArea->text(), "500.00 px");

    MakeActive();
    draw->GetObject(0)->SetSelected(true);
    form->ActionCopyToClipboardExecute();
    form->ActionPasteFromClipboardExecute();
    EXPECT_EQ(Tree().topLevelItemCount(), 3);
    EXPECT_EQ(ErrorCodes(), (QStringList{"#1105", "#1105"}));
}

TEST_F(FileCommands, MeasurementOfAPastedPictureEmbedsItsJpeg)
{
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    QGuiApplication::clipboard()->setImage(picture);
    form->ActionLoadImageFromClipboardExecute();
    const QString measurement = PathOf("pasted.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(true));

    form->BackgroundImageData.clear();
    form->LoadMeasurement(measurement);
    EXPECT_EQ(form->BackgroundImageFileName, "veltis_clipbrd_import.jpg");
    EXPECT_EQ(QImage::fromData(Decoded(form->BackgroundImageData), "jpg").size(), QSize(30, 20));
}

TEST_F(FileCommands, PictureOfAMeasurementThatCannotBeUnpackedTellsTheSystemsReason)
{
    ASSERT_TRUE(form->LoadImage(WritePicture("photo.png", 120, 90)));
    const QString measurement = PathOf("with-picture.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(true));
    const qsizetype before = MessageTexts().size();
    {
        const FileSizeLimit diskFull(16);
        form->LoadMeasurement(measurement);
    }
    const QString told = MessageTexts().mid(before).join('\n');
    EXPECT_TRUE(told.contains("#700")) << told.toStdString();
    EXPECT_TRUE(told.contains(FileSizeLimit::Reason())) << told.toStdString();
}

TEST_F(FileCommands, MeasurementWithoutPictureKeepsTheCurrentPicture)
{
    ASSERT_TRUE(form->LoadImage(WritePicture("kept.png", 25, 15)));
    AddLine();
    const QString measurement = PathOf("plain.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(false));
    const QString data = form->BackgroundImageData;

    form->LoadMeasurement(measurement);
    EXPECT_EQ(draw->GetObjectCount(), 2);
    EXPECT_EQ(form->BackgroundImageFileName, "kept.png");
    EXPECT_EQ(form->BackgroundImageData, data);
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(25, 15));
}

TEST_F(FileCommands, LoadingAMeasurementTakesItsRulerVisibility)
{
    AddRuler();
    draw->SetRulerVisible(false);
    const QString measurement = PathOf("hidden.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(false));
    draw->Clear();
    draw->SetRulerVisible(true);
    form->MenuItemShowRuler->setChecked(true);

    form->LoadMeasurement(measurement);
    EXPECT_FALSE(draw->GetRulerVisible());
    EXPECT_FALSE(form->MenuItemShowRuler->isChecked());
}

TEST_F(FileCommands, MeasurementLoadedBesideUnsavedObjectsKeepsThemAskedAboutOnClose)
{
    AddLine();
    const QString measurement = PathOf("other.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(false));
    AddRectangle();
    ASSERT_TRUE(form->Modified);

    modal.QueueAnswer(TModalAnswer::No); // keep the objects
    modal.QueueFileName(measurement);
    form->ActionLoadMeasurementExecute();
    EXPECT_EQ(draw->GetObjectCount(), 3);
    EXPECT_TRUE(form->Modified);

    modal.QueueAnswer(TModalAnswer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(modal.CallsOf(TCallKind::YesNoCancel).size(), 2u);
}

TEST_F(FileCommands, MeasurementLoadedBesideSavedObjectsIsUnmodified)
{
    AddLine();
    const QString measurement = PathOf("saved.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(false));

    modal.QueueAnswer(TModalAnswer::No);
    modal.QueueFileName(measurement);
    form->ActionLoadMeasurementExecute();
    EXPECT_EQ(draw->GetObjectCount(), 2);
    EXPECT_FALSE(form->Modified);
}

TEST_F(FileCommands, LoadMeasurementAsksBeforeTheFileDialog)
{
    AddLine();
    modal.QueueAnswer(TModalAnswer::Cancel);
    form->ActionLoadMeasurementExecute();
    EXPECT_EQ(modal.CallsOf(TCallKind::OpenFileName).size(), 0u);
    EXPECT_EQ(draw->GetObjectCount(), 1);
}

TEST_F(FileCommands, FailedMeasurementSaveReportsAndStaysModified)
{
    AddLine();
    form->Modified = true;
    const QString locked = PathOf("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    UnwritableFolder guard(locked);
    if (!guard.Locked())
        GTEST_SKIP() << "no way to lock a folder here";
    modal.QueueFileName(locked + "/m.zlt");
    EXPECT_FALSE(form->SaveMeasurement(false));
    EXPECT_TRUE(form->Modified);
    EXPECT_TRUE(ErrorCodes().contains("#1483"));
    EXPECT_TRUE(MessageTexts().last().contains(locked + "/m.zlt"));
}

TEST_F(FileCommands, CancelledMeasurementSaveReturnsFalse)
{
    form->Modified = true;
    modal.QueueCancel();
    EXPECT_FALSE(form->SaveMeasurement(true));
    EXPECT_TRUE(form->Modified);
}

// ---- clipboard, selection, order
// --------------------------------------------------------------------

TEST_F(FileCommands, CopyAndPasteWorkOnlyInTheActiveWindow)
{
    AddLine()->SetSelected(true);
    QGuiApplication::clipboard()->setText("untouched");
    form->ActionCopyToClipboardExecute();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");

    MakeActive();
    form->ActionCopyToClipboardExecute();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("VectorObjects"));
    form->ActionPasteFromClipboardExecute();
    EXPECT_EQ(draw->GetObjectCount(), 2);
    EXPECT_EQ(Tree().topLevelItemCount(), 2);
    EXPECT_TRUE(form->SelectNewTreeItems);
}

TEST_F(FileCommands, CutCopiesAndDeletesTheSelectionEvenWhenInactive)
{
    AddLine()->SetSelected(true);
    AddRectangle();
    QGuiApplication::clipboard()->setText("before");
    form->ActionCutObjectsExecute();
    EXPECT_EQ(draw->GetObjectCount(), 1);
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\"Line\""));
}

// A line that cannot describe itself, as when memory runs out while the text is built.
class TUndescribableLine : public TKuVectorObjectLine {
public:
    using TKuVectorObjectLine::TKuVectorObjectLine;
    bool ObjectDetailsToJSON(TJSONObject *) override { throw std::bad_alloc(); }
};

TEST_F(FileCommands, CutThatCannotCopyKeepsTheSelection)
{
    Insert(new TUndescribableLine(draw, {10, 10}, {60, 10}, false))->SetSelected(true);
    QGuiApplication::clipboard()->setText("before");
    form->ActionCutObjectsExecute();
    EXPECT_EQ(ErrorCodes(), QStringList{"#1210"});
    EXPECT_EQ(draw->GetObjectCount(), 1);
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(FileCommands, SelectAllLeavesAHiddenRulerUnselected)
{
    auto *line = AddLine();
    auto *rectangle = AddRectangle();
    auto *ruler = AddRuler();
    draw->SetRulerVisible(false);
    form->ActionSelectAllExecute();
    EXPECT_TRUE(line->GetSelected());
    EXPECT_TRUE(rectangle->GetSelected());
    EXPECT_FALSE(ruler->GetSelected());

    draw->DeselectAll();
    draw->SetRulerVisible(true);
    form->ActionSelectAllExecute();
    EXPECT_TRUE(ruler->GetSelected());
}

TEST_F(FileCommands, BringToFrontAndSendToBackReorderTheSelection)
{
    auto *line = AddLine();
    auto *rectangle = AddRectangle();
    line->SetSelected(true);
    form->ActionSendToBackExecute();
    const qreal back = line->GetPaintBox()->zValue();
    EXPECT_LT(back, rectangle->GetPaintBox()->zValue());
    form->ActionBringToFrontExecute();
    EXPECT_GT(line->GetPaintBox()->zValue(), rectangle->GetPaintBox()->zValue());
}

// ---- export and manual
// ------------------------------------------------------------------------------

TEST_F(FileCommands, ExportDataShowsTheDialogFilledFromTheDocument)
{
    AddLine();
    AddRectangle();
    form->MenuItemExportDataClick();
    ASSERT_EQ(DialogRuns.size(), 1u);
    auto *dialog = qobject_cast<TFormExportData *>(DialogRuns.front());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->GetColumnsInitialized());
    EXPECT_EQ(dialog->StringGridData->rowCount(), 2);
}

TEST_F(FileCommands, MissingManualReportsWithTheShellNumber)
{
    if (QFileInfo::exists(TFormMain::ManualFileName()))
        GTEST_SKIP() << "a manual is installed beside the test program";
    form->MenuItemManualClick();
    ASSERT_EQ(ErrorCodes(), QStringList{"#1931"});
    EXPECT_TRUE(MessageTexts().first().contains("Cannot show manual. (2)"));
    EXPECT_TRUE(MessageTexts().first().contains(TFormMain::ManualFileName()));
}
