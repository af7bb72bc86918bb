#pragma once

#include "engine/assets/Mentions.h"
#include "engine/records/JsonView.h"
#include "engine/records/JsonWriter.h"

#include <string>

/// The name of something in the content, empty for nothing. `Kind` says which file a name stands for.
template <class Kind>
struct ResourceName {
    std::string Name;

    ResourceName() = default;
    ResourceName(std::string name) : Name(std::move(name)) {}
    ResourceName(const char* name) : Name(name) {}

    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const ResourceName&) const = default;
    std::string File() const { return Kind::FileOf(Name); }

    void ReadFrom(const JsonView& json)
    {
        Name = json.IsNull() ? "" : json.AsString();
        if (*this)
            Mentions::AddFile(File(), json);
    }
    void WriteTo(JsonWriter& json) const { json.String(Name); }
};

struct SpriteNames {
    static std::string FileOf(const std::string& name)
    {
        return name + (name.starts_with("models/") ? ".json" : ".svg");
    }
};
struct ModelNames {
    static std::string FileOf(const std::string& name) { return "models/" + name + ".json"; }
};
struct AudioNames {
    static std::string FileOf(const std::string& name) { return "audio/" + name + ".ogg"; }
};

/// A picture: "icons/currency/Gold", or "models/units/Archer" for one rendered from a model.
using Sprite = ResourceName<SpriteNames>;

/// "units/Archer".
using ModelName = ResourceName<ModelNames>;

/// "ButtonClick".
using AudioClip = ResourceName<AudioNames>;
