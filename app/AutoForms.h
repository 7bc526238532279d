#pragma once

class QWidget;
class TFormAutoUpdate;
class TFormCorrectDistortion;
class TFormCreateImage;
class TFormCredits;
class TFormExportData;
class TFormInfo;
class TFormPropertyEditor;
class TFormTextInput;

// The forms the program makes once at start-up, after the main window and owned by it; each is
// null until it is made and after it is freed. (The calibration dialog's pointer is FormScale.)
extern TFormTextInput *FormTextInput;
extern TFormPropertyEditor *FormPropertyEditor;
extern TFormExportData *FormExportData;
extern TFormCredits *FormCredits;
extern TFormAutoUpdate *FormAutoUpdate;
extern TFormInfo *FormInfo;
extern TFormCorrectDistortion *FormCorrectDistortion;
extern TFormCreateImage *FormCreateImage;

// Makes the forms in the program's order, the calibration dialog first.
void CreateAutoForms(QWidget *mainForm);
// Frees them in the reverse order and clears their pointers.
void FreeAutoForms();
