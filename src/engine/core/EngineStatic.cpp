/*
 * Chains each EngineStatic into one list on construction, so that ResetAll reaches them.
 */
#include "engine/core/EngineStatic.h"

#include <utility>

namespace {

// Initialised at compile time, so statics constructed in other files find it ready.
constinit EngineStaticBase* first = nullptr;

} // namespace

EngineStaticBase::EngineStaticBase() : _next(std::exchange(first, this)) {}

void EngineStaticBase::ResetAll()
{
    for (EngineStaticBase* variable = first; variable; variable = variable->_next)
        variable->Reset();
}
