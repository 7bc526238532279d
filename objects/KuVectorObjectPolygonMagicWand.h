#pragma once

#include "objects/KuVectorObjectPolygon.h"

#include <QImage>

#include <cstdint>
#include <vector>

// A polygon whose corners the magic wand finds: the connected region of pixels whose colour
// lies within the tolerance of the clicked pixel's colour, traced and simplified. After that it
// is an ordinary polygon; a new tolerance searches again from the same start point.
class TKuVectorObjectPolygonMagicWand : public TKuVectorObjectPolygon {
    Q_OBJECT
    Q_PROPERTY(uint Threshold READ GetThreshold WRITE SetThreshold)

public:
    // The picture is shared, not copied (a QImage shares its pixels), so it stays alive for
    // later searches whatever happens to the document's picture. With loading, the corners
    // come from the file and no search runs.
    TKuVectorObjectPolygonMagicWand(TKuVectorDraw *vectorDraw, const QImage *bitmap,
                                    TPointD startingPoint, std::uint32_t threshold, bool loading);

    QString GetTypeName() const override { return QStringLiteral("Magic Wand"); }

    // Adds the corners of the region around the start point; reports when nothing matches.
    void FindRegion(TPointD start, std::uint32_t threshold);
    std::uint32_t GetThreshold() const { return Threshold; }
    // Searches again with the new tolerance; the corners and the tolerance are replaced only
    // when the search finds a region with corners.
    void SetThreshold(std::uint32_t value);
    TPointD GetStartingPoint() const { return StartingPoint; }

    bool ObjectDetailsToJSON(TJSONObject *json) override;

protected:
    void CreatePropertyList();

private:
    // The outline corners of a search, or nothing (after the message when no pixel matched).
    std::vector<TPointD> SearchCorners(TPointD start, std::uint32_t threshold) const;
    void AddCorners(const std::vector<TPointD> &corners);

    QImage Bitmap;
    TPointD StartingPoint;
    std::uint32_t Threshold;
};
