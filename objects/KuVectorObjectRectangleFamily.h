#pragma once

#include "objects/KuVectorObjectRectangleBase.h"

#include <QString>

class TJSONObject;

// How the document makes the objects of the rectangle family: by its drawing tools and from
// their JSON elements. The document calls these from its mouse handler and its loader.
namespace KuVectorObjectRectangleFamily {

// A press with the rectangle, ellipse, circle, text or DXF tool: the object starts as a square
// of one screen pixel at the press point, is selected and becomes the object under
// construction, and its corner 3 follows the mouse. Null for any other tool.
TKuVectorObjectRectangleBase *CreateByTool(TKuVectorDraw *document, TKuVectorInsertMode mode,
                                           TPointD pressPoint);

// Whether the type text of a JSON element names a class of the family.
bool IsFamilyType(const QString &type);

// The object of one "VectorObjects" element of type "Rectangle", "Ellipse", "Circle", "Text"
// or "Dxf", built from its four "Points" and its "RotationMarker" and then its own keys; null,
// after the error box, when the points cannot be read, and for any other type.
TKuVectorObjectRectangleBase *AddFromJSON(TKuVectorDraw *document, const QString &type,
                                          const TJSONObject &json);

} // namespace KuVectorObjectRectangleFamily
