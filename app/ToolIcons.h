#pragma once

#include <QIcon>

// The 32 x 32 pictures of the tool buttons, drawn by the program: "Image", "Ruler", "Arrow",
// "Line", "Rectangle", "Ellipse", "Circle", "Polygon", "Polyline", "Angle", "Bezier",
// "BezierClosed", "Dxf", "Text", "MagicWand", "InsertNode", "DeleteNode", "Hide".
QIcon ToolIcon(const char *name);
