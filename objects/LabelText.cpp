#include "objects/LabelText.h"

#include "foundation/DrawingCalibration.h"

#include <QLocale>

namespace LabelText {

QString Number(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

QString Length(double pixels)
{
    const IDrawingCalibration &calibration = DrawingCalibration();
    return Number(pixels / calibration.PixelsPerUnit()) + QLatin1Char(' ') + calibration.UnitText();
}

QString RulerUnit()
{
    return DrawingCalibration().UnitText();
}

double RulerRealDistance()
{
    return 0;
}

} // namespace LabelText
