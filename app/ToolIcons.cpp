#include "app/ToolIcons.h"

QIcon ToolIcon(const char *)
{
    return QIcon();
}
