#include "app/HeapPolicy.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace swish {

void UseHeapThatGivesMemoryBack() {
#if defined(__GLIBC__)
  // Lower and the blocks made and dropped every frame cost a fresh mapping each, page faults
  // and all; higher and the transient blocks that are kept resident stay in the heap.
  constexpr int kOwnMappingBytes = 1 << 20;
  constexpr int kTrimBytes = 4 << 20;
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kTrimBytes);
#endif
}

}  // namespace swish
