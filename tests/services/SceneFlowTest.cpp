/*
 * Loads scenes and checks where the app ends up and which objects survive. Open loads a scene,
 * lets three frames pass and returns the name of the active scene, so a redirect made by
 * SceneController in that time shows up as a different name from the one asked for.
 */
#include "app/Constants.h"
#include "app/DestroyOnAwake.h"
#include "app/DontDestroyer.h"
#include "app/LoadingSceneIdentifier.h"
#include "app/SceneController.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

namespace Scene = Tavrin::Constants::Scene;

class SceneFlow : public EngineTest {
protected:
    SceneFlow()
    {
        Scenes::Register(Scene::Loader, [](SceneObject& scene) { scene.Add<SceneController>(true); });
        Scenes::Register(Scene::Lobby, [](SceneObject&) {});
        Scenes::Register(Scene::Gameplay, [](SceneObject& scene) { scene.Add<SceneController>(false); });
    }

    std::string Open(const std::string& scene)
    {
        Scenes::Load(scene);
        Step(3);
        return Scenes::ActiveName();
    }
};

} // namespace

TEST_F(SceneFlow, AGameOpenedOtherThanByTheLoadingScreenStartsTheAppAgain)
{
    EXPECT_EQ(Open(Scene::Loader), Scene::Loader);
    EXPECT_EQ(Open(Scene::Gameplay), Scene::Loader);

    // Either flag alone is enough to let the game scene stay, so the first is taken back before
    // the second is tried.
    LoadingSceneIdentifier::SetLoadIsStarted(true);
    EXPECT_EQ(Open(Scene::Gameplay), Scene::Gameplay);
    LoadingSceneIdentifier::SetLoadIsStarted(false);
    LoadingSceneIdentifier::SetGameInitialized(true);
    EXPECT_EQ(Open(Scene::Gameplay), Scene::Gameplay);
}

TEST_F(SceneFlow, AnAidToTheLayoutGoesAtOnceAndAMarkedObjectOutlivesItsScene)
{
    Open(Scene::Lobby);
    SceneObject& aid = SceneObject::Create("Aid");
    aid.Add<DestroyOnAwake>();
    // A handle turns false once its object is destroyed, so it can be asked after the scene
    // change, when a plain reference might dangle.
    const Handle<SceneObject> kept(&SceneObject::Create("Kept"));
    kept->Add<DontDestroyer>();
    const Handle<SceneObject> plain(&SceneObject::Create("Plain"));
    Step();
    EXPECT_TRUE(SceneObject::FindAll<DestroyOnAwake>().empty());

    Open(Scene::Lobby);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
}
