#include "app/AutoForms.h"

#include "app/AutoUpdate.h"
#include "app/CorrectDistortion.h"
#include "app/CreateImage.h"
#include "app/Credits.h"
#include "app/Info.h"
#include "app/Main.h"
#include "app/PropertyEditor.h"
#include "app/TextInput.h"
#include "document/Scale.h"
#include "io/DxfInput.h"
#include "io/ExportData.h"
#include "io/PdfImport.h"
#include "io/PrintPreview.h"

TFormTextInput *FormTextInput = nullptr;
TFormPropertyEditor *FormPropertyEditor = nullptr;
TFormExportData *FormExportData = nullptr;
TFormCredits *FormCredits = nullptr;
TFormAutoUpdate *FormAutoUpdate = nullptr;
TFormInfo *FormInfo = nullptr;
TFormCorrectDistortion *FormCorrectDistortion = nullptr;
TFormCreateImage *FormCreateImage = nullptr;

void CreateAutoForms(TFormMain *mainForm)
{
    FormScale = new TFormScale(mainForm);
    FormTextInput = new TFormTextInput(mainForm);
    FormPrintPreview = new TFormPrintPreview(mainForm, mainForm->Printer());
    FormPropertyEditor = new TFormPropertyEditor(mainForm);
    FormPdfImport = new TFormPdfImport(mainForm);
    FormExportData = new TFormExportData(mainForm);
    FormCredits = new TFormCredits(mainForm);
    FormAutoUpdate = new TFormAutoUpdate(mainForm);
    FormInfo = new TFormInfo(mainForm);
    FormDxfInput = new TFormDxfInput(mainForm);
    FormCorrectDistortion = new TFormCorrectDistortion(mainForm);
    FormCreateImage = new TFormCreateImage(mainForm);
}

namespace {

template <typename Form> void Free(Form *&form)
{
    delete form;
    form = nullptr;
}

} // namespace

void FreeAutoForms()
{
    Free(FormCreateImage);
    Free(FormCorrectDistortion);
    Free(FormDxfInput);
    Free(FormInfo);
    Free(FormAutoUpdate);
    Free(FormCredits);
    Free(FormExportData);
    Free(FormPdfImport);
    Free(FormPropertyEditor);
    Free(FormPrintPreview);
    Free(FormTextInput);
    Free(FormScale);
}
