#include "foundation/Propertytools.h"

#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "foundation/KuObject.h"
#include "foundation/VeltisSettings.h"
#include "platform/NumberText.h"
#include "platform/Translation.h"
#include "platform/UserLocale.h"

#include <QLocale>
#include <QMetaEnum>
#include <QMetaProperty>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// A write that fails with a message of its own ("#92").
class TPropertyWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsAcceptedTypeName(const QString &typeName)
{
    static const QStringList accepted = {
        "Rectangle",  "Ellipse", "Circle", "Line",         "Scale", "Polygon", "Polyline",
        "Magic Wand", "Angle",   "Curve",  "Closed Curve", "Text",  "Dxf",     "Settings",
    };
    return accepted.contains(typeName); // exact, letter case included
}

QString TypeNameOf(const TKuObject *object)
{
    return object != nullptr ? object->GetTypeName() : QString();
}

// The published property of that name, or an invalid one.
QMetaProperty FindProperty(const TKuObject &object, const QString &propertyName)
{
    const QMetaObject *meta = object.metaObject();
    const int index = propertyName.isEmpty() ? -1 : meta->indexOfProperty(propertyName.toUtf8());
    return index < 0 ? QMetaProperty() : meta->property(index);
}

QVariant ReadAsPublished(const QMetaProperty &property, const QVariant &value)
{
    if (property.isEnumType()) {
        const int number = value.toInt();
        const char *key = property.enumerator().valueToKey(number);
        return key != nullptr ? QString::fromLatin1(key) : QString::number(number);
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::Int:
        return static_cast<qint32>(value.toInt());
    case QMetaType::UInt:
        return static_cast<qint32>(value.toUInt()); // the same bits
    default:
        return value;
    }
}

// ---- Conversion of a value to the type of the property it is written to ----

bool IsText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

double ToDouble(const QVariant &value)
{
    std::optional<double> number;
    if (IsText(value)) {
        number = NumberText::ParseDouble(value.toString().toStdString());
    } else if (value.isValid()) {
        bool ok = false;
        const double converted = value.toDouble(&ok);
        if (ok && std::isfinite(converted))
            number = converted;
    }
    if (!number)
        throw TPropertyWriteError("The value is not a finite number");
    return *number;
}

// Whole numbers of 32 bits, signed or unsigned: the bits are what counts.
quint32 ToInt32Bits(const QVariant &value)
{
    qint64 number = 0;
    if (IsText(value)) {
        const auto parsed = NumberText::ParseInt64(value.toString().toStdString());
        if (!parsed)
            throw TPropertyWriteError("The value is not a whole number");
        number = *parsed;
    } else {
        // Checked before the conversion: a double beyond the 64-bit range has no integer.
        const double real = std::nearbyint(ToDouble(value));
        if (real < std::numeric_limits<qint32>::min() || real > std::numeric_limits<quint32>::max())
            throw TPropertyWriteError("The value is out of range");
        number = static_cast<qint64>(real);
    }
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<quint32>::max())
        throw TPropertyWriteError("The value is out of range");
    return static_cast<quint32>(number);
}

bool ToBool(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    if (IsText(value)) {
        const auto parsed = NumberText::ParseBool(value.toString().toStdString());
        if (!parsed)
            throw TPropertyWriteError("The value is not True or False");
        return *parsed;
    }
    return ToDouble(value) != 0;
}

int ToEnumValue(const QMetaEnum &enumeration, const QVariant &value)
{
    if (IsText(value)) {
        const QString name = value.toString();
        for (int i = 0; i < enumeration.keyCount(); ++i) {
            if (name.compare(QLatin1String(enumeration.key(i)), Qt::CaseInsensitive) == 0)
                return enumeration.value(i);
        }
        throw TPropertyWriteError("The value is no name of " + std::string(enumeration.name()));
    }
    const int number = static_cast<qint32>(ToInt32Bits(value));
    if (enumeration.valueToKey(number) == nullptr)
        throw TPropertyWriteError("The value is no value of " + std::string(enumeration.name()));
    return number;
}

QVariant ConvertForProperty(const QMetaProperty &property, const QVariant &value)
{
    if (property.isEnumType()) {
        QVariant converted(ToEnumValue(property.enumerator(), value));
        if (!converted.convert(property.metaType()))
            throw TPropertyWriteError("The value cannot be converted");
        return converted;
    }
    switch (property.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
        return ToDouble(value);
    case QMetaType::Float: {
        const double number = ToDouble(value);
        if (std::fabs(number) > std::numeric_limits<float>::max())
            throw TPropertyWriteError("The value is out of range");
        return static_cast<float>(number);
    }
    case QMetaType::Int:
        return static_cast<qint32>(ToInt32Bits(value));
    case QMetaType::UInt:
        return ToInt32Bits(value);
    case QMetaType::Bool:
        return ToBool(value);
    default: {
        QVariant converted = value;
        if (!converted.convert(property.metaType()))
            throw TPropertyWriteError("The value cannot be converted");
        return converted;
    }
    }
}

void WriteProperty(TKuObject &object, const QString &propertyName, const QVariant &value)
{
    const QMetaProperty property = FindProperty(object, propertyName);
    // Checked here: QObject::setProperty would add a dynamic property for an unknown name.
    if (!property.isValid())
        throw TPropertyWriteError("Unknown property");
    if (!property.isWritable())
        throw TPropertyWriteError("The property is read-only");
    if (!property.write(&object, ConvertForProperty(property, value)))
        throw TPropertyWriteError("The value could not be written");
}

// ---- Formatting ----

// The value rounded to the decimals of a pattern such as "0.00", with the decimal separator of
// the user's locale and no thousands separator; a value that rounds to zero gets no sign.
QString FormatWithPattern(double value, const QString &pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    const QLocale locale = UserLocale();
    const QString magnitude = locale.toString(std::fabs(value), 'f', decimals);
    const QString zero = locale.zeroDigit();
    const bool roundsToZero = std::all_of(magnitude.cbegin(), magnitude.cend(), [&](QChar c) {
        return !c.isDigit() || QString(c) == zero;
    });
    return value < 0 && !roundsToZero ? locale.negativeSign() + magnitude : magnitude;
}

bool IsUsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0;
}

QString ValueText(const QVariant &value, TKuPropertyType propertyType, TKuPropertyUnitType unitType,
                  double scale)
{
    double divisor = 1;
    QString text;
    switch (unitType) {
    case putUnit:
        divisor = scale;
        break;
    case putUnit2:
        divisor = scale * scale;
        break;
    case putDegree:
        break;
    case putNone:
        text = IsText(value) ? value.toString() : FormatWithPattern(value.toDouble(), "0");
        break;
    }
    if (propertyType == ptFloat)
        return FormatWithPattern(value.toDouble() / divisor, GlobalSettings().GetNumberFormat());
    return unitType == putNone ? text : QString();
}

QString UnitSuffix(TKuPropertyUnitType unitType, const QString &unit)
{
    switch (unitType) {
    case putUnit:
        return " " + unit;
    case putUnit2:
        return unit == QLatin1String("px") ? " " + unit : " " + unit + QChar(0x00B2);
    case putDegree:
        return QStringLiteral(" ") + QChar(0x00B0);
    case putNone:
        break;
    }
    return QString();
}

} // namespace

QVariant GetObjectPropValue(const TKuObject *object, const QString &propertyName)
{
    if (propertyName.isEmpty())
        return 0;
    const QString typeName = TypeNameOf(object);
    if (!IsAcceptedTypeName(typeName)) {
        ReportError("#725", _("Internal Error"), _("GetObjectPropValue - undefined object type:"),
                    typeName);
        return 0;
    }
    const QMetaProperty property = FindProperty(*object, propertyName);
    if (!property.isValid() || !property.isReadable()) {
        ReportError("#725", _("Internal Error"), _("GetObjectPropValue - undefined property:"),
                    typeName + " > " + propertyName);
        return QVariant();
    }
    return ReadAsPublished(property, property.read(object));
}

bool SetObjectPropValue(TKuObject *object, const QString &propertyName, const QVariant &value)
{
    const QString typeName = TypeNameOf(object);
    const QString target = typeName + " > " + propertyName + value.toString();
    try {
        if (!IsAcceptedTypeName(typeName)) {
            ReportError("#91", _("Internal Error"),
                        _("SetObjectPropValue - undefined object type:"), typeName);
            return false;
        }
        WriteProperty(*object, propertyName, value);
        return true;
    } catch (const std::exception &failure) {
        ReportError("#92", _("Internal Error"), _("SetObjectPropValue - Exception: "),
                    QString::fromStdString(failure.what()) + ": " + target);
    } catch (...) {
        ReportError("#93", _("Internal Error"), _("SetObjectPropValue - Exception"), target);
    }
    return false;
}

bool SetObjectPropValueScaled(TKuObject *object, const QString &propertyName, const QVariant &value)
{
    const double pixelsPerUnit = DrawingCalibration().PixelsPerUnit();
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber) // reported as the value it cannot convert
        return SetObjectPropValue(object, propertyName, value);
    return SetObjectPropValue(object, propertyName,
                              number * (IsUsableScale(pixelsPerUnit) ? pixelsPerUnit : 1.0));
}

QString FormatPropValueNoUnit(const QVariant &value, TKuPropertyType propertyType,
                              TKuPropertyUnitType unitType, double scale, const QString &)
{
    return ValueText(value, propertyType, unitType, IsUsableScale(scale) ? scale : 1.0);
}

QString FormatPropValue(const QVariant &value, TKuPropertyType propertyType,
                        TKuPropertyUnitType unitType, double scale, const QString &unit)
{
    const bool inPixels = !IsUsableScale(scale);
    return ValueText(value, propertyType, unitType, inPixels ? 1.0 : scale) +
           UnitSuffix(unitType, inPixels ? QStringLiteral("px") : unit);
}

QString FormatDrawingValue(const QVariant &value, TKuPropertyType propertyType,
                           TKuPropertyUnitType unitType)
{
    const IDrawingCalibration &calibration = DrawingCalibration();
    return FormatPropValue(value, propertyType, unitType, calibration.PixelsPerUnit(),
                           calibration.UnitText());
}
