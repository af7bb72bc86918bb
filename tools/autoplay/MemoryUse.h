#pragma once

#include <boost/describe.hpp>

/// What the process holds, in kilobytes.
struct MemoryUse {
    int HeapKb = 0;
    int ResidentKb = 0; ///< Also counts what Qt maps for itself, but moves in leaps.

    static MemoryUse Now();
};
BOOST_DESCRIBE_STRUCT(MemoryUse, (), (HeapKb, ResidentKb))
