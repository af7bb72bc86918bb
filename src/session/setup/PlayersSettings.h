#pragma once

#include "framework/text/LocaleKey.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

/// What the leaders are called.
struct PlayersSettings {
    LocaleKey PlayerName;
    std::vector<std::string> Names; ///< For computer players.

    /// Makes every name free again.
    void Reset() { _notUsedNames = Names; }
    /// A random name that no one has had since the last Reset. Throws when they have run out.
    std::string GetName();

private:
    std::vector<std::string> _notUsedNames;
};
BOOST_DESCRIBE_STRUCT(PlayersSettings, (), (PlayerName, Names))
