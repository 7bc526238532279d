#pragma once

#include "objects/Kuvectorutils.h"
#include "platform/MarkerItem.h"

#include <QPointer>

#include <cstdint>

class QGraphicsItem;
class TJSONObject;
class TKuVectorObject;

// A drag handle: one defining point of a measurement object, shown as a small circle while the
// object is selected. A drag on the circle moves the point and reports it to the object. The
// circle is put on the surface when it is first shown or asked for: a hidden circle looks and
// acts like none, and a large drawing shows only the handles of its selected objects.
class TKuVectorMarker : private IMarkerItemOwner {
public:
    TKuVectorMarker(TKuVectorObject *owner, int index, TPointD point);
    ~TKuVectorMarker() override;
    TKuVectorMarker(const TKuVectorMarker &) = delete;
    TKuVectorMarker &operator=(const TKuVectorMarker &) = delete;

    // The circle; made now when it has not been made yet.
    MarkerItem *Handle();
    int Index;
    TKuVectorObject *const Owner;
    TPointD Point;
    TPointD PreviousPoint;

    // Re-places and re-sizes the circle after a point, zoom or marker-size change.
    void UpdateHandle();
    // A fixed handle is shown but takes no mouse input.
    void Show(bool visible, bool fixed);
    void SetStrokeColor(std::uint32_t argb);
    void BringToFront();
    void SendToBack();
    // Adds "x" and "y" as number texts; false, with nothing written, without a JSON object.
    bool ToJSON(TJSONObject *json) const;

    // Sender is the item whose local coordinates X and Y are (a circle or a paint box), or null
    // when they already are picture pixels (the surface itself).
    void HandleMouseDown(QGraphicsItem *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                         double x, double y);
    void HandleMouseUp(QGraphicsItem *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                       double x, double y);
    void HandleMouseMove(QGraphicsItem *sender, Qt::KeyboardModifiers shift, double x, double y);
    void HandleDblClick();
    void HandleClick();

private:
    void MarkerMouseDown(MarkerItem &sender, const ItemMouseInput &input) override;
    void MarkerMouseMove(MarkerItem &sender, const ItemMouseInput &input) override;
    void MarkerMouseUp(MarkerItem &sender, const ItemMouseInput &input) override;
    void MarkerDoubleClick(MarkerItem &) override { HandleDblClick(); }
    void MarkerClick(MarkerItem &) override { HandleClick(); }

    double Diameter() const;
    TPointD SnappedToOtherEnd(TPointD p) const;

    void MakeHandle();
    // Puts the circle's square of the last placed diameter around the centre.
    void PlaceHandle(TPointD centre);

    QPointer<MarkerItem> m_handle;
    bool m_handleMade = false;
    // What the circle shows, also while it is not made.
    bool m_visible = false;
    bool m_fixed = true;
    std::uint32_t m_strokeColor;
    double m_z;
    double m_diameter = 1;
    QPointF m_position;
};

// The one handle being dragged in the whole program, or null.
extern TKuVectorMarker *DraggedMarker;
