/*
 * Declares the widget through which a new game is set up, made of two animated panels, six
 * selectors and the labels and pictures that describe a choice. The six setters share one
 * signature, so that Wire can tie a selector to any of them through a member pointer. The widget
 * has no field for what has been chosen: the settings are reached through Choices.
 */
#pragma once

#include "civilisations/cultures/FractionType.h"
#include "framework/ui/base/Picture.h"
#include "framework/ui/panels/ShowHideAnimatedPanel.h"
#include "framework/ui/text/Label.h"
#include "interface/menu/NewGameSelector.h"

class ProjectionsController;
struct GlobalSOContainer;
struct SessionSettingsContainer;

/// The two pages on which a new game is chosen: the civilisation, then the world. Every choice is written at once.
class SessionSetup : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SessionSetupBase)

public:
    CallbackList<> Left;
    CallbackList<> StartChosen;

    void Show();
    void Hide();
    void HideToNext();
    void ShowFromNext();

    // Each takes a position of its selector.
    void SetSelectedFraction(int position);
    void SetDifficulty(int position);
    void SetEnemiesCount(int position);
    void SetMapType(int position);
    void SetGameMode(int position);
    void SetEcpoch(int position);

    static int GetFractionNum(FractionType culture);

private:
    TEMPLATE_PART(ShowHideAnimatedPanel, showHidePanel)
    TEMPLATE_PART(ShowHideAnimatedPanel, nextPanel)
    TEMPLATE_PART(NewGameSelector, fractionSelector)
    TEMPLATE_PART(NewGameSelector, difficultySelector)
    TEMPLATE_PART(NewGameSelector, enemiesSelector)
    TEMPLATE_PART(NewGameSelector, mapsSelector)
    TEMPLATE_PART(NewGameSelector, gameModeSelector)
    TEMPLATE_PART(NewGameSelector, epochSelector)
    TEMPLATE_PART(Label, featureDescription)
    TEMPLATE_PART(Picture, unitRender)
    TEMPLATE_PART(Label, unitName)
    TEMPLATE_PART(Label, unitAbiltyDescription)
    TEMPLATE_PART(Picture, techIcon)
    TEMPLATE_PART(Label, techName)
    TEMPLATE_PART(SimpleButton, backButton)
    TEMPLATE_PART(SimpleButton, nextButton)
    TEMPLATE_PART(SimpleButton, backFromNextButton)
    TEMPLATE_PART(SimpleButton, startButton)
    TEMPLATE_VALUE(QColor, featureColor, {})

    void Awake() override;
    // The setter is a pointer to a non-const member that takes an int and returns nothing, so a
    // setter whose signature changes can no longer be passed here.
    void Wire(NewGameSelector& selector, std::vector<int> positions, void (SessionSetup::*setter)(int));
    void UpdateState();
    void ShowCulture();
    void ShowWorld();
    // Const covers only this widget: the settings can still be written through the reference.
    SessionSettingsContainer& Choices() const;

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<ProjectionsController> _projectionsController;
};
