#pragma once

#include "engine/assets/Sprite.h"

#include <functional>
#include <string>
#include <string_view>

class Fraction;

/// How long an ordinary notice stays on screen, in real seconds.
inline constexpr float NOTICE_SECONDS = 5;

/// The keys of the pictures that a thematic notice can carry.
struct NoticeTheme {
    static constexpr std::string_view GLORY = "Glory";
    static constexpr std::string_view DOMINATION = "Domination";
    static constexpr std::string_view WAR = "War";
    static constexpr std::string_view PEACE = "Peace";
    static constexpr std::string_view EMBASSY = "Embassy";
    static constexpr std::string_view BARBARIANS = "Barbarians";
    static constexpr std::string_view CITY_CAPTURE = "City Captrue";
};

/// A computer civilisation's proposal to the human. Either answer may be empty.
struct DiplomacyOffer {
    std::string Title;
    std::string Content;
    bool IsPeace = false; ///< Otherwise an embassy.
    std::function<void()> ApplyAction;
    std::function<void()> CancelAction;
    Fraction* Civilization = nullptr;
};

/// The notice board in the middle of the screen: one notice at a time, and at most one open offer.
class NoticesPort {
public:
    virtual ~NoticesPort() = default;

    /// Waits its turn behind the notice on screen; with `ignoreAll` it replaces that one and drops the queue.
    virtual void SendNotify(std::string content, float timer, Sprite icon, bool ignoreAll = false) = 0;
    virtual void SendThematicNotity(std::string content, std::string_view theme, float timer,
                                    bool ignoreAll = false) = 0;

    /// Dropped while another offer is open.
    virtual void SendOfferNotify(DiplomacyOffer offer) = 0;
    /// Declines the open offer if this civilisation made it.
    virtual void WithdrawOfferOf(const Fraction& civilization) = 0;
};
