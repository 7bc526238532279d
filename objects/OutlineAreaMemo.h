#pragma once

#include "geometry/MathPolygon.h"

#include <QPointF>

#include <vector>

// The area enclosed by the outer outline of a polygon (the outline of crossing edges, as
// TracePolygonOutline traces it), remembered between calls with how the tracing ended. A polygon
// whose outline is its own corner cycle (it touches and crosses nowhere) and that changes by one
// corner without the two edges at that corner touching any other edge keeps that property: its
// area is then the same sum over the same corners in the same order, found in linear time
// instead of tracing the outline again. Every other change traces the outline in full.
class TOutlineAreaMemo {
public:
    // 0 when no outline was traced.
    double Area(const std::vector<QPointF> &points);
    // How tracing the outline of these points ended.
    TOutlineResult Result(const std::vector<QPointF> &points);

private:
    void Refresh(const std::vector<QPointF> &points);
    bool FollowOneCornerMove(const std::vector<QPointF> &points);
    void Trace(const std::vector<QPointF> &points);
    bool EdgesAtCornerTouchNothing(const std::vector<QPointF> &points, std::size_t corner) const;

    std::vector<QPointF> m_points;
    double m_area = 0;
    TOutlineResult m_result = TOutlineResult::NotTraced;
    bool m_known = false;
    bool m_outlineIsCycle = false;
};
