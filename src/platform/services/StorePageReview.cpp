/*
 * Opens the configured page in two steps: RequestReviewFlow hands out the address, and
 * LaunchReviewFlow takes it back as text, checks it and raises UrlRequested.
 */
#include "platform/services/StorePageReview.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "platform/services/DesktopRequests.h"
#include "services/review/RateUsSettings.h"

bool StorePageReview::IsAvailable() const
{
    return DesktopRequests::IsWebAddress(Assets::Load<RateUsSettings>(RateUsSettings::NAME).URL);
}

Task<ReviewRequest> StorePageReview::RequestReviewFlow()
{
    const std::string& address = Assets::Load<RateUsSettings>(RateUsSettings::NAME).URL;
    co_return ReviewRequest{address.empty() ? ReviewErrorCode::StoreNotFound : ReviewErrorCode::NoError, address};
}

Task<ReviewErrorCode> StorePageReview::LaunchReviewFlow(std::string reviewInfo)
{
    if (!DesktopRequests::IsWebAddress(reviewInfo))
        co_return ReviewErrorCode::InvalidAddress;
    // NoError means that the address was passed on, not that a page opened or a review was
    // written.
    Application::Get().UrlRequested.Raise(reviewInfo);
    co_return ReviewErrorCode::NoError;
}
