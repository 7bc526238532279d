#pragma once

#include "io/KUGraphObject.h"

#include <dl_creationadapter.h>

#include <memory>
#include <string>
#include <vector>

using TKUGraphObjectSet = std::vector<std::unique_ptr<TKUGraphObject>>;

// Receives what the DXF reader finds and turns lines, arcs, circles and polylines (straight
// and bulged segments) into graph objects; records where each block is inserted and keeps the
// header variables that set the drawing's scale. Everything else is ignored.
class TMyDxfFilter : public DL_CreationAdapter {
public:
    // Every graph object made is added to `objects`, which owns it.
    explicit TMyDxfFilter(TKUGraphObjectSet &objects);

    void addLayer(const DL_LayerData &data) override;
    void addBlock(const DL_BlockData &data) override;
    void endBlock() override;
    void addPoint(const DL_PointData &data) override;
    void addLine(const DL_LineData &data) override;
    void addArc(const DL_ArcData &data) override;
    void addCircle(const DL_CircleData &data) override;
    void addPolyline(const DL_PolylineData &data) override;
    void addVertex(const DL_VertexData &data) override;
    void addSpline(const DL_SplineData &data) override;
    void addControlPoint(const DL_ControlPointData &data) override;
    void addInsert(const DL_InsertData &data) override;
    void add3dFace(const DL_3dFaceData &data) override;
    void endEntity() override;
    void setVariableString(const std::string &name, const std::string &value, int code) override;
    void setVariableInt(const std::string &name, int value, int code) override;
    void setVariableDouble(const std::string &name, double value, int code) override;

    int InsUnits() const { return m_insUnits; }
    int Measurement() const { return m_measurement; }
    double DimScale() const { return m_dimScale; }

private:
    struct TVertex {
        double x = 0, y = 0, z = 0, bulge = 0;
    };

    // A straight line for bulge 0, otherwise the arc that the bulge describes.
    void AddSegment(const TVertex &from, const TVertex &to);
    void AddLine(double x1, double y1, double x2, double y2);
    void AddArc(double cx, double cy, double r, double startAngle, double endAngle);
    QString CurrentLayer();

    TKUGraphObjectSet &m_objects;
    bool m_firstVertex = false;
    bool m_closed = false;
    TVertex m_first;
    TVertex m_previous;
    QString m_blockName;
    int m_insUnits = 0;
    int m_measurement = 1;
    double m_dimScale = 1.0;
};
