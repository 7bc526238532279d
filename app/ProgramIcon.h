#pragma once

#include <QIcon>

// The program's icon: drawn as SVG (":/icons/veltis.svg"); the icon itself is made of PNG
// renderings of the drawing at the sizes window managers and task bars ask for, so it needs
// no SVG plugin and each size keeps its own sharp pixels.
QIcon ProgramIcon();

// Makes the program icon the icon of the application: every window without an icon of its
// own shows it, and the about box takes it as its logo.
void SetProgramIcon();
