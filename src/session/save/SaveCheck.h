#pragma once

struct GlobalSOContainer;
struct SessionData;

/// Throws RecordError, saying what is wrong, unless the session can be restored with the given settings.
void CheckSave(const SessionData& session, const GlobalSOContainer& settings);
