// TKuVectorDraw: the measurement file ".zlt".
#include "document/KuVectorDraw.h"

#include "document/KuVectorDrawJson.h"
#include "document/Scale.h"
#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "objects/KuVectorObject.h"
#include "platform/ModalInteraction.h"
#include "platform/NumberText.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"

#include <QGuiApplication>

#include <cmath>
#include <utility>

using namespace KuVectorDrawJson;

namespace {

const QString fileType = QStringLiteral("KuVectorDraw");
constexpr std::int64_t fileVersion = 100;

// A file that cannot be read or written: the system's reason in a plain error message.
void ShowFileError(const QString &reason)
{
    Modal().ShowMessage(QGuiApplication::applicationDisplayName(), reason, TModalIcon::Error);
}

void ReportInvalidContent(const char *code, const QString &detail)
{
    ReportError(QString::fromLatin1(code), _("Load from file error"), _("Invalid file content."),
                detail);
}

void AddBoolText(TJSONObject &json, const char *name, bool value)
{
    json.AddString(name, QString::fromStdString(NumberText::FormatBool(value)));
}

} // namespace

// A calibration without a unit is written as the pixels that reading it gives, so that a file
// read and saved again stays as it was.
void TKuVectorDraw::AddCalibrationPairs(TJSONObject &root)
{
    const QString unit = FormScale != nullptr ? FormScale->Unit() : QString();
    root.AddString("Unit", unit.isEmpty() ? QStringLiteral("px") : unit);
    root.AddDoubleText("ImageDistance", FormScale != nullptr ? FormScale->ImageDistance() : 0.0);
    root.AddDoubleText("RealDistance", FormScale != nullptr ? FormScale->RealDistance() : 0.0);
}

void TKuVectorDraw::AddObjectArray(TJSONObject &root, bool selectedOnly)
{
    rapidjson::Value array(rapidjson::kArrayType);
    for (int i = 0; i < GetObjectCount(); ++i) {
        TKuVectorObject *object = GetObject(i);
        if (selectedOnly && !object->GetSelected())
            continue;
        rapidjson::Value element(rapidjson::kObjectType);
        TJSONObject json(element, root.Allocator());
        // An object that cannot describe itself has reported it and is left out.
        if (object->ObjectToJSON(&json, std::uint32_t(i)))
            array.PushBack(element, root.Allocator());
    }
    root.Value().AddMember("VectorObjects", array, root.Allocator());
}

bool TKuVectorDraw::SaveToFile(const QString &fileName, bool containsImageData,
                               const QString &imageFileName, const QByteArray &imageData)
{
    rapidjson::StringBuffer text;
    try {
        rapidjson::Document document(rapidjson::kObjectType);
        TJSONObject root(document, document.GetAllocator());
        root.AddString("Type", fileType);
        root.AddString("Version", QString::number(fileVersion));
        AddBoolText(root, "ContainsImageData", containsImageData);
        if (containsImageData) {
            root.AddUtf8String("ImageData", imageData);
            root.AddString("ImageFileName", imageFileName);
        }
        AddCalibrationPairs(root);
        AddBoolText(root, "RulerVisible", m_rulerVisible);
        AddObjectArray(root, false);
        JsonText::WriteCompact(document, text);
        text.Put('\r');
        text.Put('\n');
    } catch (const std::exception &error) {
        ShowFileError(QString::fromUtf8(error.what()));
        return false;
    }
    QString reason;
    // The text is written from the buffer it was made in.
    const QByteArray bytes = QByteArray::fromRawData(text.GetString(), qsizetype(text.GetSize()));
    if (!TextFileSaving::SaveUtf8Text(fileName, bytes, &reason)) {
        ShowFileError(reason);
        return false;
    }
    return true;
}

bool TKuVectorDraw::LoadFromFile(const QString &fileName, TLoadMode mode,
                                 const TReplaceCheck &readyToReplace)
{
    QString reason;
    std::optional<QByteArray> text = TextFileSaving::LoadUtf8Text(fileName, &reason);
    if (!text) {
        ShowFileError(reason);
        return false;
    }
    return LoadFromUtf8(std::exchange(*text, QByteArray()), mode, readyToReplace);
}

// The text is parsed in place: the strings of the document point into it.
bool TKuVectorDraw::LoadFromUtf8(QByteArray text, TLoadMode mode,
                                 const TReplaceCheck &readyToReplace)
{
    rapidjson::Document document;
    if (!JsonText::ParseInPlace(text, document) || !document.IsObject()) {
        ReportInvalidContent("#1048", QString());
        return false;
    }
    if (document.MemberCount() == 0)
        return false;
    TJSONObject root(document, document.GetAllocator());
    std::optional<bool> rulerVisible;
    if (!ReadFileHeader(root, rulerVisible))
        return false;
    if (mode == TLoadMode::ReplaceObjects && !ClearForReplacement(root, readyToReplace))
        return false;
    ReadCalibrationAndObjects(root);
    // After a damaged header the ruler keeps the visibility the document has now.
    SetRulerVisible(rulerVisible.value_or(m_rulerVisible));
    return true;
}

bool TKuVectorDraw::ClearForReplacement(const TJSONObject &root,
                                        const TReplaceCheck &readyToReplace)
{
    const QString damage = FindReadingDamage(root);
    if (!damage.isEmpty()) {
        ReportInvalidContent("#1062", damage);
        return false;
    }
    if (readyToReplace && !readyToReplace())
        return false;
    Clear();
    return true;
}

// False when the file is of another type or version (reported); a damaged pair is reported
// and the rest of the header is not read.
bool TKuVectorDraw::ReadFileHeader(const TJSONObject &root, std::optional<bool> &rulerVisible)
{
    try {
        const QString type = RequireText(root, "Type");
        if (type != fileType) {
            ReportError(QStringLiteral("#890"), _("Error"), _("Open file error"),
                        _("This file type is not supported. Required/found file version: ") +
                            QLatin1String(" KuVectorDraw / ") + type);
            return false;
        }
        const QString version = RequireText(root, "Version");
        if (IntegerOrZero(version) != fileVersion) {
            ReportError(
                QStringLiteral("#894"), _("Error"), _("Open file error"),
                _("This veltis file version is not supported. Required/found file version: ") +
                    QLatin1String(" 100 / ") + version);
            return false;
        }
        const bool containsImageData = RequireBool(root, "ContainsImageData");
        rulerVisible = RequireBool(root, "RulerVisible");
        QByteArray imageData;
        QString imageFileName;
        if (containsImageData) {
            imageData = RequireUtf8(root, "ImageData");
            imageFileName = RequireText(root, "ImageFileName");
        }
        ImageData = imageData;
        ImageFileName = imageFileName;
    } catch (const EJSONPairError &error) {
        ReportInvalidContent("#1041", error.Message());
    }
    return true;
}

void TKuVectorDraw::ReadCalibrationAndObjects(const TJSONObject &root)
{
    const int firstRead = GetObjectCount();
    try {
        QString unit = RequireText(root, "Unit");
        if (unit.isEmpty())
            unit = QStringLiteral("px");
        const double imageDistance = RequireNumber(root, "ImageDistance");
        const double realDistance = RequireNumber(root, "RealDistance");
        if (ApplyCalibrationIfSound(unit, imageDistance, realDistance))
            Fire(OnScaleChanged, nullptr);
        else
            ReportInvalidContent("#1062",
                                 RefusedCalibrationText(unit, imageDistance, realDistance));
        const rapidjson::Value &elements = RequireArray(root, "VectorObjects");
        m_allHitTestOn = false;
        for (const rapidjson::Value &element : elements.GetArray()) {
            QString stopReason;
            AddObjectFromJSON(RequireObject(element, root.Allocator()), stopReason);
            if (!stopReason.isEmpty())
                throw EJSONPairError(stopReason);
        }
    } catch (const EJSONPairError &error) {
        ReportInvalidContent("#1062", error.Message());
    }
    ReportPolygonsTooCrossedToMeasure(firstRead, _("Load from file error"));
}

QString TKuVectorDraw::RefusedCalibrationText(const QString &unit, double imageDistance,
                                              double realDistance)
{
    return _("The calibration %1 px = %2 %3 is not valid and was not applied.")
        .arg(QString::fromStdString(NumberText::FormatDouble(imageDistance)),
             QString::fromStdString(NumberText::FormatDouble(realDistance)),
             unit.isEmpty() ? QStringLiteral("px") : unit);
}

// A calibration from a file or the clipboard; any other would make the shown values infinite,
// negative, or pixels under the unit's name.
bool TKuVectorDraw::ApplyCalibrationIfSound(const QString &unit, double imageDistance,
                                            double realDistance)
{
    if (!IsSoundCalibration(unit, imageDistance, realDistance))
        return false;
    if (FormScale != nullptr) {
        FormScale->SetUnit(unit);
        FormScale->SetImageDistance(imageDistance);
        FormScale->SetRealDistance(realDistance);
    }
    return true;
}
