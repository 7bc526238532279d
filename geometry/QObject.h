#pragma once

#include <cstdint>

// Root of the region library's classes. Assign copies what a source has in common with this
// object; which parts are common is decided by the class of the source at run time.
class TQObject {
public:
    TQObject() = default;
    TQObject(const TQObject &) = default;
    TQObject &operator=(const TQObject &) = delete;
    virtual ~TQObject() = default;

    // dataOnly leaves settings alone that are not data (a list's tag, a mask's border).
    virtual void Assign(const TQObject &source, bool dataOnly);

    std::int32_t UserData1 = 0;
    std::int32_t UserData2 = 0;
};
