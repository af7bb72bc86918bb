#pragma once

#include <string>
#include <string_view>

struct GlobalSOContainer;
struct SessionData;

/// Throws RecordError, saying what is wrong, unless the session can be restored with the given settings.
void CheckSave(const SessionData& session, const GlobalSOContainer& settings);

/// A saved session that holds everything that the game writes, checked as above. Throws RecordError.
SessionData ReadSave(std::string_view text, std::string fileName, const GlobalSOContainer& settings);
