#pragma once

#include "io/MyDxfFilter.h"

#include <QString>

#include <optional>

// One DXF drawing being imported: reads the file, places the block inserts, works out how
// many picture pixels one drawing unit is from the ruler calibration, and writes the drawing
// as path text in picture pixels (y growing upward, as in the file).
class TKUDxfObject {
public:
    TKUDxfObject() = default;
    ~TKUDxfObject();
    TKUDxfObject(const TKUDxfObject &) = delete;
    TKUDxfObject &operator=(const TKUDxfObject &) = delete;

    // Forgets the drawing and empties the shared layer and insert registries; ErrorText stays.
    void Clear();
    // The whole import: true with PathText set, or false with ErrorText set.
    bool ReadFile(const QString &fileName);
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
    bool ReadGraphObjects(TMyDxfFilter &filter);
    QString ScaleErrorText(int insUnits) const;
};
