#pragma once

#include "geometry/Homography.h"

#include <QImage>
#include <QPointF>

#include <array>

using TQuadrilateral = std::array<QPointF, 4>;

// Perspective correction of a picture: the projective transform that takes four corners of the
// picture to four target corners, applied to the whole picture by inverse mapping with
// nearest-neighbour sampling. The result is at most 8192 pixels on each side.
class THomographyFMX : public THomography {
public:
    static constexpr int MaxResultSide = 8192;

    THomographyFMX();

    // The picture region onto which the source lands, or a null image when the source is empty
    // or the transform cannot be used: the corners fix no transform, a picture corner lies on
    // or beyond the vanishing line, or the region does not fit. Leaves H holding the inverse
    // transform after a success. Pixels whose source point lies outside the picture are
    // transparent.
    QImage Warp(const QImage &source, const TQuadrilateral &srcQuad, const TQuadrilateral &dstQuad);

    // Warp onto the rectangle (0, 0), (0, height), (width, height), (width, 0).
    QImage WarpToRectangle(const QImage &source, const TQuadrilateral &srcQuad, int width,
                           int height);

    // The target corners of the last successful warp in pixels of its result, truncated toward
    // zero.
    TQuadrilateral ResultCorners;

private:
    struct TTargetRegion {
        long long MinX = 0;
        long long MinY = 0;
        double Scale = 1.0;
        int Width = 0;
        int Height = 0;
    };

    bool FindTargetRegion(int sourceWidth, int sourceHeight, TTargetRegion &region) const;
    void RenderInverse(const QImage &source, const TTargetRegion &region, QImage &result) const;
};
