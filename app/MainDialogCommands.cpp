// TFormMain: the commands that open the program's dialogs, and the property window's upkeep.
#include "app/Main.h"

#include "app/AutoForms.h"
#include "app/AutoUpdate.h"
#include "app/Credits.h"
#include "app/DialogRunner.h"
#include "app/Info.h"
#include "app/PropertyEditor.h"
#include "app/TextInput.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "io/PrintPreview.h"
#include "io/PrintTemplate.h"
#include "objects/KuVectorObject.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QCheckBox>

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

// Still to come with the DXF import: until then a drawing placed with the mouse is refused.
bool TFormMain::AskDxfPathData(QString &)
{
    return false;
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
    QApplication::processEvents();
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

void TFormMain::ClosePropertyEditor()
{
    if (FormPropertyEditor != nullptr && FormPropertyEditor->isVisible())
        FormPropertyEditor->close();
}

// Still to come with the file commands, which it builds on.
void TFormMain::ActionShowCorrectDistortionExecute() {}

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
