#pragma once

#include "framework/ui/panels/ShowHideAnimatedPanel.h"

class SceneObject;
class SoundManager;

/// Covers the switch between the menu and the game. It outlives the scene that it leaves, and then removes itself.
class LoadingScreen : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingScreenBase)

public:
    static constexpr int MENU_SCENE = 1;
    static constexpr int GAMEPLAY_SCENE = 2;

    static LoadingScreen& Create(bool toMenu);
    void Load(int sceneIndex);

    /// The game that is being loaded cannot be built: back to the menu, with a message.
    static void AbandonLoad();

private:
    TEMPLATE_PART(ShowHideAnimatedPanel, animator)
    TEMPLATE_VALUE(qreal, progress, 0)

    Routine Loading(int sceneIndex);
    Routine OpenScene(int sceneIndex);
    Routine InstallSession();
    Routine Retreat();
    void Finish();
    void CompleteAnimation() { _animationCompleted = true; }
    void CompleteEndAnimation();

    Inject<SoundManager> _soundManager;
    Handle<SceneObject> _host;
    bool _toMenu = false;
    bool _animationCompleted = false;
};
