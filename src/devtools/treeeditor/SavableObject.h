#pragma once

#include "engine/scene/Component.h"

#include <string>

enum class SaveIdentifierType { None, TransformAlignerData };

/// Something that an authoring tool remembers about an object.
struct SaveData {
    virtual ~SaveData() = default;
    virtual SaveIdentifierType GetIdentifier() const { return SaveIdentifierType::None; }
};

struct TransformAlignerData : SaveData {
    SaveIdentifierType GetIdentifier() const override { return SaveIdentifierType::TransformAlignerData; }
};

/// Names an object for the authoring tools. A running game has no use for it, so it removes itself.
class SavableObject final : public Component {
public:
    explicit SavableObject(std::string instanceID) : _instanceID(std::move(instanceID)) {}

    const std::string& GetSavableID() const { return _instanceID; }

private:
    void Start() override { DestroyComponent(); }

    std::string _instanceID;
};
