// TFormMain: the control file named on the command line and the result output.
//
// Still to come: every handler here is an empty place-holder that the control file fills in.
#include "app/Main.h"

void TFormMain::ReadControlFile() {}
void TFormMain::ButtonSaveImageAndResultClick() {}
