#pragma once

#include "geometry/QObject.h"

// A library object placed in the coordinates of whatever contains it: (X0, Y0) is where its own
// coordinate (0, 0) lies there.
class TQDataObject : public TQObject {
public:
    void Assign(const TQObject &source, bool dataOnly) override;
    // The largest coordinates the object covers.
    virtual void GetExtent(int &x, int &y) const = 0;

    void AssignData(const TQObject &source) { Assign(source, true); }

    std::int32_t X0 = 0;
    std::int32_t Y0 = 0;
};
