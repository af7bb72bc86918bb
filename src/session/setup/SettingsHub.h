#pragma once

/// Reads every settings asset and binds the hub. Throws RecordError, naming the file and the place of the mistake.
void LoadSettingsHub();
