#pragma once

#include "engine/routines/Routine.h"

#include <boost/describe.hpp>

#include <string>

enum class ReviewErrorCode { NoError, StoreNotFound, InvalidAddress };
BOOST_DESCRIBE_ENUM(ReviewErrorCode, NoError, StoreNotFound, InvalidAddress)

struct ReviewRequest {
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    std::string ReviewInfo; ///< What the launch needs.
};

/// The store's way of taking a review.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Whether a review could be taken at all, so that nobody is asked for one in vain.
    virtual bool IsAvailable() const = 0;

    virtual Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(std::string reviewInfo) = 0;
};
