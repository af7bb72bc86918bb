#pragma once

#include "check-content/Findings.h"

#include <string>
#include <string_view>
#include <vector>

struct GlobalSOContainer;

// One function for each topic, in a file of its own. Rules.cpp lists them.

void CheckCultures(const GlobalSOContainer& settings, Findings& findings);
void CheckStatuses(const GlobalSOContainer& settings, Findings& findings);
void CheckImprovements(const GlobalSOContainer& settings, Findings& findings);
void CheckUnits(const GlobalSOContainer& settings, Findings& findings);
void CheckTechnologies(const GlobalSOContainer& settings, Findings& findings);
void CheckComputerPlayers(const GlobalSOContainer& settings, Findings& findings);
void CheckEvents(const GlobalSOContainer& settings, Findings& findings);
void CheckEpochs(const GlobalSOContainer& settings, Findings& findings);
void CheckMaps(const GlobalSOContainer& settings, Findings& findings);
void CheckTutorialSession(const GlobalSOContainer& settings, Findings& findings);
/// Gold that the rules charge or pay is never below zero.
void CheckPrices(const GlobalSOContainer& settings, Findings& findings);
/// Every text that the settings name exists, and every language has all texts with their placeholders.
void CheckTexts(const GlobalSOContainer& settings, Findings& findings);
/// Every model builds, and every file that the settings name exists.
void CheckMentions(const GlobalSOContainer& settings, Findings& findings);

/// A key that a JSON object gives again, and the line where it does.
struct RepeatedKey {
    int Line = 0;
    std::string Key;
};
/// Throws RecordError for a text that is not JSON.
std::vector<RepeatedKey> RepeatedKeys(std::string_view text, const std::string& fileName);
/// Every JSON file of the content can be read and gives each key of an object once.
void CheckFiles(Findings& findings);

/// Reads all settings as the game does when it starts, then applies every topic's rules.
Findings CheckContent();
