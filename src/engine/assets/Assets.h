#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/EngineStatic.h"
#include "engine/records/Records.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

/// The classes that a polymorphic asset may name as its "Kind". Its base offers `static AssetKinds<Base> Kinds()`.
template <class Base>
struct AssetKind {
    std::string_view Name;
    std::shared_ptr<Base> (*Create)();
    void (*Read)(const JsonView& json, Base& asset);

    template <class Derived>
    static AssetKind Of(std::string_view name)
    {
        return {name, []() -> std::shared_ptr<Base> { return std::make_shared<Derived>(); },
                [](const JsonView& json, Base& asset) { ReadValue(json, static_cast<Derived&>(asset)); }};
    }
};

template <class Base>
using AssetKinds = std::vector<AssetKind<Base>>;

/// The settings assets: one record per file under settings/, read once and kept for the engine's life.
/// An asset refers to another through a plain pointer, which its file writes as the other's name.
class Assets {
public:
    /// Throws RecordError.
    template <class T>
    static T& Load(const std::string& name)
    {
        if constexpr (requires { T::Kinds(); }) {
            T* asset = dynamic_cast<T*>(&LoadKind(name, &T::Kinds));
            if (!asset)
                FailType(name);
            return *asset;
        } else {
            if (T* known = Find<T>(name))
                return *known;
            const JsonDocument document = Open(name);
            T& asset = Keep(name, std::make_shared<T>());
            ReadValue(document.Root(), asset);
            return asset;
        }
    }

    static std::string FileOf(const std::string& name) { return "settings/" + name + ".json"; }
    static std::string NameOf(const void* asset);
    static std::vector<std::string> LoadedNames();

private:
    template <class Base>
    static Base& LoadKind(const std::string& name, AssetKinds<Base> (*kinds)())
    {
        if (Base* known = Find<Base>(name))
            return *known;
        const JsonDocument document = Open(name);
        const JsonView root = document.Root();
        const JsonView chosen = root.Field("Kind");
        std::vector<std::string_view> choices;
        for (const AssetKind<Base>& kind : kinds()) {
            if (kind.Name == chosen.AsString()) {
                Base& asset = Keep(name, kind.Create());
                kind.Read(root, asset);
                return asset;
            }
            choices.push_back(kind.Name);
        }
        records::FailChoice(chosen, choices);
    }

    template <class T>
    static T* Find(const std::string& name)
    {
        const std::any* kept = FindKept(name);
        if (!kept)
            return nullptr;
        if (const auto* asset = std::any_cast<std::shared_ptr<T>>(kept))
            return asset->get();
        FailType(name);
    }

    /// An asset is kept before it is read, so that assets may refer to each other in a circle.
    template <class T>
    static T& Keep(const std::string& name, const std::shared_ptr<T>& asset)
    {
        KeepAny(name, asset, asset.get());
        return *asset;
    }

    static JsonDocument Open(const std::string& name);
    static const std::any* FindKept(const std::string& name);
    static void KeepAny(const std::string& name, std::any asset, const void* address);
    [[noreturn]] static void FailType(const std::string& name);
};

template <class T>
struct AssetLink {
    static T* Find(const JsonView& json, std::string_view text)
    {
        if (json.GetDialect() != Dialect::Content)
            return nullptr;
        const std::string name(text);
        if (!Resources::Exists(Assets::FileOf(name)))
            json.Fail(fmt::format("there is no asset {}", name));
        return &Assets::Load<T>(name);
    }

    static std::string NameOf(const T& asset) { return Assets::NameOf(&asset); }
};

/// The list of every Tuning in the program.
class TuningBase {
public:
    /// Reads them all, so that a mistake in one stops the start and not a game.
    static void LoadAll();

protected:
    TuningBase();
    ~TuningBase() = default;
    virtual void Load() const = 0;

private:
    const TuningBase* _next;
};

/// A component's own settings asset, declared once in its .cpp file:
///     const Tuning<HexBounceSettings> SETTINGS("scene/HexBounce");
template <class T>
class Tuning final : TuningBase {
public:
    explicit Tuning(const char* name) : _name(name) {}

    const T* operator->() const { return &**this; }
    const T& operator*() const
    {
        Load();
        return **_asset;
    }

private:
    void Load() const override
    {
        if (!*_asset)
            *_asset = &Assets::Load<T>(_name);
    }

    const char* _name;
    mutable EngineStatic<const T*> _asset;
};
