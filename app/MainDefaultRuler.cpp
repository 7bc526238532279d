// TFormMain: the Ruler menu and the default ruler.
//
// Still to come: every handler here is an empty place-holder that the ruler commands fill in.
#include "app/Main.h"

void TFormMain::ActionShowRulerSettingsExecute() {}
void TFormMain::MenuItemShowRulerClick() {}
void TFormMain::MenuItemSaveRulerAsDefaultClick() {}
void TFormMain::LoadDefaultRuler() {}
