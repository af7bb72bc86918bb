#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Opens web pages and takes screenshots when the game asks for them.
class DesktopRequests final : public Component {
public:
    /// Only these are opened: any other kind of address could start a program.
    static bool IsWebAddress(const std::string& address);

private:
    void Awake() override;
};
