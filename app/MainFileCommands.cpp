// TFormMain: the commands of the File and Edit menus: the background picture from a file, a PDF
// page, the clipboard or a blank picture; the picture saved with its objects; the measurement
// file; the object clipboard, selecting all and the drawing order; data export and the manual.
#include "app/Main.h"

#include "app/ReportedCommand.h"

#include "app/AutoForms.h"
#include "app/CreateImage.h"
#include "app/DialogRunner.h"
#include "app/PropertyEditor.h"
#include "app/SyncTrackBarEdit.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "io/ExportData.h"
#include "io/PdfImport.h"
#include "objects/KuVectorObject.h"
#include "platform/Base64Text.h"
#include "platform/JpegFileNames.h"
#include "platform/ModalInteraction.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {

const QString PdfPictureName = QStringLiteral("veltis_pdf_import.jpg");
const QString ClipboardPictureName = QStringLiteral("veltis_clipbrd_import.jpg");
const QString BlankPictureName = QStringLiteral("veltis_image.jpg");

// The shell's numbers for a document it cannot show.
constexpr int ShellFileNotFound = 2;
constexpr int ShellNoAssociation = 31;

// A file that cannot be read or written: the system's reason in a plain error message.
void ShowFileError(const QString &reason)
{
    Modal().ShowMessage(QGuiApplication::applicationDisplayName(), reason, TModalIcon::Error);
}

QString JpegFilter()
{
    return QStringLiteral("JPG (") + JpegFileNames::NamePatterns() + QLatin1Char(')');
}

TFileDialogRequest PictureOpenRequest()
{
    TFileDialogRequest request;
    // ".tiff" is the same format as ".tif".
    request.Filters = {QStringLiteral("BMP, JPG, PNG, PDF, TIFF (*.bmp ") +
                           JpegFileNames::NamePatterns() +
                           QStringLiteral(" *.png *.pdf *.tif *.tiff)"),
                       JpegFilter(),
                       QStringLiteral("BMP (*.bmp)"),
                       QStringLiteral("PDF (*.pdf)"),
                       QStringLiteral("PNG (*.png)"),
                       QStringLiteral("TIFF (*.tif *.tiff)")};
    request.DefaultSuffix = JpegFileNames::Suffixes().first();
    return request;
}

TFileDialogRequest MeasurementRequest()
{
    TFileDialogRequest request;
    request.Filters = {QStringLiteral("Korvan Veltis (*.zlt)")};
    request.DefaultSuffix = QStringLiteral("zlt");
    return request;
}

// The picture formats the program writes, in the order of the save dialog's filters.
const char *const PictureFormats[] = {"jpg", "bmp", "png"};

TFileDialogRequest PictureSaveRequest()
{
    TFileDialogRequest request;
    request.Filters = {JpegFilter(), QStringLiteral("BMP (*.bmp)"), QStringLiteral("PNG (*.png)")};
    request.DefaultSuffix = JpegFileNames::Suffixes().first();
    return request;
}

// The writer's format for a file name, or empty when the program writes no such picture.
QByteArray PictureFormatOf(const QString &fileName)
{
    if (JpegFileNames::HasJpegSuffix(fileName))
        return "jpg";
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const char *format : PictureFormats)
        if (suffix == QLatin1String(format))
            return format;
    return {};
}

// Restores a flag when the scope ends, however it ends.
class TFlagRestore {
public:
    TFlagRestore(bool &flag, bool during) : m_flag(flag), m_after(flag) { m_flag = during; }
    ~TFlagRestore() { m_flag = m_after; }
    TFlagRestore(const TFlagRestore &) = delete;
    TFlagRestore &operator=(const TFlagRestore &) = delete;

private:
    bool &m_flag;
    bool m_after;
};

// The page the user imports from a PDF document, or nothing when the document cannot be
// opened or the import is cancelled.
std::optional<QImage> ChoosePdfPage(const QString &fileName)
{
    if (FormPdfImport == nullptr)
        return std::nullopt;
    FormPdfImport->LoadPdf(fileName);
    if (FormPdfImport->FileName().isEmpty() || RunDialogModal(*FormPdfImport) != QDialog::Accepted)
        return std::nullopt;
    if (FormPdfImport->PageBitmap().isNull())
        return std::nullopt;
    return FormPdfImport->PageBitmap().copy();
}

} // namespace

// ---- the background picture ---------------------------------------------------------------------

struct TFormMain::TNewPicture {
    QImage Bitmap;
    QByteArray Data; // Base64 text of the bytes a measurement embeds
    QString Name;
};

namespace {

// A picture made by the program is kept as its JPEG encoding; nothing when it cannot be encoded.
std::optional<QByteArray> JpegBase64(const QImage &bitmap)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap.save(&buffer, "jpg"))
        return std::nullopt;
    return Base64Text::EncodeLines(jpeg);
}

} // namespace

TExistingObjects TFormMain::ConfirmDeleteObjects()
{
    if (VectorDraw == nullptr)
        return TExistingObjects::Cancel;
    if (VectorDraw->GetObjectCount() == 0)
        return TExistingObjects::Keep;
    switch (Modal().AskYesNoCancel(_("Confirmation"),
                                   _("Do you want to delete the existing objects?"),
                                   TModalIcon::Question, TModalAnswer::No)) {
    case TModalAnswer::Yes:
        return TExistingObjects::Delete;
    case TModalAnswer::No:
        return TExistingObjects::Keep;
    default:
        return TExistingObjects::Cancel;
    }
}

void TFormMain::ActionLoadImageExecute()
{
    RunReportedCommand([&] {
        LeaveMultiInsertAndShowObjects();
        const std::optional<TFileDialogResult> chosen =
            Modal().AskOpenFileName(PictureOpenRequest());
        if (!chosen)
            return;
        const TExistingObjects existing = ConfirmDeleteObjects();
        if (existing == TExistingObjects::Cancel)
            return;
        if (LoadImage(chosen->FileName, existing))
            EnableTools(true);
    });
}

bool TFormMain::LoadImage(const QString &fileName, TExistingObjects existing)
{
    if (VectorDraw == nullptr)
        return false;
    const std::optional<TNewPicture> picture = ReadPicture(fileName);
    const bool loaded = picture && TakeNewPicture(*picture, existing);
    ApplicationHint(QString());
    return loaded;
}

std::optional<TFormMain::TNewPicture> TFormMain::ReadPicture(const QString &fileName)
{
    const bool isPdf =
        QFileInfo(fileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    return isPdf ? ReadPdfPage(fileName) : ReadPictureFile(fileName);
}

std::optional<TFormMain::TNewPicture> TFormMain::ReadPdfPage(const QString &fileName)
{
    const std::optional<QImage> page = ChoosePdfPage(fileName);
    if (!page)
        return std::nullopt;
    SyncZoom->SetValue(1.0);
    LetPendingEventsRun();
    std::optional<QByteArray> data = JpegBase64(*page);
    if (!data) {
        ReportPictureRefused();
        return std::nullopt;
    }
    return TNewPicture{*page, *data, PdfPictureName};
}

std::optional<TFormMain::TNewPicture> TFormMain::ReadPictureFile(const QString &fileName)
{
    std::optional<QImage> bitmap = TFrameKuVectorBox::ReadImage(fileName);
    LetPendingEventsRun();
    if (!bitmap) {
        ReportPictureRefused();
        return std::nullopt;
    }
    // The picture's own bytes are kept, so a saved measurement embeds the file unchanged.
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return TNewPicture{std::move(*bitmap), Base64Text::EncodeLines(bytes),
                               QFileInfo(fileName).fileName()};
    }
    ShowFileError(file.errorString() + "\n" + fileName);
    return std::nullopt;
}

bool TFormMain::TakeNewPicture(const TNewPicture &picture, TExistingObjects existing)
{
    if (!m_frame->SetBackgroundBitmap(picture.Bitmap)) {
        ReportPictureRefused();
        return false;
    }
    if (existing == TExistingObjects::Delete) {
        TTreeUpdateGuard treeUpdate(this);
        VectorDraw->Clear();
    }
    ShowBackgroundPicture();
    LetPendingEventsRun();
    BackgroundImageData = picture.Data;
    BackgroundImageFileName = picture.Name;
    LoadDefaultRuler();
    return true;
}

void TFormMain::ReportPictureRefused(const QString &reason)
{
    ReportError(QStringLiteral("#700"), _("Internal error"), _("Load image failed."), reason);
}

void TFormMain::ShowBackgroundPicture()
{
    const QImage &picture = m_frame->BackgroundBitmap();
    VectorDraw->BackgroundBitmap = &picture;
    m_frame->SetZoom(SyncZoom->GetValue());
    LabelImageWidth->setText(QString::number(picture.width()));
    LabelImageHeight->setText(QString::number(picture.height()));
}

bool TFormMain::SetBackgroundImageData(const QImage &bitmap, const QString &name)
{
    const std::optional<QByteArray> data = JpegBase64(bitmap);
    if (!data) {
        BackgroundImageData.clear();
        BackgroundImageFileName.clear();
        return false;
    }
    BackgroundImageFileName = name;
    BackgroundImageData = *data;
    return true;
}

void TFormMain::TakeMadePicture(const QImage &bitmap, const QString &name,
                                TExistingObjects existing)
{
    const std::optional<QByteArray> data = JpegBase64(bitmap);
    if (!data) {
        ReportPictureRefused();
        return;
    }
    if (TakeNewPicture(TNewPicture{bitmap, *data, name}, existing))
        EnableTools(true);
}

bool TFormMain::GetClipboardBitmap(QImage &bitmap)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    const QMimeData *content = clipboard->mimeData();
    if (content == nullptr || content->hasText() || !content->hasImage())
        return false;
    QImage picture = qvariant_cast<QImage>(content->imageData());
    if (picture.isNull())
        return false;
    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    bitmap = std::move(picture);
    return true;
}

void TFormMain::ActionLoadImageFromClipboardExecute()
{
    RunReportedCommand([&] {
        const TExistingObjects existing = ConfirmDeleteObjects();
        if (existing == TExistingObjects::Cancel)
            return;
        QImage bitmap;
        if (!GetClipboardBitmap(bitmap))
            return;
        TakeMadePicture(bitmap, ClipboardPictureName, existing);
    });
}

void TFormMain::ActionCreateImageExecute()
{
    RunReportedCommand([&] {
        if (FormCreateImage == nullptr)
            return;
        const TExistingObjects existing = ConfirmDeleteObjects();
        if (existing == TExistingObjects::Cancel)
            return;
        const std::optional<TFormCreateImage::TNewImage> chosen = FormCreateImage->Execute();
        if (!chosen || chosen->Size.isEmpty())
            return;
        QImage bitmap(chosen->Size, QImage::Format_ARGB32);
        if (bitmap.isNull()) {
            ReportPictureRefused();
            return;
        }
        bitmap.fill(QColor::fromRgba(chosen->Color));
        TakeMadePicture(bitmap, BlankPictureName, existing);
    });
}

// ---- the picture with its objects
// -----------------------------------------------------------------

QImage TFormMain::RenderDrawing() const
{
    // The view is exactly as large as the zoomed picture and holds every visible object.
    return m_frame->View()->grab().toImage();
}

bool TFormMain::SaveDrawingImage(const QString &fileName, const QByteArray &format,
                                 QString &errorText) const
{
    // Encoded whole first, so that the file is written by the one writer that tells every
    // system's reason.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(RenderDrawing())) {
        errorText = writer.errorString() + "\n" + fileName;
        return false;
    }
    return TextFileSaving::SaveBytes(fileName, encoded, &errorText);
}

void TFormMain::ActionSaveImageExecute()
{
    RunReportedCommand([&] {
        const std::optional<TFileDialogResult> chosen =
            Modal().AskSaveFileName(PictureSaveRequest());
        if (!chosen)
            return;
        QByteArray format = PictureFormatOf(chosen->FileName);
        if (format.isEmpty())
            format = PictureFormats[std::clamp(chosen->FilterIndex, 0, 2)];
        TWaitCursorGuard busy;
        QString errorText;
        if (!SaveDrawingImage(chosen->FileName, format, errorText))
            ShowFileError(errorText);
    });
}

// ---- the measurement file
// -------------------------------------------------------------------------

void TFormMain::ActionLoadMeasurementExecute()
{
    RunReportedCommand([&] {
        const TExistingObjects existing = ConfirmDeleteObjects();
        if (existing == TExistingObjects::Cancel)
            return;
        const std::optional<TFileDialogResult> chosen =
            Modal().AskOpenFileName(MeasurementRequest());
        if (!chosen)
            return;
        LoadMeasurement(chosen->FileName, existing);
        update();
    });
}

void TFormMain::LoadMeasurement(const QString &fileName, TExistingObjects existing)
{
    if (VectorDraw == nullptr || existing == TExistingObjects::Cancel)
        return;
    // Objects kept from before (the user chose not to delete them) are saved nowhere with the
    // loaded ones: their unsaved changes must still be asked about on close.
    const bool keepsUnsavedObjects =
        Modified && existing == TExistingObjects::Keep && VectorDraw->GetObjectCount() > 0;
    bool loaded = false;
    {
        TWaitCursorGuard busy;
        TTreeUpdateGuard treeUpdate(this);
        TKuVectorDraw::TUpdateGuard documentUpdate(VectorDraw);
        TFlagRestore newItems(SelectNewTreeItems, false);
        // Picture data of an earlier file must not pass for this file's.
        VectorDraw->ImageData.clear();
        VectorDraw->ImageFileName.clear();
        // Objects to be replaced go only once the picture that comes with the file is read.
        std::optional<TNewPicture> embedded;
        const auto readEmbedded = [&] {
            if (VectorDraw->ImageFileName.isEmpty())
                return true;
            embedded = ReadEmbeddedPicture();
            return embedded.has_value();
        };
        loaded = VectorDraw->LoadFromFile(fileName,
                                          existing == TExistingObjects::Delete
                                              ? TKuVectorDraw::TLoadMode::ReplaceObjects
                                              : TKuVectorDraw::TLoadMode::KeepObjects,
                                          readEmbedded);
        if (!loaded) {
            update();
        } else {
            if (!VectorDraw->ImageFileName.isEmpty())
                TakeEmbeddedPicture(embedded);
            MenuItemShowRuler->setChecked(VectorDraw->GetRulerVisible());
        }
    }
    TreeViewMain->expandAll();
    if (loaded)
        Modified = keepsUnsavedObjects;
}

std::optional<TFormMain::TNewPicture> TFormMain::ReadEmbeddedPicture()
{
    const QString storedName = VectorDraw->ImageFileName;
    const std::optional<QByteArray> bytes = Base64Text::Decode(VectorDraw->ImageData);
    const QString suffix =
        QFileInfo(storedName).suffix().remove(QRegularExpression("[^A-Za-z0-9]"));
    const QString pictureFile =
        bytes ? GetUniqueTempFileName(QStringLiteral("img"), suffix) : QString();
    QString reason;
    const bool written =
        !pictureFile.isEmpty() && TextFileSaving::SaveBytes(pictureFile, *bytes, &reason);
    std::optional<TNewPicture> picture;
    if (written)
        picture = ReadPicture(pictureFile);
    else
        ReportPictureRefused(reason);
    if (!pictureFile.isEmpty())
        QFile::remove(pictureFile);
    // The stored name survives; the data encodes the same bytes.
    if (picture)
        picture->Name = storedName;
    return picture;
}

void TFormMain::TakeEmbeddedPicture(std::optional<TNewPicture> &picture)
{
    if (!picture)
        picture = ReadEmbeddedPicture();
    if (picture && TakeNewPicture(*picture, TExistingObjects::Keep))
        EnableTools(true);
    ApplicationHint(QString());
}

bool TFormMain::SaveMeasurement(bool withImage)
{
    if (VectorDraw == nullptr)
        return false;
    const std::optional<TFileDialogResult> chosen = Modal().AskSaveFileName(MeasurementRequest());
    if (!chosen)
        return false;
    bool saved = false;
    {
        TWaitCursorGuard busy;
        saved = VectorDraw->SaveToFile(chosen->FileName, withImage, BackgroundImageFileName,
                                       BackgroundImageData);
    }
    if (!saved) {
        ReportError(QStringLiteral("#1483"), _("Error"), _("Save measurement failed. File name:"),
                    chosen->FileName);
        return false;
    }
    Modified = false;
    return true;
}

void TFormMain::ActionSaveMeasurementExecute()
{
    RunReportedCommand([&] { SaveMeasurement(false); });
}

void TFormMain::ActionSaveMeasurementAndImageExecute()
{
    RunReportedCommand([&] { SaveMeasurement(true); });
}

// ---- clipboard, selection and drawing order ---------------------------------------------------

void TFormMain::ActionCopyToClipboardExecute()
{
    RunReportedCommand([&] {
        if (VectorDraw == nullptr || !isActiveWindow())
            return;
        TWaitCursorGuard busy;
        VectorDraw->CopyToClipBoard();
    });
}

void TFormMain::ActionCutObjectsExecute()
{
    RunReportedCommand([&] {
        if (VectorDraw == nullptr)
            return;
        TWaitCursorGuard busy;
        // The objects go only once their copy is on the clipboard.
        if (VectorDraw->CopyToClipBoard()) {
            TTreeUpdateGuard treeUpdate(this);
            VectorDraw->DeleteSelected();
        }
    });
}

void TFormMain::ActionPasteFromClipboardExecute()
{
    RunReportedCommand([&] {
        if (VectorDraw == nullptr || !isActiveWindow())
            return;
        bool pasted = false;
        {
            TWaitCursorGuard busy;
            TTreeUpdateGuard treeUpdate(this);
            TKuVectorDraw::TUpdateGuard documentUpdate(VectorDraw);
            TFlagRestore newItems(SelectNewTreeItems, false);
            QTreeWidget *propertyTree =
                FormPropertyEditor != nullptr ? FormPropertyEditor->TreeViewPV : nullptr;
            if (propertyTree != nullptr)
                propertyTree->setUpdatesEnabled(false);
            pasted = VectorDraw->PasteFromClipBoard();
            if (propertyTree != nullptr)
                propertyTree->setUpdatesEnabled(true);
        }
        const bool hasPicture =
            VectorDraw->BackgroundBitmap != nullptr && VectorDraw->BackgroundBitmap->width() > 0;
        if (!pasted && !hasPicture)
            ActionLoadImageFromClipboardExecute();
    });
}

void TFormMain::SelectAllObjects()
{
    if (VectorDraw == nullptr)
        return;
    TTreeUpdateGuard treeUpdate(this);
    TKuVectorDraw::TUpdateGuard documentUpdate(VectorDraw);
    for (int i = 0; i < VectorDraw->GetObjectCount(); ++i) {
        TKuVectorObject *object = VectorDraw->GetObject(i);
        if (i == 0 && object->GetPaintBox() != nullptr)
            object->GetPaintBox()->setFocus();
        if (object->GetTypeName() == QLatin1String("Scale") && !VectorDraw->GetRulerVisible())
            continue;
        object->SetSelected(true);
    }
}

void TFormMain::ActionSelectAllExecute()
{
    TWaitCursorGuard busy;
    SelectAllObjects();
}

void TFormMain::ActionBringToFrontExecute()
{
    if (VectorDraw != nullptr)
        VectorDraw->BringToFront();
}

void TFormMain::ActionSendToBackExecute()
{
    if (VectorDraw != nullptr)
        VectorDraw->SendToBack();
}

// ---- data export and the manual ---------------------------------------------------------------

void TFormMain::MenuItemExportDataClick()
{
    if (VectorDraw == nullptr || FormExportData == nullptr)
        return;
    if (!FormExportData->GetColumnsInitialized())
        FormExportData->InitColumns();
    FormExportData->FillGrid(VectorDraw, m_frame->PixelsPerUnit(), m_frame->UnitText());
    RunDialogModal(*FormExportData);
}

QString TFormMain::ManualFileName()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString beside = folder + QStringLiteral("/manual.pdf");
    const QString shared = QDir::cleanPath(folder + QStringLiteral("/../share/veltis/manual.pdf"));
    return QFileInfo::exists(beside) || !QFileInfo::exists(shared) ? beside : shared;
}

void TFormMain::MenuItemManualClick()
{
    const QString path = ManualFileName();
    int failure = 0;
    if (!QFileInfo(path).isFile())
        failure = ShellFileNotFound;
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        failure = ShellNoAssociation;
    if (failure != 0)
        ReportError(QStringLiteral("#1931"), _("Error"),
                    _("Cannot show manual.") + " (" + QString::number(failure) + ")", path);
}
