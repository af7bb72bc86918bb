#include "check-content/Rules.h"
#include "engine/assets/Mentions.h"
#include "engine/assets/Resources.h"
#include "engine/models/ModelLibrary.h"
#include "engine/records/Records.h"

namespace {

void CheckFilesExist(Findings& findings)
{
    for (const auto& [file, place] : Mentions::Files())
        findings.Require(Resources::Exists(file), place, "there is no file {}", file);
}

void CheckModelsBuild(Findings& findings)
{
    ModelLibrary models(Resources::ContentFolder() / "models");
    for (const std::string& name : models.Names()) {
        try {
            models.Get(name);
        } catch (const RecordError& error) {
            findings.Add("models/" + name, "{}", error.what());
        }
    }
}

} // namespace

void CheckMentions(const GlobalSOContainer&, Findings& findings)
{
    CheckFilesExist(findings);
    CheckModelsBuild(findings);
}
