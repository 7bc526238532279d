#include "objects/LabelText.h"

#include "document/Scale.h"
#include "foundation/DrawingCalibration.h"
#include "foundation/VeltisSettings.h"

#include <QLocale>

namespace LabelText {

QString Number(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', static_cast<int>(GlobalSettings().DecimalPlaces()));
}

QString Length(double pixels)
{
    const IDrawingCalibration &calibration = DrawingCalibration();
    return Number(pixels / calibration.PixelsPerUnit()) + QLatin1Char(' ') + calibration.UnitText();
}

QString RulerUnit()
{
    return FormScale != nullptr ? FormScale->Unit() : QString();
}

double RulerRealDistance()
{
    return FormScale != nullptr ? FormScale->RealDistance() : 0.0;
}

} // namespace LabelText
