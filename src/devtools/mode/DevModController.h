#pragma once

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"

struct DevModSettings {
    static constexpr const char* NAME = "scene/DevModController";

    bool DevMod = false;
};
BOOST_DESCRIBE_STRUCT(DevModSettings, (), (DevMod))

/// Switches developer mode. Unless the content starts with it on, it removes itself and the mode stays off.
class DevModController final : public Component {
public:
    CallbackList<> Activated;
    CallbackList<> Deactivated;

    static DevModController* Instance() { return Container::Find<DevModController>(); }
    static bool IsActive();

    void SwitchDevMod();
    /// Opens the scene anew.
    static void Reload();

private:
    void Awake() override;
};
