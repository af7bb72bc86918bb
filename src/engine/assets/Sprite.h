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

struct SpriteFiles {
    static std::string FileOf(const std::string& name)
    {
        return name + (name.starts_with("models/") ? ".json" : ".svg");
    }
};
struct ModelFiles {
    static std::string FileOf(const std::string& name) { return "models/" + name + ".json"; }
};
struct AudioFiles {
    static std::string FileOf(const std::string& name) { return "audio/" + name + ".ogg"; }
};

/// A picture: "icons/currency/Gold", or "models/units/Archer" for one rendered from a model.
using Sprite = ResourceName<SpriteFiles>;

/// "units/Archer".
using ModelName = ResourceName<ModelFiles>;

/// "ButtonClick".
using AudioClip = ResourceName<AudioFiles>;
