// TKuVectorDraw: the measurement file ".zlt".
#include "document/KuVectorDraw.h"

#include "document/KuVectorDrawHeldObjects.h"
#include "document/KuVectorDrawJson.h"
#include "document/Scale.h"
#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "geometry/OutlineCrossingBudget.h"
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
    // Both modes read the file alike; what is not taken in goes with the holding.
    const bool replacing = mode == TLoadMode::ReplaceObjects;
    THeldObjects held(*this, !replacing && GetScaleIndex() >= 0);
    TFileReading reading = ReadCalibrationAndObjects(root, mode);
    held.EndReading();
    if (replacing) {
        if (reading.EndedEarly || (readyToReplace && !readyToReplace()))
            return false;
        Clear();
    }
    TakeInHeldObjects(reading.Calibration);
    // After a damaged header the ruler keeps the visibility the document has now.
    SetRulerVisible(rulerVisible.value_or(m_rulerVisible));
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

TKuVectorDraw::TFileReading TKuVectorDraw::ReadCalibrationAndObjects(const TJSONObject &root,
                                                                     TLoadMode mode)
{
    TFileReading reading;
    try {
        reading.Calibration = ReadCalibration(root);
        // Kept objects and those read show the new calibration from the start.
        if (mode == TLoadMode::KeepObjects && reading.Calibration) {
            ApplyCalibration(*reading.Calibration);
            reading.Calibration.reset();
        }
        ReadObjects(root);
    } catch (const EJSONPairError &error) {
        ReportInvalidContent("#1062", error.Message());
        reading.EndedEarly = true;
    }
    ReportPolygonsTooCrossedToMeasure(m_held->Entries(), _("Load from file error"));
    return reading;
}

std::optional<TKuVectorDraw::TFileCalibration>
TKuVectorDraw::ReadCalibration(const TJSONObject &root)
{
    TFileCalibration calibration;
    calibration.Unit = RequireText(root, "Unit");
    if (calibration.Unit.isEmpty())
        calibration.Unit = QStringLiteral("px");
    calibration.ImageDistance = RequireNumber(root, "ImageDistance");
    calibration.RealDistance = RequireNumber(root, "RealDistance");
    // Any other calibration would make the shown values infinite or negative.
    if (!IsSoundCalibration(calibration.ImageDistance, calibration.RealDistance)) {
        ReportInvalidContent("#1062", RefusedCalibrationText(calibration));
        return std::nullopt;
    }
    return calibration;
}

void TKuVectorDraw::ReadObjects(const TJSONObject &root)
{
    const rapidjson::Value &elements = RequireArray(root, "VectorObjects");
    m_held->Reserve(elements.Size());
    // The polygons of one file are measured within the time of one polygon at the limit.
    const TOutlineCrossingBudget outlineBudget;
    for (const rapidjson::Value &element : elements.GetArray()) {
        TKuVectorObject *object = ReadListElement(element, root);
        if (object == nullptr)
            continue;
        // Not clicked before it is in the drawing (a replacing load may let events run).
        object->SetHitTest(false);
        if (object->GetTypeName() == QLatin1String("Scale"))
            m_held->NoteRuler();
    }
}

void TKuVectorDraw::TakeInHeldObjects(const std::optional<TFileCalibration> &calibration)
{
    std::vector<QPointer<TKuVectorObject>> objects;
    for (TKuVectorObject *object : m_held->Release()) {
        m_objects.Append(object);
        objects.emplace_back(object);
    }
    // The owner shows the new calibration on every object in the list, the new ones included.
    if (calibration)
        ApplyCalibration(*calibration);
    m_allHitTestOn = false;
    for (const QPointer<TKuVectorObject> &object : objects)
        if (object)
            AnnounceInserted(object);
}

void TKuVectorDraw::ApplyCalibration(const TFileCalibration &calibration)
{
    if (FormScale != nullptr) {
        FormScale->SetUnit(calibration.Unit);
        FormScale->SetImageDistance(calibration.ImageDistance);
        FormScale->SetRealDistance(calibration.RealDistance);
    }
    Fire(OnScaleChanged, nullptr);
}

QString TKuVectorDraw::RefusedCalibrationText(const TFileCalibration &calibration)
{
    return _("The calibration %1 px = %2 %3 is not valid and was not applied.")
        .arg(QString::fromStdString(NumberText::FormatDouble(calibration.ImageDistance)),
             QString::fromStdString(NumberText::FormatDouble(calibration.RealDistance)),
             calibration.Unit);
}
