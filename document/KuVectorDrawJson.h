#pragma once

#include "objects/Kuvectorutils.h"
#include "platform/JsonObject.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

// Reading the pairs of the measurement file and the clipboard text that must be there: a pair
// that is missing or cannot be converted raises EJSONPairError, which ends the reading loop
// that the pair belongs to. Its message is the detail of the error report.
class EJSONPairError : public std::runtime_error {
public:
    explicit EJSONPairError(const QString &message);
    QString Message() const { return QString::fromUtf8(what()); }
};

namespace KuVectorDrawJson {

QString RequireText(const TJSONObject &json, const char *name);
// The same text as UTF-8 bytes.
QByteArray RequireUtf8(const TJSONObject &json, const char *name);
double RequireNumber(const TJSONObject &json, const char *name);
// A line thickness or font size: std::nullopt for a number that the settings refuse as a size
// too (negative or not finite), which the object then does not take.
std::optional<double> RequireSize(const TJSONObject &json, const char *name);
bool RequireBool(const TJSONObject &json, const char *name);
std::uint32_t RequireColor(const TJSONObject &json, const char *name);
const rapidjson::Value &RequireArray(const TJSONObject &json, const char *name);
// An element of an array as a JSON object.
TJSONObject RequireObject(const rapidjson::Value &element, TJSONAllocator &allocator);
// The number of elements of the array of that name; 0 when there is none.
rapidjson::SizeType ArraySize(const TJSONObject &json, const char *name);
// The point of "RotationMarker", which must hold exactly one readable point.
std::optional<TPointD> ReadRotationPoint(const TJSONObject &json);
// The error box of an object reader whose count check failed; the detail is the reader's name.
void ReportReaderFailure(const char *code, const char *reader);
// The text as a whole number, 0 when it is not one.
std::int64_t IntegerOrZero(const QString &text);

} // namespace KuVectorDrawJson
