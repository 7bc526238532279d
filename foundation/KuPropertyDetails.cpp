#include "foundation/KuPropertyDetails.h"

TKuPropertyDetails::TKuPropertyDetails(const QString &caption, TKuPropertyType propertyType,
                                       TKuPropertyUnitType unitType, const QString &itemsText,
                                       double minimum, double maximum)
    : m_caption(caption), m_propertyType(propertyType), m_unitType(unitType),
      m_items(SplitCommaText(itemsText)), m_min(minimum), m_max(maximum)
{
}

namespace {

// Blanks of the comma text are all characters up to and including the space.
bool IsBlank(QChar c)
{
    return c.unicode() <= ' ';
}

void SkipBlanks(const QString &text, qsizetype &at)
{
    while (at < text.size() && IsBlank(text.at(at)))
        ++at;
}

// Reads a part that starts with a double quote, up to the closing quote; a doubled quote
// stands for one quote, and a missing closing quote takes the rest of the text.
QString ReadQuotedPart(const QString &text, qsizetype &at)
{
    QString part;
    ++at; // the opening quote
    while (at < text.size()) {
        const qsizetype quote = text.indexOf(QLatin1Char('"'), at);
        if (quote < 0)
            break;
        part += QStringView(text).mid(at, quote - at);
        at = quote + 1;
        if (at < text.size() && text.at(at) == QLatin1Char('"')) {
            part += QLatin1Char('"');
            ++at;
        } else {
            return part;
        }
    }
    part += QStringView(text).mid(at);
    at = text.size();
    return part;
}

// Reads a part without quotes: up to a comma or a blank.
QString ReadPlainPart(const QString &text, qsizetype &at)
{
    const qsizetype start = at;
    while (at < text.size() && !IsBlank(text.at(at)) && text.at(at) != QLatin1Char(','))
        ++at;
    return text.mid(start, at - start);
}

} // namespace

QStringList TKuPropertyDetails::SplitCommaText(const QString &text)
{
    QStringList parts;
    qsizetype at = 0;
    SkipBlanks(text, at);
    while (at < text.size()) {
        parts.append(text.at(at) == QLatin1Char('"') ? ReadQuotedPart(text, at)
                                                     : ReadPlainPart(text, at));
        SkipBlanks(text, at);
        if (at < text.size() && text.at(at) == QLatin1Char(',')) {
            // A comma that ends the text leaves an empty last part.
            if (at + 1 == text.size())
                parts.append(QString());
            ++at;
            SkipBlanks(text, at);
        }
    }
    return parts;
}
