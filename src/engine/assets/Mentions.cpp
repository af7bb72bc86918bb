/*
 * Records which files and text keys the content names, each with the first place that does so.
 * AddFile and AddText fill two separate maps while content is read, and RequireFiles then checks
 * the files against Resources.
 */
#include "engine/assets/Mentions.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineStatic.h"
#include "engine/records/JsonView.h"

#include <fmt/format.h>

namespace {

EngineStatic<Mentions::Places> files;
EngineStatic<Mentions::Places> texts;

void Add(Mentions::Places& places, std::string name, const JsonView& place)
{
    // Names read in another dialect are not recorded. Checking first also avoids working out a
    // place that would be thrown away: later mentions leave the entry as it is.
    if (place.GetDialect() == Dialect::Content && !places.contains(name))
        places.emplace(std::move(name), place.Place());
}

} // namespace

void Mentions::AddFile(std::string path, const JsonView& place)
{
    Add(*files, std::move(path), place);
}

void Mentions::AddText(std::string key, const JsonView& place)
{
    Add(*texts, std::move(key), place);
}

const Mentions::Places& Mentions::Files()
{
    return *files;
}

const Mentions::Places& Mentions::Texts()
{
    return *texts;
}

void Mentions::RequireFiles()
{
    // The map is sorted, so the file reported is the first by path, not the first that was read.
    for (const auto& [path, place] : *files) {
        if (!Resources::Exists(path))
            throw RecordError(fmt::format("{}: there is no file {}", place, path));
    }
}
