// TFormMain: the commands that open the program's dialogs, and the property window's upkeep.
#include "app/Main.h"

#include "app/AutoForms.h"
#include "app/AutoUpdate.h"
#include "app/CorrectDistortion.h"
#include "app/Credits.h"
#include "app/DialogRunner.h"
#include "app/Info.h"
#include "app/PropertyEditor.h"
#include "app/TextInput.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "document/Scale.h"
#include "foundation/Brevix.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "io/DxfInput.h"
#include "io/PrintPreview.h"
#include "io/PrintTemplate.h"
#include "objects/KuVectorObject.h"
#include "objects/KuVectorObjectScale.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <cmath>

bool TFormMain::AskObjectText(QString &text)
{
    if (FormTextInput == nullptr)
        return false;
    const std::optional<QString> entered = FormTextInput->Execute(text);
    if (!entered)
        return false;
    text = *entered;
    return true;
}

// The import runs inside the dialog; Ok hands over the drawing of its last successful import.
bool TFormMain::AskDxfPathData(QString &pathData)
{
    if (FormDxfInput == nullptr)
        return false;
    FormDxfInput->SetRulerScale(m_frame->UnitText(), m_frame->PixelsPerUnit());
    if (RunDialogModal(*FormDxfInput) != QDialog::Accepted)
        return false;
    pathData = FormDxfInput->PathData();
    return true;
}

// ---- update check, information and credits ------------------------------------------------------

bool TFormMain::CheckForUpdate()
{
    return FormAutoUpdate != nullptr && FormAutoUpdate->CheckForUpdate();
}

void TFormMain::ShowAutoUpdate()
{
    if (FormAutoUpdate != nullptr)
        FormAutoUpdate->Execute();
}

void TFormMain::MenuItemCheckForUpdatesClick()
{
    ShowAutoUpdate();
}

void TFormMain::MenuItemInfoClick()
{
    if (FormInfo != nullptr)
        FormInfo->Execute();
}

void TFormMain::MenuItemCreditsClick()
{
    if (FormCredits != nullptr)
        FormCredits->Execute();
}

// ---- property window ----------------------------------------------------------------------------

bool TFormMain::HasRealUnit() const
{
    return m_frame->UnitText() != QLatin1String("px");
}

void TFormMain::CheckBoxUsePixelUnitChange()
{
    if (FormPropertyEditor == nullptr)
        return;
    m_frame->SetValuesInPixels(FormPropertyEditor->CheckBoxUsePixelUnit->isChecked());
    FormPropertyEditor->RefreshCurrent();
}

void TFormMain::AttachPixelUnitHandler(bool attach)
{
    QObject::disconnect(m_pixelUnitConnection);
    if (attach)
        m_pixelUnitConnection =
            connect(FormPropertyEditor->CheckBoxUsePixelUnit, &QCheckBox::toggled, this,
                    [this] { CheckBoxUsePixelUnitChange(); });
}

void TFormMain::SetUpPixelUnitCheckBox()
{
    AttachPixelUnitHandler(false);
    FormPropertyEditor->SetUpPixelUnitCheckBox(HasRealUnit(), m_frame->ValuesInPixels());
}

void TFormMain::ShowPropertyEditorLaidOut()
{
    FormPropertyEditor->show();
    LetPendingEventsRun();
    // One unit higher and back: the new rows get laid out.
    FormPropertyEditor->resize(FormPropertyEditor->width(), FormPropertyEditor->height() + 1);
    FormPropertyEditor->resize(FormPropertyEditor->width(), FormPropertyEditor->height() - 1);
}

void TFormMain::ActionShowObjectPropertiesExecute()
{
    if (FormPropertyEditor == nullptr || VectorDraw == nullptr)
        return;
    TKuVectorObject *object = nullptr;
    for (int i = VectorDraw->GetObjectCount() - 1; i >= 0 && object == nullptr; --i)
        if (VectorDraw->IsObjectSelected(i))
            object = VectorDraw->GetObject(i);
    if (object == nullptr)
        return;
    SetUpPixelUnitCheckBox();
    FormPropertyEditor->ShowObject(object);
    FormPropertyEditor->show();
    AttachPixelUnitHandler(true);
    ShowPropertyEditorLaidOut();
}

void TFormMain::ActionProgramSettingsExecute()
{
    if (FormPropertyEditor == nullptr || SettingsGlobal == nullptr)
        return;
    AttachPixelUnitHandler(false);
    FormPropertyEditor->HidePixelUnitCheckBox();
    FormPropertyEditor->ShowObject(SettingsGlobal);
    ShowPropertyEditorLaidOut();
}

void TFormMain::RefreshPropertyEditor(TKuVectorObject *object)
{
    if (object == nullptr || FormPropertyEditor == nullptr || !FormPropertyEditor->isVisible())
        return;
    SetUpPixelUnitCheckBox();
    FormPropertyEditor->RefreshValues(object);
    AttachPixelUnitHandler(true);
}

void TFormMain::EndPendingPropertyEntry()
{
    if (FormPropertyEditor != nullptr)
        FormPropertyEditor->EndPendingEntry();
}

void TFormMain::ClosePropertyEditor()
{
    if (FormPropertyEditor != nullptr && FormPropertyEditor->isVisible())
        FormPropertyEditor->close();
}

// ---- perspective correction ---------------------------------------------------------------------

namespace {

const QString PerspectiveCorrectedPictureName = QStringLiteral("veltis_perspective_corrected.jpg");

} // namespace

void TFormMain::ActionShowCorrectDistortionExecute()
{
    if (m_frame->BackgroundBitmap().isNull() || m_frame->BackgroundBitmap().height() < 1) {
        ReportError(QStringLiteral("#2094"), _("Error"),
                    _("Please load a picture first before starting the distortion correction!"),
                    QString());
        return;
    }
    if (FormCorrectDistortion == nullptr)
        return;
    if (!FormCorrectDistortion->SetPicture(m_frame->BackgroundBitmap())) {
        ReportPictureRefused();
        return;
    }
    if (FormCorrectDistortion->Execute() == QDialog::Accepted) {
        const QImage corrected = FormCorrectDistortion->TakeResultPicture();
        if (m_frame->SetBackgroundBitmap(corrected))
            TakePerspectiveCorrectedPicture();
        else
            ReportPictureRefused();
    }
    m_frame->update();
    update();
}

void TFormMain::TakePerspectiveCorrectedPicture()
{
    const QImage &picture = m_frame->BackgroundBitmap();
    VectorDraw->BackgroundBitmap = &picture;
    LabelImageWidth->setText(QString::number(picture.width()));
    LabelImageHeight->setText(QString::number(picture.height()));
    SetBackgroundImageData(picture, PerspectiveCorrectedPictureName);

    // The old ruler measured the distorted picture; the drawing keeps a single ruler.
    if (const int oldRuler = VectorDraw->GetScaleIndex(); oldRuler >= 0)
        VectorDraw->DeleteObject(oldRuler);
    const TFormCorrectDistortion::TReferenceLine line = FormCorrectDistortion->ReferenceLine;
    TKuVectorObjectScale *ruler =
        VectorDraw->AddScaleFromPoints(TPointF(line.x1, line.y1), TPointF(line.x2, line.y2), false);
    ruler->SetDrawArrow(true);
    VectorDraw->DoObjectInserted(ruler);

    if (FormScale != nullptr) {
        const float dx = line.x2 - line.x1;
        const float dy = line.y2 - line.y1;
        FormScale->SetUnit(FormCorrectDistortion->Unit);
        FormScale->SetImageDistance(std::sqrt(dx * dx + dy * dy));
        FormScale->SetRealDistance(FormCorrectDistortion->RealWidth);
    }
    if (VectorDraw->OnScaleChanged)
        VectorDraw->OnScaleChanged(nullptr);
}

void TFormMain::ActionPrintExecute()
{
    if (FormPrintPreview == nullptr)
        return;
    try {
        PrintTemplate::ExecutePrintCommand(
            *m_frame, *FormPrintPreview, PrintTemplate::DefaultTemplateFileName(),
            [](TFormPrintPreview &preview) { RunDialogModal(preview); });
    } catch (const std::exception &error) {
        ReportError("#810", _("Error"), _("Printing failed."),
                    QString::fromLocal8Bit(error.what()));
    }
}
