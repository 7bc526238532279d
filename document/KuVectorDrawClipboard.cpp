// TKuVectorDraw: the selected objects on the clipboard as JSON text, and pasting them back.
#include "document/KuVectorDraw.h"

#include "document/KuVectorDrawJson.h"
#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "geometry/OutlineCrossingBudget.h"
#include "objects/KuVectorObject.h"
#include "platform/Translation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace KuVectorDrawJson;

namespace {

// How far each paste moves its objects beyond the previous one, in picture pixels.
constexpr double pasteStepX = 12;
constexpr double pasteStepY = 8;

} // namespace

bool TKuVectorDraw::CopyToClipBoard()
{
    try {
        rapidjson::Document document(rapidjson::kObjectType);
        TJSONObject root(document, document.GetAllocator());
        root.AddString("Type", QStringLiteral("KuVectorDraw"));
        root.AddString("Version", QStringLiteral("100"));
        AddCalibrationPairs(root);
        AddObjectArray(root, true);
        const std::string text = JsonText::WriteCompact(document);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboard == nullptr)
            return false;
        clipboard->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
        PasteCount = 1;
        return true;
    } catch (const std::exception &error) {
        ReportError(QStringLiteral("#1210"), _("Internal Error"), _("CopyToClipBoard failed."),
                    QString::fromUtf8(error.what()));
        return false;
    }
}

bool TKuVectorDraw::PasteFromClipBoard()
{
    TUpdateGuard bracket(this);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    const QMimeData *content = clipboard->mimeData();
    if (content == nullptr || !content->hasText())
        return false;
    const QString text = content->text();
    if (text.isEmpty())
        return false;
    const QByteArray utf8 = text.toUtf8();
    rapidjson::Document document;
    if (!JsonText::Parse(std::string_view(utf8.constData(), size_t(utf8.size())), document) ||
        !document.IsObject() || document.MemberCount() == 0)
        return true; // not a measurement: nothing changes
    DeselectAll();
    const int firstPasted = GetObjectCount();
    try {
        PasteObjects(TJSONObject(document, document.GetAllocator()));
    } catch (const EJSONPairError &) {
        // A damaged clipboard text ends the paste where it is, without a message.
    }
    std::vector<TKuVectorObject *> pasted;
    for (int i = firstPasted; i < GetObjectCount(); ++i)
        pasted.push_back(GetObject(i));
    ReportPolygonsTooCrossedToMeasure(pasted, _("Paste error"));
    return true;
}

void TKuVectorDraw::PasteObjects(const TJSONObject &root)
{
    // Type and version are not compared: any text of this form is taken.
    RequireText(root, "Type");
    RequireText(root, "Version");
    const TFileCalibration calibration{RequireText(root, "Unit"),
                                       RequireNumber(root, "ImageDistance"),
                                       RequireNumber(root, "RealDistance")};
    const rapidjson::Value &elements = RequireArray(root, "VectorObjects");
    // The polygons of one paste are measured within the time of one polygon at the limit; each
    // is measured twice, where it is read and where it is moved to.
    const TOutlineCrossingBudget outlineBudget(2 * OutlineCrossingLimit);
    const double dx = pasteStepX * PasteCount;
    const double dy = pasteStepY * PasteCount;
    m_allHitTestOn = false;
    for (const rapidjson::Value &element : elements.GetArray()) {
        TKuVectorObject *object = ReadListElement(element, root);
        if (object != nullptr)
            object = AnnounceInserted(object);
        if (object == nullptr)
            continue;
        object->SetSelected(true);
        if (object->GetTypeName() == QLatin1String("Scale")) {
            // The ruler stays where it was and brings a sound calibration.
            if (IsSoundCalibration(calibration.ImageDistance, calibration.RealDistance))
                ApplyCalibration(calibration);
        } else {
            object->MoveBy(dx, dy);
        }
    }
    ++PasteCount;
}
