#pragma once

#include "objects/KuVectorObject.h"

// Base of the objects that turn as a whole (the rectangle family and the point lists): adds
// the rotation handle. Dragging it turns the object about its centre, which each family works
// out in its Update.
class TKuVectorObjectShape : public TKuVectorObject {
    Q_OBJECT
public:
    TKuVectorObjectShape(TKuVectorDraw *vectorDraw, bool creating);

    // Places the rotation handle without turning anything: the next Update with the rotation
    // handle sees no turn, because its previous point is the same. A point that is not finite
    // is refused.
    void SetRotationMarkerPoint(TPointD point);
};
