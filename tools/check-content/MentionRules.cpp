#include "check-content/Rules.h"
#include "engine/assets/Mentions.h"
#include "engine/assets/Resources.h"
#include "engine/models/ModelLibrary.h"
#include "engine/records/Records.h"
#include "framework/text/Locale.h"
#include "framework/text/LocaleData.h"

#include <set>

namespace {

void CheckFilesExist(Findings& findings)
{
    for (const auto& [file, place] : Mentions::Files())
        findings.Require(Resources::Exists(file), place, "there is no file {}", file);
}

void CheckTextsExist(Findings& findings)
{
    const std::string file = Locale::FileOf(ELang::EN);
    std::set<std::string> keys;
    for (const LocaleEntry& entry : FromJson<LocaleData>(Resources::Require(file), file).data)
        keys.insert(entry.sid);

    for (const auto& [key, place] : Mentions::Texts())
        findings.Require(keys.contains(key), place, "{} has no text {}", file, key);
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
    CheckTextsExist(findings);
    CheckModelsBuild(findings);
}
