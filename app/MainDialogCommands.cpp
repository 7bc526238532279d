// TFormMain: the commands that open the program's dialogs.
//
// Place-holders until the dialogs exist: the text of a drawn text object is asked through the
// modal interaction, and a DXF drawing placed with the mouse is refused.
#include "app/Main.h"

#include "platform/ModalInteraction.h"
#include "platform/Translation.h"

bool TFormMain::AskObjectText(QString &text)
{
    const std::optional<QString> entered = Modal().AskText(_("Text"), _("Text"), text);
    if (!entered)
        return false;
    text = *entered;
    return true;
}

bool TFormMain::AskDxfPathData(QString &)
{
    return false;
}

bool TFormMain::CheckForUpdate()
{
    return false;
}

void TFormMain::ShowAutoUpdate() {}
void TFormMain::ActionShowObjectPropertiesExecute() {}
void TFormMain::ActionProgramSettingsExecute() {}
void TFormMain::RefreshPropertyEditor(TKuVectorObject *) {}
void TFormMain::ClosePropertyEditor() {}
void TFormMain::MenuItemInfoClick() {}
void TFormMain::MenuItemCreditsClick() {}
void TFormMain::MenuItemCheckForUpdatesClick() {}
void TFormMain::ActionShowCorrectDistortionExecute() {}
void TFormMain::ActionPrintExecute() {}
