/*
 * Asks for a rating and remembers the answer. ShowRateUs weighs the condition, the stored answer
 * and the delay; OpenPrompt then creates the dialog, whose buttons lead to OnYesClick or Postpone.
 * A yes goes on to the store's review flow, while a no or a close starts the delay afresh.
 */
#include "services/review/RateUsController.h"

#include "engine/assets/Assets.h"
#include "framework/storage/Persistence.h"
#include "services/review/RateUsSettings.h"
#include "services/review/ReviewService.h"

namespace {

const Tuning<RateUsSettings> SETTINGS(RateUsSettings::NAME);

/// The delay is kept in UTC, so that neither travel nor summer time changes it.
LocalTime UtcNow()
{
    // LocalTime merely carries the UTC value here, so compare it only with times from this same
    // function.
    return LocalTime{Time::Wall().time_since_epoch()};
}

} // namespace

void RateUsController::ShowRateUs(int intParam, bool boolParam, float floatParam)
{
    if (!ShowRateUsCondition(intParam, boolParam, floatParam))
        return;
    const int result = GetRateUsResult();
    // AGREED matches neither case, which is what ends the asking.
    if (result == NEVER_ANSWERED || (result == DECLINED && IsRateUsDelayElapsed()))
        ShowRateUsPanel();
}

void RateUsController::ReRateUsRoutine()
{
    // Goes by the delay alone, without the stored answer or ShowRateUsCondition.
    if (IsRateUsDelayElapsed())
        ShowRateUsPanel();
}

int RateUsController::GetRateUsResult() const
{
    return Persistence::GetEncrypted(RateUsResultSaveKey, NEVER_ANSWERED);
}

bool RateUsController::IsRateUsDelayElapsed() const
{
    const auto stored = Persistence::GetEncrypted<std::string>(RateUsLastShow, "");
    const std::optional<LocalTime> lastShow = ParseTime(stored, Persistence::DTFormatSec);
    // A time that cannot be parsed counts as elapsed. With a delay of 3600, a refusal at 10:00
    // holds until 11:00.
    return !lastShow || UtcNow() - *lastShow >= std::chrono::duration<double>(SETTINGS->RateUsDelaySec);
}

void RateUsController::OnYesClick()
{
    // Saved before the review starts, so the yes stands however the store's flow ends.
    Persistence::SaveEncrypted(RateUsResultSaveKey, AGREED);
    PlatformNativeRateUs();
    ClosePrompt();
}

Routine RateUsController::OpenPrompt()
{
    // An answer that nothing could receive would only be recorded as given.
    const ReviewService* service = Container::Find<ReviewService>();
    if (!service || !service->IsAvailable())
        co_return;
    co_await NextFrame{};
    UIRateUsInstance = UIInfoPanelRef();
    if (!UIRateUsInstance)
        co_return;
    const Handle self(this);
    UIRateUsInstance->Toggle(
        true, [self] { self->OnYesClick(); }, [self] { self->OnNoClick(); }, [self] { self->OnCloseClick(); });
}

Routine RateUsController::Review()
{
    const Inject<ReviewService> service;
    const ReviewRequest request = co_await service->RequestReviewFlow();
    ReviewErrorCode error = request.Error;
    // The launch needs the request's ReviewInfo, so it runs only after a request without error;
    // either step's error ends up in the log.
    if (error == ReviewErrorCode::NoError)
        error = co_await service->LaunchReviewFlow(request.ReviewInfo);
    if (error != ReviewErrorCode::NoError)
        Log::Error("{}", EnumName(error));
}

void RateUsController::Postpone()
{
    Persistence::SaveEncrypted(RateUsResultSaveKey, DECLINED);
    Persistence::SaveEncrypted(RateUsLastShow, FormatTime(UtcNow(), Persistence::DTFormatSec));
    ClosePrompt();
}

void RateUsController::ClosePrompt()
{
    // There is no dialog if none was opened or the template could not make one.
    if (UIRateUsInstance)
        UIRateUsInstance->Toggle(false, {}, {}, {});
}
