#pragma once

#include "objects/KuVectorObjectShape.h"

#include <array>
#include <memory>
#include <vector>

class QPainter;

// Common base of the objects defined by an ordered list of points of any length: polygon,
// polyline, angle, open and closed curve and the magic-wand polygon. It creates them click by
// click (a double click ends the creation), inserts and deletes nodes, turns the whole object
// about its centre with the rotation handle, fits the paint box around the points in the
// object's turned frame, builds the label and writes the two JSON pairs every member starts
// with.
class TKuVectorObjectPolygonBase : public TKuVectorObjectShape {
    Q_OBJECT
public:
    TKuVectorObjectPolygonBase(TKuVectorDraw *vectorDraw, bool creating);
    ~TKuVectorObjectPolygonBase() override;

    // Appends a point (picture pixels) and ends any whole-object drag; a point that is not
    // finite changes nothing.
    void AddPoint(TPointD point, bool update);
    void Update(TKuVectorMarker *marker) override;
    bool ObjectDetailsToJSON(TJSONObject *json) override;
    bool ObjectDetailsFromJSON(const TJSONObject *json) override;

    void PaintBoxMouseUp(PaintBoxItem &sender, const ItemMouseInput &input) override;
    void SetCreationPoint(int index) override;
    void FinishCreation() override;
    void DeleteNode(TKuVectorMarker *marker) override;
    bool CreationUnfinished() const override { return !CreationFinished; }

    // Inserts a point on the edge nearest to the click (paint-box frame); a click that is not
    // finite changes nothing.
    void InsertNode(TPointD point);
    static double DistanceToSegment(TPointD a, TPointD b, TPointD p);

    // Each member draws itself; the pen and brush are already set from the object's style.
    virtual void Draw(QPainter &canvas) = 0;

    // The marker points in marker order, picture pixels.
    std::vector<TPointD> MarkerPoints() const;
    double GetRotationMarkerDistance() const { return RotationMarkerDistance; }
    bool GetCreationFinished() const { return CreationFinished; }

protected:
    // The last part of the interactive construction, once the member's lists exist: the first
    // and the second point, and with creating the drag of the second point.
    void StartInteractiveCreation(TPointD first, TPointD second, bool creating);

    void PaintBoxPaint(PaintBoxItem &sender, QPainter &painter) override;

    // Whether the last point joins the first (polygon, magic wand, closed curve).
    virtual bool IsClosedOutline() const = 0;
    // Whether the insert-node tool adds points to this object.
    virtual bool AcceptsInsertedNodes() const { return true; }

    // Where drawing may reach in the paint box's own frame: the box itself, or more where an
    // arc or a curve swings out beyond the points.
    virtual QRectF DrawingExtent() const;

    // The measured value the label shows, and its unit kind.
    struct TLabelValue {
        double Value = -1;
        TKuPropertyUnitType Unit = putNone;
    };
    virtual TLabelValue LabelValue() = 0;

    // Rotation of the whole object in degrees from the rotation handle's direction to the
    // centre; 0 with fewer than three points. Setting it turns the handle and the object.
    double GetShapeAngle() const;
    void SetShapeAngle(double degrees);

    // The label centred in the paint box, in the stroke colour, when there is one.
    void DrawLabel(QPainter &canvas) const;
    // The points in the paint box's own frame.
    std::vector<TPointD> LocalPoints() const;

    std::vector<std::unique_ptr<TKuVectorMarker>> DeletedMarkers;
    double RotationMarkerDistance = 10;
    bool CreationFinished = false;

private:
    // What the rotation handle's place follows from: the paint box's position, size and turn
    // and the handle's distance, and the point it was given for them.
    using THandleFrame = std::array<double, 8>;

    void ApplyRotationMarkerDistanceRule();
    void TurnByRotationMarker();
    void FitPaintBoxToPoints();
    THandleFrame HandleFrame() const;
    void KeepRotationMarkerWhereItIs();
    void PlaceRotationMarker();
    void UpdatePaintMargins();
    void UpdateLabel();

    THandleFrame m_handleFrame{};
};
