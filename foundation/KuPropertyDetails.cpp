#include "foundation/KuPropertyDetails.h"

TKuPropertyDetails::TKuPropertyDetails(const QString &caption, TKuPropertyType propertyType,
                                       TKuPropertyUnitType unitType, const QString &itemsText,
                                       double minimum, double maximum)
    : m_caption(caption), m_propertyType(propertyType), m_unitType(unitType),
      m_items(SplitCommaText(itemsText)), m_min(minimum), m_max(maximum)
{
}

QStringList TKuPropertyDetails::SplitCommaText(const QString &text)
{
    QStringList parts;
    QString part;
    bool inQuotes = false;
    bool partStarted = false;
    auto endPart = [&]() {
        if (partStarted)
            parts.append(part);
        part.clear();
        partStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                part += c; // a doubled quote inside quotes is one quote
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                part += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            partStarted = true;
        } else if (c == ',') {
            partStarted = true; // an empty part between two commas still counts
            endPart();
            partStarted = i + 1 < text.size();
            if (!partStarted)
                parts.append(QString());
        } else if (c == ' ') {
            endPart();
        } else {
            part += c;
            partStarted = true;
        }
    }
    endPart();
    return parts;
}
