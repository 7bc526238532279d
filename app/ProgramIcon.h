#pragma once

#include <QIcon>

// The program's icon: drawn as SVG (app/icons/veltis.svg), with PNG renderings at the sizes
// window managers and task bars ask for, so it shows also where Qt's SVG engine is missing.
QIcon ProgramIcon();

// Makes the program icon the icon of the application: every window without an icon of its
// own shows it, and the about box takes it as its logo.
void SetProgramIcon();
