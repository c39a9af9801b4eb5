#pragma once
// How the process's allocator gives memory back. glibc raises its threshold for giving a large
// block a mapping of its own each time such a block is freed (up to 32 MB), after which the
// large blocks a run makes and drops (a mesh level's arrays before upload, the driver's buffers
// and pipeline state) land in the heap, whose pages stay resident once freed: in 20 s of the bot
// in the window the heap held 66 MB for 26 MB in use. Fixed thresholds keep every block of
// 1 MB or more in its own mapping, returned when freed, and trim the heap's free top past 4 MB.

namespace swish {

// Call first in main, before any thread starts. Does nothing where the allocator is not glibc's.
void UseHeapThatGivesMemoryBack();

}  // namespace swish
