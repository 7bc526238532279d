#include "platform/AllocatorTuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void TuneAllocatorForManyObjects()
{
#if defined(__GLIBC__) && defined(M_MXFAST)
    mallopt(M_MXFAST, 0);
#endif
}
