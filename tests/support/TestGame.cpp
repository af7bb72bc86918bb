/*
 * Drives the real rules from a test by loading a scene, installing a session in it and stepping
 * until a condition holds. Start, StartNewGame and Continue all go through OpenScene and differ in
 * whether the session comes from a save. The rounds and taps need a scene opened that way first,
 * since Screens is empty until then. A game that will not start or gets stuck ends in a
 * runtime_error that carries the recorded errors or faults.
 */
#include "support/TestGame.h"

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "services/sound/SoundManager.h"
#include "session/setup/GameplayRules.h"
#include "session/setup/SessionInstall.h"
#include "session/setup/SettingsHub.h"
#include "session/turns/TimeManager.h"
#include "session/tutorial/TutorialSettings.h"
#include "world/combat/FightManager.h"

namespace {

constexpr const char* SCENE = "Rules";

} // namespace

TestGame::TestGame()
{
    LoadSettingsHub();
    Settings().TutorialSettings->SkipTutorial = true;

    SceneObject& sound = SceneObject::Create("Sound");
    sound.Add<SoundManager>();
    sound.KeepAcrossScenes();
    Scenes::Register(SCENE, [this](SceneObject& scene) {
        // The screens are built first so that the ports are bound before the rules are installed.
        // On a later load, emplace destroys the previous object and its records.
        Screens.emplace();
        InstallGameplayRules(scene);
    });
}

void TestGame::Start(std::string_view drawing, const DrawnGame& game)
{
    // The drawing is written as a save and then continued, so a drawn game starts by the same path
    // as a restored one.
    SaveDrawnGame(drawing, game);
    if (!Continue())
        throw std::runtime_error("The drawn game does not start: " + TakeErrors().at(0));
}

void TestGame::StartNewGame()
{
    if (!OpenScene(false))
        throw std::runtime_error("The new game does not start: " + TakeErrors().at(0));
}

std::optional<SessionData> TestGame::Continue()
{
    return OpenScene(true);
}

std::optional<SessionData> TestGame::OpenScene(bool fromSave)
{
    Choices().LoadFromSave = fromSave;
    SessionInstall::ResetInstall();
    Scenes::Load(SCENE);
    Step();

    std::optional<SessionData> dealt;
    // Subscribed after the load, to get the installer of the new scene, and before Install, so
    // that the event is not missed. The session is copied out at that moment, before its first
    // step.
    Get<SessionInstall>().PlayersCreated.Subscribe(*this, [&dealt] { dealt = SessionData::OfSession(); });
    Get<SessionInstall>().Install();
    WaitUntil([this] { return SessionInstall::SessionIsInitialized() || Screens->HasLoadFailed; });
    Step();
    if (Screens->HasLoadFailed)
        return std::nullopt;
    // The loop is given its turn only as it starts.
    dealt->CurrentTurn = Turns().CurrentTurn();
    return dealt;
}

void TestGame::WaitUntil(const std::function<bool()>& condition, float realSeconds)
{
    // The condition is tested before the first step, so one that already holds costs no step. The
    // limit is in real time and does not stretch with the game's speed.
    for (const double limit = Time::RealNow() + realSeconds; !condition(); Step()) {
        if (Time::RealNow() > limit)
            throw std::runtime_error("The game is stuck. Faults: " + testing::PrintToString(TakeFaults()));
    }
}

void TestGame::Settle()
{
    WaitUntil([] {
        return !Get<FightManager>().HasFight() &&
               std::ranges::none_of(SceneObject::FindAll<Unit>(), &Unit::PerformsAnAction);
    });
}

void TestGame::PlayRound(int rounds)
{
    for (int round = 0; round < rounds && !Turns().IsStopped(); ++round) {
        const int turn = Turns().CurrentTurn();
        Get<TimeManager>().SetUpSpeed();
        WaitUntil(
            [&] {
                DeclineEvent();
                // A second press is the answer to the warning about upkeep.
                if (Turns().CurrentTurn() == turn && Turns().IsHumanStepOpen())
                    Turns().Move();
                return Turns().IsStopped() || (Turns().CurrentTurn() > turn && Turns().IsHumanStepOpen());
            },
            600);
        Get<TimeManager>().SetNormalSpeed();
        // The next round, or the test, goes on only once the time scale is back to normal.
        WaitUntil([] { return Time::Scale() == Settings().TimeSettings->NormalTimeScale; });
    }
}

void TestGame::DeclineEvent()
{
    // The dialog is taken out before its answer is called, so an event that the answer itself
    // brings up is not wiped.
    if (const auto event = std::exchange(Screens->Event, std::nullopt))
        (event->NegativeApply ? event->NegativeApply : event->Cancel)();
}

void TestGame::Tap(const std::string& mark)
{
    TapAt(Hex(mark).Position());
}

void TestGame::Tap(const Unit& unit)
{
    std::vector<Collider*> colliders;
    unit.Object().CollectAll(colliders);
    TapAt(colliders.at(0)->Centre());
}

void TestGame::TapAt(Vec3 point)
{
    Input& input = Input::Get();
    input.Pointer = Camera::Main()->WorldToScreen(point);
    // Press and release get a step each, so the rules see them as two separate moments.
    input.WorldPressed.Raise(input.Pointer);
    Step();
    input.WorldReleased.Raise(input.Pointer);
    Step();
}
