#pragma once

#include <QString>

// One entity read from a DXF file, in drawing units, with the name of the block definition it
// was read in (empty outside block definitions).
class TKUGraphObject {
public:
    // Registers the object in the layer registry under the layer name, which is not kept.
    TKUGraphObject(const QString &layerName, const QString &blockName);
    virtual ~TKUGraphObject() = default;
    TKUGraphObject(const TKUGraphObject &) = delete;
    TKUGraphObject &operator=(const TKUGraphObject &) = delete;

    virtual void GetMin(double &x, double &y) const = 0;
    virtual void GetMax(double &x, double &y) const = 0;
    // Places the entity where its block is inserted; only the first call does anything.
    virtual void Transform() = 0;

    bool Transformed() const { return m_transformed; }
    const QString &TypeName() const { return m_typeName; }
    const QString &BlockName() const { return m_blockName; }

protected:
    void SetTypeName(const QString &typeName) { m_typeName = typeName; }
    // Moves one point of the entity by the placement of its block.
    void PlacePoint(double &x, double &y) const;
    void MarkTransformed() { m_transformed = true; }

private:
    bool m_transformed = false;
    QString m_typeName;
    QString m_blockName;
};
