#pragma once

#include "framework/ui/base/Picture.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/Label.h"
#include "interface/technology/TechPrint.h"

class Fraction;
class HapticsManager;
class PlayersManager;
class TechnologyElement;
struct TechnologyInfo;

/// A technology's card: what it opens, and its price or the reason why it cannot be learnt now.
class OpenTechPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(OpenTechPanelBase)

public:
    enum class Verdict { ForSale, Opened, UnlockPrevious, OutOfLimits };
    Q_ENUM(Verdict)

    void Show(TechnologyElement& element, int price, bool isAvailable, bool isUnlocked);
    void Hide();

    /// Brings an open card up to date with the gold and the limit.
    void Refresh();
    void Buy();

    /// The developer's way, which costs nothing.
    void Unlock();

    ShowHidePanel& Panel() const { return *_showHidePanel; }

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(Label, name)
    TEMPLATE_PART(Label, description)
    TEMPLATE_PART(Label, pointsCount)
    TEMPLATE_PART(Picture, icon)
    TEMPLATE_LIST(TechPrint, prints)
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_PART(SimpleButton, tool)
    TEMPLATE_PART(SimpleButton, closeButton)
    TEMPLATE_VALUE(int, epoch, 0)
    TEMPLATE_VALUE(bool, opensSomething, false)
    TEMPLATE_VALUE(QColor, cultureColor, Qt::transparent)
    TEMPLATE_VALUE(Verdict, verdict, Verdict::ForSale)

    void Awake() override;
    void ShowPrints(const TechnologyInfo& technology);
    void ShowVerdict(int price, bool isAvailable, bool isUnlocked);
    Verdict VerdictOn(bool isAvailable, bool isUnlocked) const;
    void OnLearnt();
    Fraction& Human() const;

    Handle<TechnologyElement> _technologyElement;
    Inject<PlayersManager> _playersManager;
    Inject<HapticsManager> _hapticsManager;
};
