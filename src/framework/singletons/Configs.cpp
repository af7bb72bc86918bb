/*
 * Instantiates the configuration template unless an instance is registered, and turns a null
 * result into an exception naming the path.
 */
#include "framework/singletons/Configs.h"

#include "engine/scene/Templates.h"

Routine Configs::Load(std::stop_token token, std::string path)
{
    if (Exist())
        co_return;
    if (!co_await Templates::InstantiateAsync(path, Vec3{0}, token))
        throw std::runtime_error(
            fmt::format("Loading {} {}", path, token.stop_requested() ? "was cancelled" : "failed"));
}
