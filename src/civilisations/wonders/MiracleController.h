#pragma once

#include "civilisations/wonders/MiracleData.h"
#include "engine/scene/Component.h"
#include "ports/SideNoticesPort.h"

class CameraContolller;
class NoticesPort;
struct GlobalSOContainer;
struct LoadSupport;

/// The register of started wonders. Each exists at most once, and belongs to whoever holds its hex.
class MiracleController final : public Component {
public:
    /// Restores the saved wonders, once the territories are in place.
    void Initialize(const LoadSupport& loadSupport);
    SerializableMiracle Serialize() const { return {_miracle}; }

    /// Started anywhere, by anyone.
    bool HasMiracle(InteractionActionType miracleType) const { return _miracle.ContainsKey(miracleType); }
    const MiracleData& GetMiracleData(InteractionActionType miracleType) const { return _miracle[miracleType]; }
    Fraction* GetMiracleOwner(InteractionActionType miracleType) const;

    /// After the hex has counted the new stage.
    void OnMiracleBuild(InteractionActionType miracleType, Fraction& owner, HexDestination& hex);
    /// Before the hex forgets its stages, which tell whether there was a bonus to take away.
    void OnMiracleDestroyed(InteractionActionType miracleType);
    /// Hands the wonder to whoever holds its hex now.
    void UpdateMiracleOwner(InteractionActionType miracleType);

    /// The wonder's side notice, brought up to date.
    const SideNotificationInfo& GetNotification(const MiracleData& miracle);
    /// Takes that notice down.
    void RemoveMiracle(InteractionActionType miracleType);
    void OnNotificationClick(const SideNotificationInfo& notification);

private:
    const HexUpgrade& EntryOf(InteractionActionType miracleType) const;
    void GiveToOwner(const MiracleData& miracle);
    void TakeFromOwner(const MiracleData& miracle);
    void Disown(const MiracleData& miracle);
    void ShowProgress(const MiracleData& miracle);
    void Complete(const MiracleData& miracle);

    SerializableDictionary<InteractionActionType, MiracleData> _miracle;
    SerializableDictionary<InteractionActionType, SideNotificationInfo> _notifications;
    Inject<CameraContolller> _cameraContolller;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<NoticesPort> _notices;
    Inject<SideNoticesPort> _sideNotices;
};
