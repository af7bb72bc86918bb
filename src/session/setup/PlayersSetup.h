#pragma once

struct LoadSupport;

// The two ways in which a freshly loaded map gets its players, with their cities, units and relations.

/// For a new game: as chosen in the menu, each on a random capital site.
void SetPlayers(const LoadSupport& loadSupport);

/// For a continued game: exactly as saved.
void SetPlayersFromLoad(LoadSupport& loadSupport);
