// TFormMain: the commands of the File and Edit menus.
//
// Still to come: every handler here is an empty place-holder that the file commands fill in.
#include "app/Main.h"

bool TFormMain::ConfirmDeleteObjects()
{
    return false;
}

bool TFormMain::LoadImage(const QString &)
{
    return false;
}

void TFormMain::LoadMeasurement(const QString &) {}

bool TFormMain::SaveMeasurement(bool)
{
    return false;
}

void TFormMain::SelectAllObjects() {}
void TFormMain::ActionLoadImageExecute() {}
void TFormMain::ActionLoadImageFromClipboardExecute() {}
void TFormMain::ActionCreateImageExecute() {}
void TFormMain::ActionSaveImageExecute() {}
void TFormMain::ActionLoadMeasurementExecute() {}
void TFormMain::ActionSaveMeasurementExecute() {}
void TFormMain::ActionSaveMeasurementAndImageExecute() {}
void TFormMain::MenuItemExportDataClick() {}
void TFormMain::ActionCopyToClipboardExecute() {}
void TFormMain::ActionPasteFromClipboardExecute() {}
void TFormMain::ActionCutObjectsExecute() {}
void TFormMain::ActionSelectAllExecute() {}
void TFormMain::ActionBringToFrontExecute() {}
void TFormMain::ActionSendToBackExecute() {}
void TFormMain::MenuItemManualClick() {}
