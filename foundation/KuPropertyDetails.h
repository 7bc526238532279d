#pragma once

#include <QString>
#include <QStringList>

// Kind of value of an editable property; the numbers are stored and compared elsewhere.
enum TKuPropertyType {
    ptNone = 0,
    ptText = 1,
    ptInteger = 2,
    ptFloat = 3,
    ptBool = 4,
    ptColor = 5,
    ptFontName = 6,
    ptList = 7,
};

// Physical kind of a floating value: how it is converted from picture pixels and its suffix.
enum TKuPropertyUnitType {
    putNone = 0,
    putUnit = 1,  // a length
    putUnit2 = 2, // an area
    putDegree = 3,
};

// Immutable descriptor of one editable property or measured value.
class TKuPropertyDetails {
public:
    // itemsText is split like a comma text: commas and, outside double quotes, blanks end a part.
    TKuPropertyDetails(const QString &caption, TKuPropertyType propertyType,
                       TKuPropertyUnitType unitType, const QString &itemsText, double minimum,
                       double maximum);

    const QString &Caption() const { return m_caption; }
    TKuPropertyType KuPropertyType() const { return m_propertyType; }
    TKuPropertyUnitType KuPropertyUnitType() const { return m_unitType; }
    const QStringList &Items() const { return m_items; }
    double Min() const { return m_min; }
    double Max() const { return m_max; }

    static QStringList SplitCommaText(const QString &text);

private:
    QString m_caption;
    TKuPropertyType m_propertyType;
    TKuPropertyUnitType m_unitType;
    QStringList m_items;
    double m_min;
    double m_max;
};
