#pragma once

#include "engine/scene/Component.h"
#include "services/review/ReviewService.h"

/// Takes a review by opening the game's page, if the content names one.
class StorePageReview final : public Component, public ReviewService {
public:
    bool IsAvailable() const override;
    Task<ReviewRequest> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(std::string reviewInfo) override;

private:
    void Awake() override { Container::Bind<ReviewService>(*this); }
};
