#pragma once

/// Adds developer mode to the run, if the content has it on. `isForced` turns it on whatever the content says, and adds
/// the log and frame-rate overlays and the screenshot key.
void InstallDeveloperTools(bool isForced);
