#pragma once

#include "check-content/Findings.h"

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
/// Every text that the settings name exists, and every language has all texts with their placeholders.
void CheckTexts(const GlobalSOContainer& settings, Findings& findings);
/// Every model builds, and every file that the settings name exists.
void CheckMentions(const GlobalSOContainer& settings, Findings& findings);

/// Reads all settings as the game does when it starts, then applies every topic's rules.
Findings CheckContent();
