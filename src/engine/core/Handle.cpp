/*
 * Raises the error for dereferencing a handle whose target is gone.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

void ThrowEmptyHandle()
{
    throw std::logic_error("An object was used that is missing or has been destroyed");
}
