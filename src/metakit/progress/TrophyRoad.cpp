/*
 * Turns a total of points into levels and keeps the list of levels whose reward is still to be
 * claimed. Each change of points goes through OnProgressChange, which climbs if the next level's
 * start is reached, then saves, then tells the listeners. The road keeps a pointer to its config,
 * so the config has to outlive it.
 */
#include "metakit/progress/TrophyRoad.h"

#include "framework/storage/Persistence.h"
#include "metakit/items/Amounts.h"

namespace {

std::unique_ptr<TrophyRoad> Started(TrophyRoadState state, const TrophyRoadConfig& config)
{
    auto road = std::make_unique<TrophyRoad>(std::move(state));
    // Init already climbs and saves, so a stored road catches up at once if its points now reach
    // the next level. Nobody can have subscribed yet, so levels gained here raise no event that a
    // listener sees.
    road->Init(config);
    return road;
}

} // namespace

void TrophyRoad::Init(const TrophyRoadConfig& config)
{
    myConfig = &config;
    OnProgressChange();
}

int TrophyRoad::UpdateProgress(int delta)
{
    // Saturates, so a huge gain stops at the limit of int instead of wrapping to a negative total.
    return SetProgress(SaturatedSum(currentProgress.y, delta));
}

int TrophyRoad::SetProgress(int value)
{
    currentProgress.y = value;
    return OnProgressChange();
}

std::vector<Item> TrophyRoad::GetUnclaimedRewards() const
{
    std::vector<Item> rewards;
    for (const int level : unclaimedReward) {
        const Item* reward = GetRewardItem(level);
        // A level without a reward still gets an entry, so that positions match those in
        // unclaimedReward.
        rewards.push_back(reward ? *reward : Item{});
    }
    return rewards;
}

const Item* TrophyRoad::GetRewardItem(int levelIndex) const
{
    return myConfig ? myConfig->GetRewardForLevel(levelIndex) : nullptr;
}

std::optional<Item> TrophyRoad::ClaimReward(int levelIndex)
{
    const Item* reward = GetRewardItem(levelIndex);
    // Erasing the level is what makes a claim count once: a second call finds nothing to erase.
    // The reward pointer leads into the config, so it outlasts the erase.
    if (std::erase(unclaimedReward, levelIndex) == 0 || !reward)
        return std::nullopt;
    Save();
    return *reward;
}

void TrophyRoad::Save() const
{
    if (myConfig)
        Persistence::SaveEncrypted<TrophyRoadState>(myConfig->saveKey, *this);
}

int TrophyRoad::OnProgressChange()
{
    const int gain = myConfig && currentProgress.y >= currentProgress.z ? Climb() : 0;
    Save();
    // Listeners get a copy of the list, so that they can claim while they walk it.
    e_onTrophyRoadProgress.Raise(currentLevel, gain, currentProgress, std::vector(unclaimedReward));
    return gain;
}

int TrophyRoad::Climb()
{
    const std::optional<float> root = myConfig->requirements.GetPositiveRootFor(static_cast<float>(currentProgress.y));
    if (!root)
        return 0;
    const int before = currentLevel;
    // With 100 points per level, 250 points give a root of 2.5, so a road at level 0 gains levels
    // 1 and 2 and its bounds become 200 and 300. A root below the current level adds nothing,
    // which is why levels never drop.
    for (const int reached = TruncateToInt(std::floor(*root)); currentLevel < reached;)
        AddRewardIndex(++currentLevel);
    std::tie(currentProgress.x, currentProgress.z) = myConfig->GetLevelBounds(currentLevel);
    return currentLevel - before;
}

void TrophyRoad::AddRewardIndex(int level)
{
    // The search relies on the list being sorted, and inserting at the found place keeps it so.
    // Adding 2 to {1, 3} gives {1, 2, 3}; adding 3 again changes nothing.
    const auto place = std::ranges::lower_bound(unclaimedReward, level);
    if (place == unclaimedReward.end() || *place != level)
        unclaimedReward.insert(place, level);
}

std::unique_ptr<TrophyRoad> TrophyRoadStatics::Load(const TrophyRoadConfig* config)
{
    if (!config) {
        Log::Error("Something went wrong!");
        return nullptr;
    }
    auto stored = Persistence::GetEncrypted<std::optional<TrophyRoadState>>(config->saveKey, std::nullopt);
    // A stored road that fails the check is also overwritten, because New saves its fresh road
    // under the same key.
    return stored && IsValid(*stored) ? Started(std::move(*stored), *config) : New(config);
}

std::unique_ptr<TrophyRoad> TrophyRoadStatics::New(const TrophyRoadConfig* config)
{
    if (!config) {
        Log::Error("Unable to init Trophy road! Please fix it!");
        return nullptr;
    }
    const auto [start, next] = config->GetLevelBounds(0);
    return Started({.currentProgress = {start, 0, next}}, *config);
}

bool TrophyRoadStatics::IsValid(const TrophyRoadState& road)
{
    return road.currentLevel >= 0 && road.currentProgress.x >= 0 && road.currentProgress.z >= 0;
}

float TrophyRoadStatics::NormalizedProgress(RoadProgress progress)
{
    // A double keeps the subtractions from overflowing int and the division from dropping the
    // fraction: 150 points between 100 and 300 give 0.25.
    const double start = progress.x;
    return progress.x == progress.z ? 0 : static_cast<float>((progress.y - start) / (progress.z - start));
}
