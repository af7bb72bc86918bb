/*
 * Declares the board behind the notices port, with separate state for its two kinds of message: a
 * queue and a busy flag for notices, and a single optional for the offer. Apply and Cancel differ
 * only in the action that they hand to Answer, so both close the offer in the same way.
 */
#pragma once

#include "framework/ui/base/Picture.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/Label.h"
#include "ports/NoticesPort.h"

#include <deque>
#include <optional>

/// The notice board: one notice at a time from a queue, and under it the one open offer.
class NotifyManager : public Widget, public NoticesPort {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotifyManagerBase)

public:
    // A timer above zero counts seconds of real time. With ignoreAll the notice never waits: it
    // replaces one that is on screen and empties the queue.
    void SendNotify(std::string content, float timer, Sprite icon, bool ignoreAll = false) override;
    void SendThematicNotity(std::string content, std::string_view theme, float timer, bool ignoreAll = false) override;
    void SendOfferNotify(DiplomacyOffer offer) override;
    void WithdrawOfferOf(const Fraction& civilization) override;

    void Apply() { Answer(&DiplomacyOffer::ApplyAction); }
    void Cancel() { Answer(&DiplomacyOffer::CancelAction); }
    bool HasOffer() const { return _offer.has_value(); }

private:
    struct QueueData {
        std::string Content;
        float Timer;
        Sprite Icon;
    };

    TEMPLATE_PART(ShowHidePanel, showHidePanelNotify)
    TEMPLATE_PART(Label, contentText)
    TEMPLATE_PART(Picture, icon)
    TEMPLATE_PART(ShowHidePanel, showHidePanelOffer)
    TEMPLATE_PART(Label, tableTextOffer)
    TEMPLATE_PART(Label, contentTextOffer)
    TEMPLATE_PART(Picture, iconOfferTheme)
    TEMPLATE_PART(Picture, iconOfferOwner)
    TEMPLATE_PART(SimpleButton, applyButton)
    TEMPLATE_PART(SimpleButton, cancelButton)

    void Awake() override;
    Routine HideAfter(float timer);
    // Does nothing without an open offer. An offer whose chosen action is empty is still closed.
    void Answer(std::function<void()> DiplomacyOffer::*action);

    std::deque<QueueData> _notifyQueue;
    std::optional<DiplomacyOffer> _offer;
    // True from the showing of a notice until HideAfter hides it, and false in the pause that
    // follows.
    bool _isBusy = false;
};
