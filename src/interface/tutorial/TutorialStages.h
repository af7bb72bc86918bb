#pragma once

#include "interface/tutorial/TutorialStage.h"

/// Hiring a warrior and ending the turn.
class BuyUnitStage final : public TutorialStage {
public:
    BuyUnitStage();

private:
    Routine Play() override;
};

/// Learning a technology, building with it, and sending the warrior to a free town.
class SecondStepStage final : public TutorialStage {
public:
    SecondStepStage();

private:
    Routine Play() override;
    Routine LearnMining();
    Routine BuildMine();
    Routine MarchToTown();
};

/// Capturing that town.
class ThirdStepStage final : public TutorialStage {
public:
    ThirdStepStage();

private:
    Routine Play() override;
};

/// Meeting the rival.
class FourthStage final : public TutorialStage {
public:
    FourthStage();

private:
    Routine Play() override;
};

/// Free play, until somebody is defeated.
class FinalStage final : public TutorialStage {
public:
    FinalStage();

private:
    Routine Play() override;
};
