#include "objects/PointListProperties.h"

#include "platform/Translation.h"

#include <limits>

namespace PointListProperties {

std::unique_ptr<TKuPropertyDetails> Details(const QString &caption, TKuPropertyType type,
                                            TKuPropertyUnitType unit, const QString &items)
{
    return std::make_unique<TKuPropertyDetails>(caption, type, unit, items,
                                                std::numeric_limits<double>::lowest(),
                                                std::numeric_limits<double>::max());
}

void AddLabelEntries(TKuPropertyList &list)
{
    const QString twoStates = _("Draw") + QLatin1Char(',') + _("Hide");
    list.Add("Tag", Details(_("Tag"), ptText, putNone));
    list.Add("UserText", Details(_("Text"), ptText, putNone));
    list.Add("ShowAutoText", Details(_("Show Auto Text"), ptBool, putNone, twoStates));
    list.Add("FontSize", Details(_("Font Size"), ptFloat, putNone));
    list.Add("FontName", Details(_("Font Name"), ptFontName, putNone));
}

void AddLengthAndAngle(TKuPropertyList &list)
{
    list.Add("Length", Details(_("Length"), ptFloat, putUnit));
    list.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
}

void AddStrokeEntries(TKuPropertyList &list)
{
    list.Add("LineThickness", Details(_("Line Thickness"), ptFloat, putNone));
    list.Add("StrokeColor", Details(_("Stroke Color"), ptColor, putNone));
}

void AddTurnableEntries(TKuPropertyList &list, bool filled)
{
    AddLabelEntries(list);
    list.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
    AddStrokeEntries(list);
    if (filled)
        list.Add("FillColor", Details(_("Fill Color"), ptColor, putNone));
}

} // namespace PointListProperties
