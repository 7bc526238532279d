#include "geometry/QObject.h"

void TQObject::Assign(const TQObject &source, bool)
{
    UserData1 = source.UserData1;
    UserData2 = source.UserData2;
}
