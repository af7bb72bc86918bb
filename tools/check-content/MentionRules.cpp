/*
 * Checks what the content refers to: files mentioned by what has been read, models in the models
 * folder, and sound clips. CheckMentions runs the three checks in turn, and each adds its breaches
 * to the shared findings.
 */
#include "check-content/Rules.h"
#include "engine/assets/Mentions.h"
#include "engine/assets/Resources.h"
#include "engine/models/ModelLibrary.h"
#include "engine/records/Enums.h"
#include "engine/records/Records.h"
#include "services/sound/SoundManager.h"

namespace {

const Tuning<SoundManagerSettings> SOUNDS("scene/SoundManager");

void CheckFilesExist(Findings& findings)
{
    for (const auto& [file, place] : Mentions::Files())
        findings.Require(Resources::Exists(file), place, "there is no file {}", file);
}

void CheckModelsBuild(Findings& findings)
{
    ModelLibrary models(Resources::ContentFolder() / "models");
    for (const std::string& name : models.Names()) {
        // The try sits inside the loop, so one model that fails with a RecordError is named and
        // the next is still built.
        try {
            models.Get(name);
        } catch (const RecordError& error) {
            findings.Add("models/" + name, "{}", error.what());
        }
    }
}

/// The game may play any sound but `None`, so each needs a clip.
void CheckSoundsHaveClips(Findings& findings)
{
    for (const SoundType sound : EnumValues<SoundType>()) {
        // None passes by the first half of the test, without a lookup.
        findings.Require(sound == SoundType::None || SOUNDS->SoundsContainer->Sounds.ContainsKey(sound),
                         "settings/SoundsContainer", "{} has no clip", EnumName(sound));
    }
}

} // namespace

void CheckMentions(const GlobalSOContainer&, Findings& findings)
{
    CheckFilesExist(findings);
    CheckModelsBuild(findings);
    CheckSoundsHaveClips(findings);
}
