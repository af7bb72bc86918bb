#pragma once

#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// The file that a settings asset was read from.
template <class Asset>
std::string PlaceOf(const Asset& asset)
{
    return Assets::FileOf(Assets::NameOf(&asset));
}

/// The breaches of the content's rules that have been found so far.
class Findings {
public:
    /// `place` names the file, and where in it the breach is: "settings/units/Spy.json: Info".
    template <class... Arguments>
    void Add(std::string_view place, fmt::format_string<Arguments...> problem, Arguments&&... arguments)
    {
        _lines.push_back(fmt::format("{}: {}", place, fmt::format(problem, std::forward<Arguments>(arguments)...)));
    }

    /// Adds the problem unless the rule holds.
    template <class... Arguments>
    void Require(bool holds, std::string_view place, fmt::format_string<Arguments...> problem, Arguments&&... arguments)
    {
        if (!holds)
            Add(place, problem, std::forward<Arguments>(arguments)...);
    }

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};
