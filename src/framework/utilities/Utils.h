#pragma once

#include "framework/utilities/ExtensionMethods.h"

#include <boost/describe.hpp>
#include <fmt/format.h>

#include <string>
#include <vector>

/// The pages that the game can open. An empty address opens nothing.
struct LinksSettings {
    std::string StoreDetails; ///< The store's details link, up to where the package's identifier goes.
    std::string PackageId;
    std::string TermsAndPrivacy;
    std::string SocialProfile;
};
BOOST_DESCRIBE_STRUCT(LinksSettings, (), (StoreDetails, PackageId, TermsAndPrivacy, SocialProfile))

/// Ranges, links and other odd jobs.
class Utils {
public:
    static bool InRange(int value, int minInclusive, int maxInclusive)
    {
        return value >= minInclusive && value <= maxInclusive;
    }

    static float Remap(float value, float oldFrom, float oldTo, float newFrom, float newTo);
    static float Remap(float value, Vec2 from, Vec2 to, bool isClamped);

    /// "( 1<tab>2<tab> )", without the null elements of a list of pointers or optionals.
    template <class T>
    static std::string ListToString(const std::vector<T>& list)
    {
        if (list.empty())
            return {};
        std::string text = "( ";
        for (const T& element : list)
            text += Entry(element);
        return text + " )";
    }

    template <class T>
    static T GetRandomFromList(const std::vector<T>& entries)
    {
        return ExtensionMethods::Random(entries);
    }

    /// Appends the first T of the object and of each of its descendants, depth first.
    template <class T>
    static void FindAllComponents(const SceneObject& object, std::vector<T*>& foundList)
    {
        if (T* found = object.Get<T>())
            foundList.push_back(found);
        for (const SceneObject* child : object.Children())
            FindAllComponents(*child, foundList);
    }

    static std::string RemoveAllWhitespacesAndNewLines(std::string text);

    /// Uses the key's low 16 bits. Doing it twice gives the text back.
    static std::u16string XorEncryption(std::u16string text, int key);

    /// Keeps the screen awake, and the log silent outside development.
    static void SleepAndLogDisable();

    static void OpenURL(const std::string& url, const std::string& pageTitle = {});
    static void OpenGameStoreUrl();
    static void OpenTermsAndPrivacyUrl();
    static void OpenInstagramUrl();

    /// Creates the template registered at Configs::ADDRESS under the parent.
    static Routine LoadConfigPrefab(Handle<SceneObject> parent);

private:
    template <class T>
    static std::string Entry(const T& element)
    {
        if constexpr (requires { element.ToString(); })
            return element.ToString() + '\t';
        else if constexpr (requires { *element; } && !std::is_same_v<T, const char*>)
            return element ? Entry(*element) : "";
        else
            return fmt::format("{}\t", element);
    }
};
