#pragma once

#include "engine/core/CallbackList.h"
#include "metakit/progress/TrophyRoadConfig.h"

#include <memory>

/// The part of the road that is saved.
struct TrophyRoadState {
    int currentLevel = 0;
    RoadProgress currentProgress;
    std::vector<int> unclaimedReward; ///< Levels, ascending.

    bool operator==(const TrophyRoadState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrophyRoadState, (), (currentLevel, currentProgress, unclaimedReward))

/// Turns points into levels, each with a reward to claim. A level is never lost, and every change is saved.
class TrophyRoad : public TrophyRoadState {
public:
    explicit TrophyRoad(TrophyRoadState state = {}) : TrophyRoadState(std::move(state)) {}

    /// A copy has no listeners.
    TrophyRoad(const TrophyRoad& other) : TrophyRoadState(other), myConfig(other.myConfig) {}
    TrophyRoad& operator=(const TrophyRoad&) = delete;

    /// The level, the levels just gained, the points and the unclaimed levels.
    CallbackList<int, int, RoadProgress, const std::vector<int>&> e_onTrophyRoadProgress;

    /// Until this, points change no level and nothing is saved.
    void Init(const TrophyRoadConfig& config);

    /// Both return the number of levels gained.
    int UpdateProgress(int delta);
    int SetProgress(int value);

    /// With an empty item for a level that has no reward.
    std::vector<Item> GetUnclaimedRewards() const;
    const Item* GetRewardItem(int levelIndex) const;

    /// The reward for the host to grant, once, for a level that has been reached.
    std::optional<Item> ClaimReward(int levelIndex);

    void Save() const;

private:
    int OnProgressChange();
    int Climb();
    void AddRewardIndex(int level);

    const TrophyRoadConfig* myConfig = nullptr;
};

class TrophyRoadStatics {
public:
    /// The saved road, or a new one in place of one that is missing or not valid. Null without a config.
    static std::unique_ptr<TrophyRoad> Load(const TrophyRoadConfig* config);
    static std::unique_ptr<TrophyRoad> New(const TrophyRoadConfig* config);

    static bool IsValid(const TrophyRoadState& road);

    /// How far the points are through their level, unclamped.
    static float NormalizedProgress(RoadProgress progress);
};
