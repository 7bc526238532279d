#include "geometry/QEdge.h"

#include "geometry/QMaskKernels.h"
#include "geometry/QROIL.h"

bool TQEdge::Trace(const TQROIL &region, int connectivity)
{
    Items.clear();
    const QMaskKernels::TMaskView view{region.Data(), region.SizeX(), region.SizeY(),
                                       region.SizeY(), 1};
    for (const QMaskKernels::TPixel &pixel : QMaskKernels::TraceOutline(view, connectivity))
        AddPoint(pixel.X, pixel.Y, region.X0, region.Y0);
    return true;
}

void TQEdge::Simplify(double tolerance)
{
    if (Count() < 3)
        return;
    std::vector<QMaskKernels::TOutlinePoint> points;
    points.reserve(Items.size());
    for (const auto &item : Items)
        points.push_back(
            {std::int64_t{item->X0} + item->X, std::int64_t{item->Y0} + item->Y, item->X, item->Y});
    std::vector<std::unique_ptr<TQPoint>> kept;
    for (const std::size_t index : QMaskKernels::SimplifiedIndexes(points, tolerance))
        kept.push_back(std::move(Items[index]));
    Items = std::move(kept);
}
