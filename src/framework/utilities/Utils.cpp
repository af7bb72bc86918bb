/*
 * Gathers number mapping, text changes, application switches and links. The link methods read
 * their addresses from the tuning and pass them to OpenURL, which raises an event on the
 * application instead of opening the page itself.
 */
#include "framework/utilities/Utils.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/Templates.h"
#include "framework/singletons/Configs.h"

namespace {

const Tuning<LinksSettings> LINKS("services/Links");

} // namespace

float Utils::Remap(float value, float oldFrom, float oldTo, float newFrom, float newTo)
{
    // Mapping 5 from 0..10 to 0..100 gives 0 + 0.5 * 100 = 50. The old ends must differ, as their
    // distance is the divisor.
    return newFrom + (value - oldFrom) / (oldTo - oldFrom) * (newTo - newFrom);
}

float Utils::Remap(float value, Vec2 from, Vec2 to, bool isClamped)
{
    const float result = Remap(value, from.x, from.y, to.x, to.y);
    // The target range may run downwards, such as from 10 to 0, while std::clamp needs its lower
    // bound first.
    return isClamped ? std::clamp(result, std::min(to.x, to.y), std::max(to.x, to.y)) : result;
}

std::string Utils::RemoveAllWhitespacesAndNewLines(std::string text)
{
    return ExtensionMethods::RemoveNewLinesAndSpaces(std::move(text));
}

std::u16string Utils::XorEncryption(std::u16string text, int key)
{
    for (char16_t& letter : text)
        letter ^= static_cast<char16_t>(key);
    return text;
}

void Utils::SleepAndLogDisable()
{
    Application::Get().KeepsScreenAwake = true;
    Log::SetEnabled(Application::Get().IsDevelopment);
}

void Utils::OpenURL(const std::string& url, const std::string& /*pageTitle*/)
{
    if (!url.empty())
        Application::Get().UrlRequested.Raise(url);
}

void Utils::OpenGameStoreUrl()
{
    // Checked here because the package's identifier alone would make a non-empty address, which
    // OpenURL would pass on.
    if (!LINKS->StoreDetails.empty())
        OpenURL(LINKS->StoreDetails + LINKS->PackageId);
}

void Utils::OpenTermsAndPrivacyUrl()
{
    OpenURL(LINKS->TermsAndPrivacy);
}

void Utils::OpenInstagramUrl()
{
    OpenURL(LINKS->SocialProfile);
}

Routine Utils::LoadConfigPrefab(Handle<SceneObject> parent)
{
    SceneObject* configs = co_await Templates::InstantiateAsync(Configs::ADDRESS);
    if (!configs)
        Log::Error("Unable to load Confgis!");
    else if (parent)
        configs->SetParent(parent);
}
