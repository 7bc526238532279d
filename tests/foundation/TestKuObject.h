#pragma once

#include "foundation/KuObject.h"

#include <QString>

#include <stdexcept>

// A small property object with one published property of every kind the property access
// meets; its type name is chosen by the test.
class TTestKuObject : public TKuObject {
    Q_OBJECT
    Q_PROPERTY(double Length READ Length WRITE SetLength)
    Q_PROPERTY(float Width READ Width WRITE SetWidth)
    Q_PROPERTY(double Area READ Area)
    Q_PROPERTY(QString Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int Threshold READ Threshold WRITE SetThreshold)
    Q_PROPERTY(uint StrokeColor READ StrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(bool ShowAutoText READ ShowAutoText WRITE SetShowAutoText)
    Q_PROPERTY(TTestStrokeMode StrokeMode READ StrokeMode WRITE SetStrokeMode)
    Q_PROPERTY(double Fragile READ Fragile WRITE SetFragile)

public:
    enum TTestStrokeMode { vsmMeasure = 0, vsmDraw = 1 };
    Q_ENUM(TTestStrokeMode)

    explicit TTestKuObject(const QString &typeName = QStringLiteral("Line")) : m_typeName(typeName)
    {
    }

    QString GetTypeName() const override { return m_typeName; }
    void Update(TKuVectorMarker *) override {}
    bool ObjectToJSON(TJSONObject *, std::uint32_t) override { return true; }
    bool ObjectFromJSON(const TJSONObject *) override { return true; }
    bool ObjectDetailsToJSON(TJSONObject *) override { return true; }
    bool ObjectDetailsFromJSON(const TJSONObject *) override { return true; }

    double Length() const { return m_length; }
    void SetLength(double length) { m_length = length; }
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    double Area() const { return m_length * m_width; }
    QString Tag() const { return m_tag; }
    void SetTag(const QString &tag) { m_tag = tag; }
    int Threshold() const { return m_threshold; }
    void SetThreshold(int threshold) { m_threshold = threshold; }
    uint StrokeColor() const { return m_strokeColor; }
    void SetStrokeColor(uint argb) { m_strokeColor = argb; }
    bool ShowAutoText() const { return m_showAutoText; }
    void SetShowAutoText(bool show) { m_showAutoText = show; }
    TTestStrokeMode StrokeMode() const { return m_strokeMode; }
    void SetStrokeMode(TTestStrokeMode mode) { m_strokeMode = mode; }

    // Its setter stores, then fails with a message for negative values and without one for
    // values above 1000.
    double Fragile() const { return m_fragile; }
    void SetFragile(double value)
    {
        m_fragile = value;
        if (value < 0)
            throw std::runtime_error("negative");
        if (value > 1000)
            throw 42;
    }

private:
    QString m_typeName;
    double m_length = 0;
    float m_width = 0;
    QString m_tag;
    int m_threshold = 0;
    uint m_strokeColor = 0;
    bool m_showAutoText = true;
    TTestStrokeMode m_strokeMode = vsmMeasure;
    double m_fragile = 0;
};
