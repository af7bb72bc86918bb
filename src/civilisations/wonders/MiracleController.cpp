/*
 * Keeps the register of started wonders in step with each owner's FractionMiracle, the bonus hooks
 * and the side notices. A new stage, a change of territory, a demolition or a load comes in
 * through a public method, which updates the register and the owner's copy, then runs the
 * feature's hook or shows progress. Completion is read from the hex at each check, so it matters
 * whether the hex has counted its stages before or after the call.
 */
#include "civilisations/wonders/MiracleController.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/wonders/FractionMiracle.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "civilisations/wonders/MiracleSettings.h"
#include "ports/NoticesPort.h"
#include "session/save/SessionData.h"
#include "session/setup/SessionInstall.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexDestination.h"
#include "world/map/LoadSupport.h"

namespace {

/// Wonders stand below statuses in the column of side notices.
constexpr int NOTIFICATION_ORDER = 1;

} // namespace

void MiracleController::Initialize(const LoadSupport& loadSupport)
{
    if (!loadSupport.SessionData)
        return;
    // Each wonder is given to its owner as if newly gained, so OnCreated runs again for completed
    // ones. A hook that must not act twice has to tell a load apart itself.
    for (const auto& [type, saved] : loadSupport.SessionData->MiracleData.Miracle)
        GiveToOwner(_miracle.Add(type, MiracleData::Of(EntryOf(type), *loadSupport.HexPairs[saved.HexID])));
}

Fraction* MiracleController::GetMiracleOwner(InteractionActionType miracleType) const
{
    // Null means either that nobody has started the wonder or that its hex has no owner.
    // HasMiracle tells the two apart.
    const MiracleData* miracle = _miracle.Find(miracleType);
    return miracle ? miracle->Owner.Get() : nullptr;
}

void MiracleController::OnMiracleBuild(InteractionActionType miracleType, Fraction& owner, HexDestination& hex)
{
    // Whoever builds a stage owns the wonder, even if the hex has only just become theirs.
    if (GetMiracleOwner(miracleType) != &owner) {
        // Disown is used rather than TakeFromOwner because the hex has already counted the new
        // stage. If a new owner builds stage 5 of 5, IsCompleted is true by now, and TakeFromOwner
        // would call OnDestroyed for a bonus that the former owner never had.
        if (const MiracleData* unfinished = _miracle.Find(miracleType))
            Disown(*unfinished);
        owner.FractionMiracle().AddMiracle(_miracle.Set(miracleType, MiracleData::Of(EntryOf(miracleType), hex)));
    }

    const MiracleData& miracle = _miracle[miracleType];
    // With BuildsCount at 5, stages 1 to 4 renew the notice and the fifth completes the wonder.
    if (MiracleUtility::IsCompleted(miracle))
        Complete(miracle);
    else
        ShowProgress(miracle);
}

void MiracleController::Complete(const MiracleData& miracle)
{
    // The owner's FractionMiracle must hold the wonder by now, so that whatever the hook
    // recalculates finds the new bonus.
    miracle.Feature().OnCreated(*miracle.Owner);
    // Takes down the progress notice only. The wonder stays in the register and with its owner.
    RemoveMiracle(miracle.MiracleType);
    if (SessionInstall::SessionIsInitialized()) {
        _notices->SendNotify(_globalSOContainer->MiracleSettings->GetBuiltNotify(*miracle.HexUpgrade, *miracle.Owner),
                             NOTICE_SECONDS, miracle.Feature().ProgressIcon);
    }
}

void MiracleController::OnMiracleDestroyed(InteractionActionType miracleType)
{
    // Must come before the removal, because it works on a reference to the register's own entry.
    TakeFromOwner(_miracle[miracleType]);
    _miracle.RemoveAtKey(miracleType);
}

void MiracleController::UpdateMiracleOwner(InteractionActionType miracleType)
{
    MiracleData& miracle = _miracle[miracleType];
    const MiracleData current = MiracleData::Of(*miracle.HexUpgrade, *miracle.Hex);
    if (current.Owner == miracle.Owner)
        return;

    // The order matters: the old entry still names the former owner, who has to lose the wonder
    // before the entry is overwritten and the new owner gets it.
    TakeFromOwner(miracle);
    miracle = current;
    GiveToOwner(miracle);
}

void MiracleController::GiveToOwner(const MiracleData& miracle)
{
    // A wonder on unclaimed land stays in the register, with no bonus and no notice, until
    // UpdateMiracleOwner finds an owner for it.
    if (!miracle.Owner)
        return;
    miracle.Owner->FractionMiracle().AddMiracle(miracle);
    if (MiracleUtility::IsCompleted(miracle))
        miracle.Feature().OnCreated(*miracle.Owner);
    else
        ShowProgress(miracle);
}

void MiracleController::TakeFromOwner(const MiracleData& miracle)
{
    // The wonder leaves the owner's dictionary before OnDestroyed runs, so a recalculation in the
    // hook no longer counts its bonus.
    Disown(miracle);
    if (miracle.Owner && MiracleUtility::IsCompleted(miracle))
        miracle.Feature().OnDestroyed(*miracle.Owner);
}

void MiracleController::Disown(const MiracleData& miracle)
{
    RemoveMiracle(miracle.MiracleType);
    if (miracle.Owner)
        miracle.Owner->FractionMiracle().RemoveMiracle(miracle);
}

void MiracleController::ShowProgress(const MiracleData& miracle)
{
    if (miracle.Owner->IsHuman())
        _sideNotices->Send(GetNotification(miracle));
}

const SideNotificationInfo& MiracleController::GetNotification(const MiracleData& miracle)
{
    // The fixed parts are filled in once for each wonder, while the progress below is renewed on
    // every call. The returned reference points into _notifications and is good only until
    // RemoveMiracle erases the entry.
    if (!_notifications.ContainsKey(miracle.MiracleType)) {
        SideNotificationInfo fresh(miracle.Feature().ProgressIcon,
                                   std::bind_front(&MiracleController::OnNotificationClick, this), NOTIFICATION_ORDER,
                                   true, 0);
        fresh.TopContent.Text = miracle.HexUpgrade->NameLocale();
        fresh.BottomContent.Text = miracle.Feature().GetDescription();
        fresh.InteractionActionType = miracle.MiracleType;
        _notifications.Add(miracle.MiracleType, std::move(fresh));
    }

    SideNotificationInfo& notification = _notifications[miracle.MiracleType];
    notification.Progress = MiracleUtility::GetProgression(miracle);
    notification.BottomRightConent.Text = MiracleUtility::GetProgressionInfo(miracle);
    return notification;
}

void MiracleController::RemoveMiracle(InteractionActionType miracleType)
{
    if (const SideNotificationInfo* notification = _notifications.Find(miracleType)) {
        // The notice is taken down before its record is erased, since the pointer leads into that
        // record.
        _sideNotices->Remove(*notification);
        _notifications.RemoveAtKey(miracleType);
    }
}

void MiracleController::OnNotificationClick(const SideNotificationInfo& notification)
{
    // If the wonder has left the register by the time of the click, the camera stays where it is.
    if (const MiracleData* miracle = _miracle.Find(notification.InteractionActionType))
        _cameraContolller->SetFollow(miracle->Hex->Object(), false);
}

const HexUpgrade& MiracleController::EntryOf(InteractionActionType miracleType) const
{
    return *_globalSOContainer->CellImprovments->Upgrades[miracleType];
}
