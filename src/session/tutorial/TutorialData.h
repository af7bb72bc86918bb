#pragma once

#include <boost/describe.hpp>

/// How far the player has come through the tutorial.
struct TutorialData {
    bool GameIsInitialized = false; ///< Its ready-made session has been written as the save.
    bool IsCompleted = false;
    bool RateUsIsShown = false;
    int StagesCompleted = 0;

    /// A fresh record is saved in place of one that cannot be read.
    static TutorialData LoadData();
    void Save() const;
    static const char* GetRecommenedSavePath() { return "TutorialData.json"; }
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (GameIsInitialized, IsCompleted, RateUsIsShown, StagesCompleted))
