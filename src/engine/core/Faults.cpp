/*
 * Counts a fault before logging it, so that log listeners already find it in the count.
 */
#include "engine/core/Faults.h"

#include "engine/core/EngineStatic.h"
#include "engine/core/Log.h"

namespace {

EngineStatic<int> count;

} // namespace

void Faults::Report(std::string_view what)
{
    ++*count;
    Log::Write(LogLevel::Fault, what);
}

int Faults::Count()
{
    return *count;
}
