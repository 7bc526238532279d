#include "foundation/KuObjectSettingsGlobal.h"

#include "foundation/Brevix.h"
#include "foundation/VeltisSettings.h"
#include "platform/JsonObject.h"
#include "platform/NumberText.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

const QString settingsFileName = QStringLiteral("veltissettings.json");
const QString fileTypeKey = QStringLiteral("Veltis");
const QString fileTypeValue = QStringLiteral("Settings");
constexpr const char *entriesKey = "Settings";

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// An option text of a two-state property, quoted so that a translation holding a blank or a
// comma stays one option.
QString QuotedOption(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::optional<std::uint32_t> ReadLow32(const TJSONObject &entry, const char *key)
{
    const auto text = entry.ReadText(key);
    return text ? NumberText::ParseLow32(Utf8(*text)) : std::nullopt;
}

// A decimal number rounded to single precision; nothing when it does not fit one.
std::optional<float> ReadSingle(const TJSONObject &entry, const char *key)
{
    const auto value = entry.ReadDouble(key);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> ReadBool(const TJSONObject &entry, const char *key)
{
    const auto text = entry.ReadText(key);
    return text ? NumberText::ParseBool(Utf8(*text)) : std::nullopt;
}

void ThrowInvalidSize(const char *what, float size)
{
    throw std::invalid_argument(std::string(what) + " must be a finite number of at least 0, not " +
                                NumberText::FormatDouble(size));
}

void ReportWrongFileType()
{
    ReportError("#92", _("Error"), _("Open veltis settings file error"),
                _("This file type is not supported."));
}

} // namespace

TJSONObject &AddJSONPair(TJSONObject &json, const QString &key, const QString &value)
{
    json.AddString(Utf8(key), value);
    return json;
}

TKuObjectSettingsGlobal::TKuObjectSettingsGlobal()
    : TKuObjectSettingsGlobal(GetAppDataFolder() + settingsFileName)
{
}

TKuObjectSettingsGlobal::TKuObjectSettingsGlobal(const QString &fileName)
{
    CreatePropertyList();
    FileName = fileName;
    GlobalSettings().SetMarkerSize(10.0f);
    FireOnChange();
    GlobalSettings().SetLineThickness(1.0f);
    FireOnChange();
    if (QFileInfo::exists(FileName))
        LoadFromFile(FileName);
}

void TKuObjectSettingsGlobal::CreatePropertyList()
{
    struct Row {
        const char *Name;
        const char *Caption;
        TKuPropertyType Type;
    };
    static const Row rows[] = {
        {"DecimalPlaces", N_("Decimal Places"), ptInteger},
        {"FontSize", N_("Font Size"), ptFloat},
        {"FontName", N_("Font Name"), ptFontName},
        {"StrokeColor", N_("Stroke Color"), ptColor},
        {"FillColor", N_("Fill Color"), ptColor},
        {"LineThickness", N_("Stroke Thickness"), ptFloat},
        {"MarkerSize", N_("Marker Size"), ptFloat},
        {"MagicWandThreshold", N_("Magic Wand"), ptInteger},
        {"CheckUpdates", N_("Check for Update"), ptBool},
    };
    PropertyList.Clear();
    for (const Row &row : rows) {
        const QString items = row.Type == ptBool
                                  ? QuotedOption(_("Check")) + "," + QuotedOption(_("Ignore"))
                                  : QString();
        PropertyList.Add(
            row.Name, std::make_unique<TKuPropertyDetails>(_(row.Caption), row.Type, putNone, items,
                                                           std::numeric_limits<double>::lowest(),
                                                           std::numeric_limits<double>::max()));
    }
}

// ---- Settings file ----

bool TKuObjectSettingsGlobal::LoadFromFile(const QString &fileName)
{
    const std::optional<QString> text = TextFileSaving::LoadText(fileName);
    if (!text)
        return false;
    const QByteArray utf8 = text->toUtf8();
    rapidjson::Document document;
    if (!JsonText::Parse({utf8.constData(), static_cast<size_t>(utf8.size())}, document))
        return false;
    if (document.IsObject() && document.MemberCount() == 0)
        return false;
    if (!document.IsObject()) {
        ReportWrongFileType();
        return false;
    }
    TJSONObject top(document, document.GetAllocator());
    const auto *entries = top.Find(entriesKey);
    if (top.ReadText(Utf8(fileTypeKey)) != fileTypeValue || entries == nullptr ||
        !entries->IsArray()) {
        ReportWrongFileType();
        return false;
    }
    for (auto &element : document[entriesKey].GetArray()) {
        if (!element.IsObject())
            continue; // only objects carry settings
        const TJSONObject entry(element, document.GetAllocator());
        ObjectFromJSON(&entry);
    }
    return true;
}

bool TKuObjectSettingsGlobal::SaveToFile(const QString &fileName, QString *errorText)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject top(document, document.GetAllocator());
    AddJSONPair(top, fileTypeKey, fileTypeValue);
    rapidjson::Value &entries = top.AddArray(entriesKey);
    rapidjson::Value entryValue(rapidjson::kObjectType);
    TJSONObject entry(entryValue, document.GetAllocator());
    if (ObjectToJSON(&entry, 0))
        entries.PushBack(entryValue, document.GetAllocator());

    return TextFileSaving::SaveUtf8Text(
        fileName, QByteArray::fromStdString(JsonText::WriteCompact(document) + "\r\n"), errorText);
}

bool TKuObjectSettingsGlobal::SaveSettingsFile()
{
    const QString folder = QFileInfo(FileName).absolutePath() + "/";
    if (!QDir().mkpath(folder)) {
        ReportError("#92", _("Error"), _("Save veltis settings path error"),
                    _("Cannot create file path:") + "\n" + folder);
        return false;
    }
    QString errorText;
    if (!SaveToFile(FileName, &errorText)) {
        ReportError("#92", _("Error"), _("Save veltis settings file error"), errorText);
        return false;
    }
    return true;
}

// ---- JSON form ----

bool TKuObjectSettingsGlobal::ObjectToJSON(TJSONObject *json, std::uint32_t index)
{
    if (json == nullptr) {
        ReportError("#209", _("Internal Error"), _("ObjectToJSON failed."), QString());
        return false;
    }
    ObjectDetailsToJSON(json);
    const TVeltisSettings &settings = GlobalSettings();
    json->AddUnsigned("Index", index);
    json->AddUnsigned("DecimalPlaces", settings.DecimalPlaces());
    json->AddUnsigned("StrokeColor", settings.StrokeColor());
    json->AddUnsigned("FillColor", settings.FillColor());
    json->AddDouble("LineThickness", settings.LineThickness());
    json->AddDouble("MarkerSize", settings.MarkerSize());
    json->AddDouble("FontSize", settings.FontSize());
    json->AddString("FontName", settings.FontName());
    json->AddUnsigned("MagicWandThreshold", settings.MagicWandThreshold());
    json->AddString("CheckUpdates",
                    QString::fromStdString(NumberText::FormatBool(settings.CheckUpdates())));
    return true;
}

bool TKuObjectSettingsGlobal::ObjectDetailsToJSON(TJSONObject *json)
{
    if (json == nullptr) {
        ReportError("#154", _("Internal Error"), _("ObjectDetailsToJSON failed."), QString());
        return false;
    }
    // Readers ignore these three; they stay as earlier versions of the file wrote them.
    json->AddBool("Type", true);
    json->AddBool("VersionMajor", true);
    json->AddBool("VersionMinor", true);
    return true;
}

bool TKuObjectSettingsGlobal::ObjectFromJSON(const TJSONObject *json)
{
    if (json == nullptr)
        return false;
    ReadEntry(*json);
    return true;
}

bool TKuObjectSettingsGlobal::ObjectDetailsFromJSON(const TJSONObject *json)
{
    return json != nullptr;
}

// Each key on its own: a missing or unreadable value is skipped and the others still apply.
void TKuObjectSettingsGlobal::ReadEntry(const TJSONObject &entry)
{
    TVeltisSettings &settings = GlobalSettings();
    if (const auto value = ReadLow32(entry, "DecimalPlaces"))
        settings.SetDecimalPlaces(*value);
    if (const auto value = ReadLow32(entry, "StrokeColor")) {
        settings.SetStrokeColor(*value);
        FireOnChange();
    }
    if (const auto value = ReadLow32(entry, "FillColor")) {
        settings.SetFillColor(*value);
        FireOnChange();
    }
    if (const auto value = ReadSingle(entry, "FontSize"); value && settings.SetFontSize(*value))
        FireOnChange();
    if (const auto value = entry.ReadText("FontName")) {
        settings.SetFontName(*value);
        FireOnChange();
    }
    if (const auto value = ReadSingle(entry, "LineThickness");
        value && settings.SetLineThickness(*value))
        FireOnChange();
    if (const auto value = ReadSingle(entry, "MarkerSize"); value && settings.SetMarkerSize(*value))
        FireOnChange();
    if (const auto value = ReadLow32(entry, "MagicWandThreshold")) {
        settings.SetMagicWandThreshold(*value);
        FireOnChange();
    }
    if (const auto value = ReadBool(entry, "CheckUpdates")) {
        settings.SetCheckUpdates(*value);
        FireOnChange();
    }
}

// ---- Properties ----

void TKuObjectSettingsGlobal::FireOnChange()
{
    if (OnChange)
        OnChange(this);
}

std::uint32_t TKuObjectSettingsGlobal::DecimalPlaces() const
{
    return GlobalSettings().DecimalPlaces();
}

void TKuObjectSettingsGlobal::SetDecimalPlaces(std::uint32_t decimalPlaces)
{
    GlobalSettings().SetDecimalPlaces(decimalPlaces);
}

std::uint32_t TKuObjectSettingsGlobal::StrokeColor() const
{
    return GlobalSettings().StrokeColor();
}

void TKuObjectSettingsGlobal::SetStrokeColor(std::uint32_t argb)
{
    GlobalSettings().SetStrokeColor(argb);
    FireOnChange();
}

std::uint32_t TKuObjectSettingsGlobal::FillColor() const
{
    return GlobalSettings().FillColor();
}

void TKuObjectSettingsGlobal::SetFillColor(std::uint32_t argb)
{
    GlobalSettings().SetFillColor(argb);
    FireOnChange();
}

float TKuObjectSettingsGlobal::LineThickness() const
{
    return GlobalSettings().LineThickness();
}

void TKuObjectSettingsGlobal::SetLineThickness(float thickness)
{
    if (!GlobalSettings().SetLineThickness(thickness))
        ThrowInvalidSize("The stroke thickness", thickness);
    FireOnChange();
}

float TKuObjectSettingsGlobal::MarkerSize() const
{
    return GlobalSettings().MarkerSize();
}

void TKuObjectSettingsGlobal::SetMarkerSize(float size)
{
    if (!GlobalSettings().SetMarkerSize(size))
        ThrowInvalidSize("The marker size", size);
    FireOnChange();
}

float TKuObjectSettingsGlobal::FontSize() const
{
    return GlobalSettings().FontSize();
}

void TKuObjectSettingsGlobal::SetFontSize(float size)
{
    if (!GlobalSettings().SetFontSize(size))
        ThrowInvalidSize("The font size", size);
    FireOnChange();
}

QString TKuObjectSettingsGlobal::FontName() const
{
    return GlobalSettings().FontName();
}

void TKuObjectSettingsGlobal::SetFontName(const QString &fontName)
{
    GlobalSettings().SetFontName(fontName);
    FireOnChange();
}

std::uint32_t TKuObjectSettingsGlobal::MagicWandThreshold() const
{
    return GlobalSettings().MagicWandThreshold();
}

void TKuObjectSettingsGlobal::SetMagicWandThreshold(std::uint32_t threshold)
{
    GlobalSettings().SetMagicWandThreshold(threshold);
    FireOnChange();
}

bool TKuObjectSettingsGlobal::CheckUpdates() const
{
    return GlobalSettings().CheckUpdates();
}

void TKuObjectSettingsGlobal::SetCheckUpdates(bool check)
{
    GlobalSettings().SetCheckUpdates(check);
    FireOnChange();
}
