#include "document/KuVectorDrawJson.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/VeltisSettings.h"
#include "platform/NumberText.h"
#include "platform/Translation.h"

EJSONPairError::EJSONPairError(const QString &message)
    : std::runtime_error(message.toUtf8().toStdString())
{
}

namespace KuVectorDrawJson {

namespace {

[[noreturn]] void ThrowUnreadable(const char *name, const QString &text, const QString &what)
{
    throw EJSONPairError(
        _("The value \"%1\" of \"%2\" is not %3.").arg(text, QString::fromLatin1(name), what));
}

const rapidjson::Value &RequirePair(const TJSONObject &json, const char *name)
{
    const rapidjson::Value *value = json.Find(name);
    if (value == nullptr)
        throw EJSONPairError(_("The pair \"%1\" is missing.").arg(QString::fromLatin1(name)));
    return *value;
}

} // namespace

QString RequireText(const TJSONObject &json, const char *name)
{
    auto text = TJSONObject::ScalarText(RequirePair(json, name));
    if (!text)
        throw EJSONPairError(_("The pair \"%1\" holds no text.").arg(QString::fromLatin1(name)));
    return *text;
}

QByteArray RequireUtf8(const TJSONObject &json, const char *name)
{
    auto text = TJSONObject::ScalarUtf8(RequirePair(json, name));
    if (!text)
        throw EJSONPairError(_("The pair \"%1\" holds no text.").arg(QString::fromLatin1(name)));
    return *text;
}

double RequireNumber(const TJSONObject &json, const char *name)
{
    const QString text = RequireText(json, name);
    const auto value = NumberText::ParseDouble(text.toStdString());
    if (!value)
        ThrowUnreadable(name, text, _("a number"));
    return *value;
}

std::optional<double> RequireSize(const TJSONObject &json, const char *name)
{
    const QString text = RequireText(json, name);
    const auto value = NumberText::ParseAnyNumber(text.toStdString());
    if (!value)
        ThrowUnreadable(name, text, _("a number"));
    if (!TVeltisSettings::IsValidSize(*value))
        return std::nullopt;
    return value;
}

bool RequireBool(const TJSONObject &json, const char *name)
{
    const QString text = RequireText(json, name);
    const auto value = NumberText::ParseBool(text.toStdString());
    if (!value)
        ThrowUnreadable(name, text, _("a Boolean value"));
    return *value;
}

std::uint32_t RequireColor(const TJSONObject &json, const char *name)
{
    const QString text = RequireText(json, name);
    const auto value = NumberText::ParseColor(text.toStdString());
    if (!value)
        ThrowUnreadable(name, text, _("a colour"));
    return *value;
}

const rapidjson::Value &RequireArray(const TJSONObject &json, const char *name)
{
    const rapidjson::Value &value = RequirePair(json, name);
    if (!value.IsArray())
        throw EJSONPairError(_("The pair \"%1\" is not an array.").arg(QString::fromLatin1(name)));
    return value;
}

TJSONObject RequireObject(const rapidjson::Value &element, TJSONAllocator &allocator)
{
    if (!element.IsObject())
        throw EJSONPairError(_("An element of \"VectorObjects\" is not an object."));
    // Reading never changes the value; the wrapper only wants a non-const one for writing.
    return TJSONObject(const_cast<rapidjson::Value &>(element), allocator);
}

rapidjson::SizeType ArraySize(const TJSONObject &json, const char *name)
{
    const rapidjson::Value *array = json.Find(name);
    return array != nullptr && array->IsArray() ? array->Size() : 0;
}

std::optional<TPointD> ReadRotationPoint(const TJSONObject &json)
{
    std::vector<TPointD> point;
    if (ArraySize(json, "RotationMarker") != 1 ||
        !TKuVectorDraw::ReadPointsFromJSON(json.Find("RotationMarker"), 1, point))
        return std::nullopt;
    return point[0];
}

void ReportReaderFailure(const char *code, const char *reader)
{
    ReportError(QString::fromLatin1(code), _("Internal Error"), _("Function failed."),
                QString::fromLatin1(reader));
}

std::int64_t IntegerOrZero(const QString &text)
{
    return NumberText::ParseInt64(text.toStdString()).value_or(0);
}

} // namespace KuVectorDrawJson
