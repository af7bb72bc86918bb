#pragma once

#include "engine/records/JsonView.h"

#include <fmt/format.h>

/// A model file that is well-formed but describes something that cannot be built.
class ModelError : public RecordError {
public:
    ModelError(std::string_view file, std::string_view place, std::string_view problem)
        : RecordError(fmt::format("{}: {}: {}", file, place, problem))
    {}
};
