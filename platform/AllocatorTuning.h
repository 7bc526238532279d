#pragma once

// Sets the C library's allocator up for drawings of many objects, before anything is made.
// Deleting a large drawing frees some ten small blocks per object at once. glibc keeps small
// freed blocks in "fast bins" and, at the next large free, merges them with their neighbours in
// the bins' order, which jumps about the heap: with 100,000 objects half of the deletion went
// into that merging. Without fast bins each block is merged as it is freed, in the order the
// objects were made. Elsewhere a no-op.
void TuneAllocatorForManyObjects();
