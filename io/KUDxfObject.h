#pragma once

#include "io/MyDxfFilter.h"

#include <QString>

#include <limits>
#include <optional>

class QSizeF;

// One DXF drawing being imported: reads the file, places the block inserts, works out how
// many picture pixels one drawing unit is from the ruler calibration, and writes the drawing
// as path text in picture pixels (y growing upward, as in the file), measured from the lower
// left corner of the drawing's own extent, so that a drawing far from its origin keeps small
// numbers.
class TKUDxfObject {
public:
    TKUDxfObject() = default;
    ~TKUDxfObject();
    TKUDxfObject(const TKUDxfObject &) = delete;
    TKUDxfObject &operator=(const TKUDxfObject &) = delete;

    // Forgets the drawing and empties the shared layer and insert registries; ErrorText stays.
    void Clear();
    // The whole import: true with PathText set, or false with ErrorText set; it throws
    // nothing. A drawing larger than the path reader's coordinate range is refused.
    bool ReadFile(const QString &fileName);
    // "Error #90" for the file, followed by the reason when one is given.
    static QString UnreadableText(const QString &fileName, const QString &reason = {});
    static constexpr const char *OutOfMemoryReason = "There is not enough memory to read the file.";
    // Picture pixels per drawing unit for the $INSUNITS code and $DIMSCALE of a file.
    std::optional<double> CalcScale(int insUnits, double dimScale) const;
    QString BuildPathData(double pixelsPerDrawingUnit) const;

    QString FileName;
    TKUGraphObjectSet GraphObjects;
    double ScalePixel = 0; // picture pixels that match ScaleValue ruler units
    double ScaleValue = 0;
    QString ScaleUnit; // the ruler's unit text
    QString PathText;
    QString ErrorText;

private:
    // The box of every entity that goes into the path, in drawing units.
    struct TExtent {
        double MinX = std::numeric_limits<double>::infinity();
        double MinY = std::numeric_limits<double>::infinity();
        double MaxX = -std::numeric_limits<double>::infinity();
        double MaxY = -std::numeric_limits<double>::infinity();
        bool IsEmpty() const { return MinX > MaxX; }
    };

    bool ReadDrawing(const QString &fileName);
    bool ReadGraphObjects(TMyDxfFilter &filter);
    TExtent WrittenExtent() const;
    // The extent's size in picture pixels; not finite when it overflows.
    QSizeF PixelSize(double pixelsPerDrawingUnit) const;
    QString ScaleErrorText(int insUnits) const;
    QString SizeErrorText(const QSizeF &size) const;
};
