/*
 * Adds the heap's in-use and separately mapped bytes, and turns the resident page count from /proc
 * into kilobytes.
 */
#include "autoplay/MemoryUse.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

MemoryUse MemoryUse::Now()
{
    const struct mallinfo2 heap = mallinfo2();
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {static_cast<int>((heap.uordblks + heap.hblkhd) / 1024),
            static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) / 1024)};
}
