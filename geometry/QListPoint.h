#pragma once

#include "geometry/QListTemplate.h"
#include "geometry/QPoint.h"

#include <string>

// An owning list of points with a tag that every point it creates carries.
class TQListPoint : public TQListTemplate<TQPoint> {
public:
    void Assign(const TQObject &source, bool dataOnly) override;

    // Tab-separated "i x y" lines; origins and tags are not written.
    virtual void SaveToFile(const std::string &fileName) const;
    // Reads a file written by SaveToFile (or any comma text of three fields per line). False
    // when the file does not exist; a field that is not an integer raises TQException and keeps
    // the points read before it.
    virtual bool LoadFromFile(const std::string &fileName);

    bool AddPoint(std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t y0);

    std::int32_t Tag = 0;
};
