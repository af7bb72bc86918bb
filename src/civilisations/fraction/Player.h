#pragma once

#include "civilisations/ai/AIType.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class AIPlayer;
class DiplomacyManager;
class Fraction;
class IHavingAction;

/// One place in the turn queue: a civilisation, and whoever decides its moves.
class Player final : public Component {
public:
    using OfferCallback = std::function<void(bool isAccepted)>;

    /// A computer player of this name plays the barbarians.
    static constexpr const char* NEUTRAL_NAME = "NEUTRAL";

    /// Runs before the civilisation itself is initialised.
    void Initialize(::Fraction& civilization, bool isPlayer, AIType aIType, std::string name, float tagetPoints);

    const std::string& Name() const { return _name; }
    ::Fraction& Fraction() const { return *_civilization; }
    /// The human.
    bool IsPlayer() const { return _isPlayer; }
    /// Null for the human.
    ::AIPlayer* AIPlayer() const { return _aIPlayer; }

    /// A computer player goes on to play the whole step.
    void OnStartStep(int stepNum);
    void OnEndStep();
    /// Refuses the human once in a step, when its gold will not cover the upkeep.
    bool CanEndStep();
    void Stop();

    void AddHavingAction(IHavingAction& havingAction);
    void RemoveHavingAction(IHavingAction& havingAction);

    /// The human's offers. A computer player answers at once.
    void CallPeeceOffer(const OfferCallback& callback) { AnswerOffer(callback); }
    void CallEmbacyOffer(const OfferCallback& callback) { AnswerOffer(callback); }

private:
    void AnswerOffer(const OfferCallback& callback);
    void TellUnits(void (IHavingAction::*hook)());

    std::string _name;
    ::Fraction* _civilization = nullptr;
    bool _isPlayer = false;
    ::AIPlayer* _aIPlayer = nullptr;
    std::vector<IHavingAction*> _havingActions;
    Inject<DiplomacyManager> _diplomacyManager;
};
