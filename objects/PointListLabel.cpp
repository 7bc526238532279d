#include "objects/PointListLabel.h"

#include "foundation/DrawingCalibration.h"

#include <QLocale>

namespace PointListLabel {

QString FormatMeasuredValue(double value, TKuPropertyUnitType unit)
{
    const IDrawingCalibration &calibration = DrawingCalibration();
    const double perUnit = calibration.PixelsPerUnit();
    QString suffix;
    switch (unit) {
    case putUnit:
        value /= perUnit;
        suffix = QLatin1Char(' ') + calibration.UnitText();
        break;
    case putUnit2:
        value /= perUnit * perUnit;
        suffix = QLatin1Char(' ') + calibration.UnitText() + QChar(0x00B2);
        break;
    case putDegree:
        suffix = QStringLiteral(" \u00B0");
        break;
    case putNone:
        break;
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2) + suffix;
}

} // namespace PointListLabel
