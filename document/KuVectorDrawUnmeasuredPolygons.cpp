// TKuVectorDraw: the report of polygons read from a file or pasted whose area is not measured.
#include "document/KuVectorDraw.h"

#include "foundation/Brevix.h"
#include "objects/KuVectorObjectPolygon.h"
#include "platform/Translation.h"

#include <QStringList>

namespace {

QString NameOf(const TKuVectorObjectPolygon &polygon)
{
    return _("\"%1\" with %2 corners").arg(polygon.GetCaption()).arg(polygon.MarkerCount());
}

} // namespace

void TKuVectorDraw::ReportPolygonsTooCrossedToMeasure(
    const std::vector<TKuVectorObject *> &objects, const QString &caption)
{
    QStringList names;
    for (const TKuVectorObject *object : objects) {
        const auto *polygon = qobject_cast<const TKuVectorObjectPolygon *>(object);
        if (polygon != nullptr && polygon->HasTooManyCrossings())
            names << NameOf(*polygon);
    }
    if (names.isEmpty())
        return;
    const QString message =
        names.size() == 1
            ? _("The polygon %1 crosses itself too often for its area to be measured; its area "
                "shows as 0.")
                  .arg(names.front())
            : _("The polygons %1 cross themselves too often for their areas to be measured; "
                "their areas show as 0.")
                  .arg(names.join(QStringLiteral(", ")));
    ReportError(QStringLiteral("#1105"), caption, message, QString());
}
