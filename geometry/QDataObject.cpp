#include "geometry/QDataObject.h"

void TQDataObject::Assign(const TQObject &source, bool dataOnly)
{
    TQObject::Assign(source, dataOnly);
    if (const auto *data = dynamic_cast<const TQDataObject *>(&source)) {
        X0 = data->X0;
        Y0 = data->Y0;
    }
}
