// TFormMain: the Ruler menu, and the default ruler that a new picture receives when the drawing
// has no ruler yet.
#include "app/Main.h"

#include "app/ReportedCommand.h"

#include "app/DialogRunner.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "document/Scale.h"
#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "objects/KuVectorObject.h"
#include "platform/JsonObject.h"
#include "platform/ModalInteraction.h"
#include "platform/NumberText.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTreeWidget>

#include <cmath>
#include <optional>

namespace {

// The contents of a default ruler file; std::nullopt when one of them is missing or unsound.
struct TDefaultRuler {
    QString Unit;
    double ImageDistance = 0;
    double RealDistance = 0;
    bool ShowRuler = true;
};

std::optional<double> ReadLength(const TJSONObject &root, const char *name)
{
    const std::optional<QString> text = root.ReadText(name);
    if (!text)
        return std::nullopt;
    const std::optional<double> value = NumberText::ParseDouble(text->toStdString());
    if (!value || !std::isfinite(*value) || *value < 0)
        return std::nullopt;
    return value;
}

std::optional<TDefaultRuler> ReadDefaultRuler(const TJSONObject &root)
{
    const rapidjson::Value *rulers = root.Find("Ruler");
    const std::optional<QString> unit = root.ReadText("Unit");
    const std::optional<double> imageDistance = ReadLength(root, "ImageDistance");
    const std::optional<double> realDistance = ReadLength(root, "RealDistance");
    const std::optional<QString> show = root.ReadText("ShowRuler");
    const std::optional<bool> showRuler =
        show ? NumberText::ParseBool(show->toStdString()) : std::nullopt;
    if (rulers == nullptr || !rulers->IsArray() || !unit || !imageDistance || !realDistance ||
        !showRuler)
        return std::nullopt;
    if (!IsSoundCalibration(*imageDistance, *realDistance))
        return std::nullopt;
    return TDefaultRuler{unit->isEmpty() ? QStringLiteral("px") : *unit, *imageDistance,
                         *realDistance, *showRuler};
}

} // namespace

QString TFormMain::GetRulerFileName()
{
    return GetAppDataFolder() + QStringLiteral("Ruler.json");
}

void TFormMain::MenuItemSaveRulerAsDefaultClick()
{
    RunReportedCommand([&] {
        if (VectorDraw == nullptr)
            return;
        const int rulerIndex = VectorDraw->GetScaleIndex();
        if (rulerIndex < 0) {
            if (Modal().AskYesNo(
                    _("Confirmation"),
                    _("No ruler defined. Do you want to delete the saved default ruler?"),
                    TModalIcon::Question, TModalAnswer::Yes) == TModalAnswer::Yes)
                QFile::remove(GetRulerFileName());
            return;
        }
        rapidjson::Document document(rapidjson::kObjectType);
        TJSONObject root(document, document.GetAllocator());
        {
            rapidjson::Value &rulers = root.AddArray("Ruler");
            rapidjson::Value element(rapidjson::kObjectType);
            TJSONObject json(element, document.GetAllocator());
            if (VectorDraw->GetObject(rulerIndex)->ObjectToJSON(&json, std::uint32_t(rulerIndex)))
                rulers.PushBack(element, document.GetAllocator());
        }
        root.AddString("Unit", FormScale != nullptr ? FormScale->Unit() : QString());
        root.AddDoubleText("ImageDistance",
                           FormScale != nullptr ? FormScale->ImageDistance() : 0.0);
        root.AddDoubleText("RealDistance", FormScale != nullptr ? FormScale->RealDistance() : 0.0);
        root.AddBool("ShowRuler", MenuItemShowRuler->isChecked());
        const std::string text = JsonText::WriteCompact(document) + "\r\n";
        const QString fileName = GetRulerFileName();
        QString reason;
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        if (!TextFileSaving::SaveUtf8Text(fileName, QByteArray::fromStdString(text), &reason))
            Modal().ShowMessage(QGuiApplication::applicationDisplayName(), reason,
                                TModalIcon::Error);
    });
}

void TFormMain::LoadDefaultRuler()
{
    if (VectorDraw == nullptr || VectorDraw->GetScaleIndex() >= 0)
        return;
    const QString fileName = GetRulerFileName();
    if (!QFileInfo::exists(fileName))
        return;
    const std::optional<QString> text = TextFileSaving::LoadText(fileName);
    if (!text)
        return;
    const QByteArray utf8 = text->toUtf8();
    rapidjson::Document document;
    if (!JsonText::Parse(std::string_view(utf8.constData(), size_t(utf8.size())), document) ||
        !document.IsObject())
        return;
    const TJSONObject root(document, document.GetAllocator());
    const std::optional<TDefaultRuler> ruler = ReadDefaultRuler(root);
    // A damaged file places nothing.
    if (!ruler)
        return;
    for (rapidjson::Value &element : document["Ruler"].GetArray()) {
        // The program writes one ruler; a drawing never gets a second one.
        if (!element.IsObject() || VectorDraw->GetScaleIndex() >= 0)
            continue;
        VectorDraw->AddScale(TJSONObject(element, document.GetAllocator()));
    }
    if (FormScale != nullptr) {
        FormScale->SetUnit(ruler->Unit);
        FormScale->SetImageDistance(ruler->ImageDistance);
        FormScale->SetRealDistance(ruler->RealDistance);
    }
    if (VectorDraw->OnScaleChanged)
        VectorDraw->OnScaleChanged(nullptr);
    MenuItemShowRuler->setChecked(ruler->ShowRuler);
    VectorDraw->SetRulerVisible(ruler->ShowRuler);
}

void TFormMain::MenuItemShowRulerClick()
{
    // The check mark is the menu item's own: choosing the item has toggled it already.
    if (VectorDraw != nullptr)
        VectorDraw->SetRulerVisible(MenuItemShowRuler->isChecked());
}

void TFormMain::ActionShowRulerSettingsExecute()
{
    if (VectorDraw == nullptr)
        return;
    if (FormScale == nullptr || !(FormScale->ImageDistance() > 0)) {
        ReportError(
            QStringLiteral("#844"), _("Error"),
            _("No ruler defined. Please use the graphical ruler tool to define the ruler length."),
            QString());
        return;
    }
    if (RunDialogModal(*FormScale) != QDialog::Accepted)
        return;
    ApplyCalibration();
    {
        TTreeUpdateGuard treeUpdate(this);
        for (int i = 0; i < VectorDraw->GetObjectCount(); ++i)
            UpdateTreeItem(VectorDraw->GetObject(i));
    }
    VectorDraw->UpdateAllObjects();
}
