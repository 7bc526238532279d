#pragma once

#include "foundation/KuObject.h"

#include <QString>

#include <memory>

// A property object with one editable property of every kind the property window shows and
// one that it shows no row for; its type name is one that the property access accepts.
class TPropertyTestObject : public TKuObject {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int Threshold READ Threshold WRITE SetThreshold)
    Q_PROPERTY(double Length READ Length WRITE SetLength)
    Q_PROPERTY(double Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(bool ShowAutoText READ ShowAutoText WRITE SetShowAutoText)
    Q_PROPERTY(uint StrokeColor READ StrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)

public:
    explicit TPropertyTestObject(bool withProperties = true,
                                 QString typeName = QStringLiteral("Line"))
        : m_typeName(std::move(typeName))
    {
        if (!withProperties)
            return;
        Add("Tag", "Tag", ptText, putNone);
        Add("Threshold", "Threshold", ptInteger, putNone);
        Add("Length", "Length", ptFloat, putUnit);
        Add("Angle", "Angle", ptFloat, putDegree);
        Add("ShowAutoText", "Label", ptBool, putNone, "Draw,Hide");
        Add("StrokeColor", "Stroke", ptColor, putNone);
        Add("FontName", "Font", ptFontName, putNone);
        Add("Hidden", "Hidden", ptNone, putNone);
    }

    QString GetTypeName() const override { return m_typeName; }
    void Update(TKuVectorMarker *) override { ++UpdateCount; }
    bool ObjectToJSON(TJSONObject *, std::uint32_t) override { return true; }
    bool ObjectFromJSON(const TJSONObject *) override { return true; }
    bool ObjectDetailsToJSON(TJSONObject *) override { return true; }
    bool ObjectDetailsFromJSON(const TJSONObject *) override { return true; }

    QString Tag() const { return m_tag; }
    void SetTag(const QString &value)
    {
        m_tag = value;
        ++WriteCount;
    }
    int Threshold() const { return m_threshold; }
    void SetThreshold(int value)
    {
        m_threshold = value;
        ++WriteCount;
    }
    double Length() const { return m_length; }
    void SetLength(double value)
    {
        m_length = value;
        ++WriteCount;
    }
    double Angle() const { return m_angle; }
    void SetAngle(double value)
    {
        m_angle = value;
        ++WriteCount;
    }
    bool ShowAutoText() const { return m_showAutoText; }
    void SetShowAutoText(bool value)
    {
        m_showAutoText = value;
        ++WriteCount;
    }
    uint StrokeColor() const { return m_strokeColor; }
    void SetStrokeColor(uint value)
    {
        m_strokeColor = value;
        ++WriteCount;
    }
    QString FontName() const { return m_fontName; }
    void SetFontName(const QString &value)
    {
        m_fontName = value;
        ++WriteCount;
    }

    int UpdateCount = 0;
    int WriteCount = 0;

private:
    void Add(const char *name, const char *caption, TKuPropertyType type, TKuPropertyUnitType unit,
             const char *items = "")
    {
        PropertyList.Add(name,
                         std::make_unique<TKuPropertyDetails>(caption, type, unit, items, 0, 0));
    }

    QString m_typeName;
    QString m_tag = QStringLiteral("first");
    int m_threshold = 30;
    double m_length = 200;
    double m_angle = 45.5;
    bool m_showAutoText = true;
    uint m_strokeColor = 0xFFFFD700u;
    QString m_fontName = QStringLiteral("Sans");
};
