#pragma once

#include <QObject>

// The drawing tools and stroke modes; their numbers are stored in files and compared.
namespace KuVectorTypes {
Q_NAMESPACE

enum TKuStrokeMode { vsmMeasure = 0, vsmDraw = 1 };
Q_ENUM_NS(TKuStrokeMode)

enum TKuVectorInsertMode {
    vimNone = 0,
    vimSelect = 1,
    vimScale = 2,
    vimLine = 3,
    vimRectangle = 4,
    vimSquare = 5,
    vimText = 6,
    vimAngle = 7,
    vimEllipse = 8,
    vimCircle = 9,
    vimPolygon = 10,
    vimPolyline = 11,
    vimBezier = 12,
    vimBezierClosed = 13,
    vimDxf = 14,
    vimInsertNode = 15,
    vimDeleteNode = 16,
    vimMagicWand = 17,
};
Q_ENUM_NS(TKuVectorInsertMode)

} // namespace KuVectorTypes

using KuVectorTypes::TKuStrokeMode;
using KuVectorTypes::TKuVectorInsertMode;
using enum KuVectorTypes::TKuStrokeMode;
using enum KuVectorTypes::TKuVectorInsertMode;
