#pragma once

#include <QString>

// The texts that measurement labels show, in the calibrated unit and the program's number
// format.
namespace LabelText {

// A length in picture pixels as "<value> <unit>".
QString Length(double pixels);
// A plain number in the program's number format.
QString Number(double value);

// The ruler's calibration: its real length and unit.
QString RulerUnit();
double RulerRealDistance();

} // namespace LabelText
