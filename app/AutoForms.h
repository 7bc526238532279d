#pragma once

class TFormMain;
class TFormAutoUpdate;
class TFormCorrectDistortion;
class TFormCreateImage;
class TFormCredits;
class TFormExportData;
class TFormInfo;
class TFormPropertyEditor;
class TFormTextInput;

// The forms the program makes once at start-up, after the main window and owned by it; each is
// null until it is made and after it is freed. (The pointers of the calibration, print preview,
// PDF import and DXF input dialogs are declared with their classes.)
extern TFormTextInput *FormTextInput;
extern TFormPropertyEditor *FormPropertyEditor;
extern TFormExportData *FormExportData;
extern TFormCredits *FormCredits;
extern TFormAutoUpdate *FormAutoUpdate;
extern TFormInfo *FormInfo;
extern TFormCorrectDistortion *FormCorrectDistortion;
extern TFormCreateImage *FormCreateImage;

// Makes the forms in the program's order, the calibration dialog first; the print preview
// prints on the main window's printer.
void CreateAutoForms(TFormMain *mainForm);
// Frees them in the reverse order and clears their pointers.
void FreeAutoForms();
