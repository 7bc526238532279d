#pragma once

#include "platform/ModalInteraction.h"

#include <QFileDialog>
#include <QString>

// How the program's file dialogs are made from a request. File names match the filters
// regardless of case, as on the platform the program comes from, whichever dialog Qt shows:
// its own dialog matches without case already, and the desktop's dialogs (GTK, portals), which
// match patterns case by case, get each pattern also spelled for both cases.
namespace FileDialogSetup {

// "JPG (*.jpg *.jpeg)" becomes "JPG (*.jpg *.jpeg *.[jJ][pP][gG] *.[jJ][pP][eE][gG])". The
// pattern as written stays first, so a save dialog still takes its suffix from it. A filter
// without a pattern list is returned as it is.
QString CaseBlindNameFilter(const QString &filter);

// Title, folder, filters (case-blind, shown by their descriptions only), preselected filter,
// default suffix and suggested name of the request; the file mode follows the accept mode.
void SetUp(QFileDialog &dialog, const TFileDialogRequest &request, QFileDialog::AcceptMode mode);

// The 0-based index of the filter chosen in a dialog made by SetUp; 0 when none is known.
int ChosenFilterIndex(const QFileDialog &dialog);

} // namespace FileDialogSetup
