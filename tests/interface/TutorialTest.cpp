/*
 * Plays the tutorial as a newcomer would and checks that it can be finished, that its screens stay
 * readable, and that no quit or foreign save breaks it. Pupil follows the lessons, and TestPlayer
 * takes over for the free game that comes after them. The state that matters lies in the data
 * folder: the tutorial's progress and the saved game are separate files, and several tests quit
 * between the writing of one and the other. Such a test empties the folder, plays to some point,
 * reads both files, launches again and compares.
 */
#include "autoplay/Pupil.h"
#include "autoplay/TestPlayer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/drawing/Camera.h"
#include "engine/records/Records.h"
#include "framework/text/Locale.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/text/Label.h"
#include "platform/services/LocalEventLog.h"
#include "services/review/RateUsSettings.h"
#include "session/turns/PlayersManager.h"
#include "session/tutorial/TutorialData.h"
#include "session/tutorial/TutorialSession.h"
#include "support/GameplayTest.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexNeighbor.h"

#include <QByteArray>
#include <QQuickItem>

namespace {

/// The first stages, each played in a turn of its own.
constexpr int SCRIPTED_STAGES = 3;

/// Where a player stands: in the tutorial, and in the game that it is played on.
struct Progress {
    // The number of stages completed, so it is also the index of the stage being played, counted
    // from 0.
    int Stage = 0;
    int SavedTurn = 0;
};

enum class ProgressFile { Missing, Unreadable, Fresh, Completed };
// Describes the values so that EnumName can print them in the traces; a new value has to be added
// here as well.
BOOST_DESCRIBE_ENUM(ProgressFile, Missing, Unreadable, Fresh, Completed)
enum class SavedGame { Absent, Tutorial, OtherMap, Unreadable };
// Tutorial and OtherMap are written from the same drawn map and differ only in the rivals' AI,
// Passive or Light.
BOOST_DESCRIBE_ENUM(SavedGame, Absent, Tutorial, OtherMap, Unreadable)
/// What the save's file holds once the menu shows.
enum class Found { Kept, Tutorial, KeptAside };

class Tutorial : public GameplayTest {
protected:
    // Launches on whatever the data folder holds, so a second call in one test stands for a player
    // who quits and comes back. The fixed seed gives each launch the same random start.
    Pupil Enrol(GameOptions options = {.Engine{.Seed = 1}, .Language = "en"})
    {
        Launch(options).FrameSeconds = 0.1F;
        Pupil pupil(Driver());
        pupil.PressPlay();
        return pupil;
    }

    /// Where the item and everything that hangs from it show.
    static QRectF ShownRect(QQuickItem& item) { return item.mapRectToScene(item.boundingRect() | item.childrenRect()); }

    /// Where a hex lies on the screen, from corner to corner.
    static QRectF ScreenRectOf(const HexNeighbor& hex)
    {
        // The centres of neighbouring regular hexes lie √3 radii apart, so a distance of 1.73
        // gives a radius of 1. The hex needs at least one neighbour. A regular hexagon reaches a
        // full radius along one axis only and about 0.87 of it along the other, so the rectangle
        // is a little wide and the overlap check errs on the strict side.
        const Camera& camera = Container::Resolve<CameraContolller>().Camera();
        const Vec3 centre = hex.Object().Position();
        const float radius = glm::distance(centre, hex.Neighbors().front()->Object().Position()) / std::sqrt(3.0F);
        QPolygonF corners;
        for (const Vec3 corner : {Vec3{0, 0, radius}, Vec3{0, 0, -radius}, Vec3{radius, 0, 0}, Vec3{-radius, 0, 0}})
            corners << ToQt(camera.WorldToScreen(centre + corner));
        return corners.boundingRect();
    }

    void EmptyDataFolder()
    {
        // Quitting comes first, so that anything the game writes on its way out is removed too.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
            std::filesystem::remove_all(entry);
    }

    static Progress Now()
    {
        // Both values come from the disk and not from the running session, since the next launch
        // finds nothing else. A save must exist by now, or value() throws.
        return {.Stage = TutorialData::LoadData().StagesCompleted,
                .SavedTurn = FromJson<SessionData>(ReadFile(SaveFile()).value()).CurrentTurn};
    }

    /// After a quit the game goes on from the same save, at the stage reached. A quit between the end of a scripted
    /// turn and the save of the next loses that turn, though, and so the stage played in it is played again.
    static void ExpectResumedAfter(Progress quit)
    {
        // With Stage 2 and SavedTurn 1 the turn of the second stage was never saved, so the player
        // resumes at stage 1. With Stage 3 and SavedTurn 2 the scripted stages are over, and stage
        // 3 stands. The saved turn must be the same in both cases, so call this before another
        // turn is played.
        const bool hasLostATurn = quit.Stage < SCRIPTED_STAGES && quit.SavedTurn < quit.Stage;
        const Progress resumed = Now();
        EXPECT_EQ(resumed.SavedTurn, quit.SavedTurn) << "the save was replaced";
        EXPECT_EQ(resumed.Stage, hasLostATurn ? quit.SavedTurn : quit.Stage);
    }
};

TEST_F(Tutorial, LeadsANewPlayerToVictory)
{
    Enrol().FollowToTheEnd();
    EXPECT_EQ(TestPlayer(Driver()).Play().outcome, Outcome::win);
    EXPECT_TRUE(TutorialData::LoadData().IsCompleted);

    const auto events = QByteArray::fromStdString(ReadFile(DataFolder() / LocalEventLog::FILE_NAME).value());
    EXPECT_EQ(events.count(" Stage"), 5) << events.toStdString();

    ASSERT_TRUE(Driver().WaitUntil([this] { return Driver().Find("leaveGame") != nullptr; }));
    // Set on the loaded asset before the game is left, because the request for a rating is
    // expected right after.
    Assets::Load<RateUsSettings>(RateUsSettings::NAME).URL = "https://example.org/crowns";
    Driver().Press("leaveGame");
    EXPECT_TRUE(Driver().WaitUntil([this] { return Driver().Find("rateUs") != nullptr; }));
}

TEST_F(Tutorial, ShowsEveryCityNameClearOfTheButtonsUnderTheThumb)
{
    Pupil pupil = Enrol();
    // WaitForLesson returns false when no lesson is left, which ends the loop. The items are
    // collected anew for each lesson, and the tap comes last because it may change what is on the
    // screen.
    for (int lesson = 1; pupil.WaitForLesson(); ++lesson) {
        Driver().Wait(1);
        const std::vector<QQuickItem*> shown = Driver().VisibleItems();
        for (QQuickItem* button : shown) {
            if (button->objectName() != "technologies" && button->objectName() != "endTurn")
                continue;
            for (QQuickItem* city : shown) {
                // ShownRect takes in the children, so a name that reaches beyond its widget's own
                // bounds counts as well.
                if (city->objectName() == "cityWidget")
                    EXPECT_FALSE(ShownRect(*city).intersects(ShownRect(*button)))
                        << city->property("cityName").toString().toStdString() << " is under "
                        << button->objectName().toStdString() << " at lesson " << lesson;
            }
        }
        pupil.Tap();
    }
}

TEST_F(Tutorial, TheAdviserLeavesTheRivalsLandInSightWhileSpeakingOfIt)
{
    const struct {
        const char* language;
        QSize window;
    } shapes[] = {{"en", {768, 1024}}, {"en", {540, 1200}}, {"hi", {540, 960}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(fmt::format("{} in {}x{}", shape.language, shape.window.width(), shape.window.height()));
        EmptyDataFolder();
        Pupil pupil = Enrol({.Engine{.Seed = 1}, .WindowSize = shape.window, .Language = shape.language});
        bool isHeard = false;
        while (pupil.WaitForLesson() && !isHeard) {
            Driver().Wait(2);
            const auto* line = qobject_cast<const Label*>(Driver().Find("speechText"));
            // Compared with the text in the current language, so the same check works for the
            // Hindi window. A missing label gives a null line and counts as not heard.
            isHeard = line && line->Text() == Locale::GetText("SID_TUTORIAL_SENT_UNITS");
            if (isHeard) {
                QQuickItem& box = *Driver().Find("speech");
                // Mapped to the whole screen's item, so that it can be compared with the hexes'
                // screen positions.
                const QRectF boxArea = box.mapRectToItem(&UiRoot::Get().Screen(), box.boundingRect());
                const CityModifier& rival = *Container::Resolve<PlayersManager>().Fractions().at(1)->Cities().at(0);
                for (const HexNeighbor* hex : rival.Territory())
                    EXPECT_FALSE(boxArea.intersects(ScreenRectOf(*hex)))
                        << "A hex of " << rival.Name() << " is under it";
            }
            pupil.Tap();
        }
        // Without this the test would pass even if the adviser never spoke the line.
        EXPECT_TRUE(isHeard);
    }
}

TEST_F(Tutorial, KeepsTheStageReachedThroughAQuitAtAnyTap)
{
    int taps = 0;
    // Each pass quits one tap later than the one before, starting with no tap at all. With two
    // lessons, the passes of 0, 1 and 2 taps are cut short; in the pass of 3 the third wait finds
    // no lesson, so the flag drops and that pass, a quit after the last lesson, is the final one.
    for (bool isCutShort = true; isCutShort; ++taps) {
        SCOPED_TRACE(fmt::format("Quit after {} taps", taps));
        EmptyDataFolder();
        Pupil pupil = Enrol();
        for (int done = 0; done < taps && isCutShort; ++done) {
            isCutShort = pupil.WaitForLesson();
            pupil.HurriedTap();
        }
        // Read before the second launch, which may write both files again.
        const Progress reached = Now();
        Pupil again = Enrol();
        ExpectResumedAfter(reached);
        ASSERT_NO_THROW(again.FollowToTheEnd());
    }
    EXPECT_EQ(TestPlayer(Driver()).Play().outcome, Outcome::win);
}

TEST_F(Tutorial, KeepsTheSaveAndWhatItServesThroughAQuitAsAStageBegins)
{
    for (int stage = 1; stage <= SCRIPTED_STAGES; ++stage) {
        SCOPED_TRACE(fmt::format("Quit as stage {} begins", stage));
        EmptyDataFolder();
        Pupil pupil = Enrol();
        pupil.FollowToStage(stage - 1);
        // The unit has to be on the map before the human's turn ends, or the barbarians would have
        // nothing to move in the step that follows.
        ASSERT_TRUE(Driver().WaitUntil([] { return Turns().IsHumanStepOpen(); }));
        // With a unit to move, the barbarians' step outlasts the frame that ends the human's turn, so that the next
        // stage begins before the turn after is saved, as on a map where the computer players have more to do.
        Place(UnitType::Warrior, "5-3", Barbarians());
        pupil.FollowToStage(stage);
        const Progress reached = Now();
        // Makes sure that the quit falls into the gap: as stage 2 begins, the file must still hold
        // turn 1. Otherwise the test would pass without trying the case it is meant for.
        ASSERT_EQ(reached.SavedTurn, stage - 1);
        Pupil again = Enrol();
        ExpectResumedAfter(reached);
        ASSERT_NO_THROW(again.FollowToTheEnd());
    }
}

TEST_F(Tutorial, GoesOnInItsLastStageAfterALeaveForTheMenu)
{
    Enrol().FollowToTheEnd();
    TestPlayer player(Driver());
    ASSERT_EQ(player.Play(1).outcome, Outcome::turn_limit);
    // Taken before the leave, so the comparison also shows that going to the menu neither replaces
    // the save nor loses a stage.
    const Progress left = Now();
    player.Quit();
    Pupil(Driver()).PressPlay();
    ExpectResumedAfter(left);
    EXPECT_EQ(player.Play().outcome, Outcome::win);
    EXPECT_TRUE(TutorialData::LoadData().IsCompleted);
}

/// The tutorial is played on a save of its own, and never on another game's. A game of another map beside progress
/// that does not say so shows that the progress was lost: the player has played before.
TEST_F(Tutorial, NeverTakesTheSaveOfAnotherGame)
{
    // The rows follow two rules. Play is offered unless the progress is completed or the save is
    // of another map. Where it is not offered the save stays as it was; where it is, a tutorial
    // save takes its place, and an unreadable one is first copied aside.
    const struct {
        ProgressFile Progress;
        SavedGame Save;
        bool OffersPlay;
        Found Found;
    } cases[] = {
        {ProgressFile::Missing, SavedGame::Absent, true, Found::Tutorial},         // the first launch
        {ProgressFile::Missing, SavedGame::Tutorial, true, Found::Tutorial},       // the tutorial begins again
        {ProgressFile::Missing, SavedGame::OtherMap, false, Found::Kept},          //
        {ProgressFile::Missing, SavedGame::Unreadable, true, Found::KeptAside},    //
        {ProgressFile::Unreadable, SavedGame::Absent, true, Found::Tutorial},      //
        {ProgressFile::Unreadable, SavedGame::Tutorial, true, Found::Tutorial},    //
        {ProgressFile::Unreadable, SavedGame::OtherMap, false, Found::Kept},       //
        {ProgressFile::Unreadable, SavedGame::Unreadable, true, Found::KeptAside}, //
        {ProgressFile::Fresh, SavedGame::Absent, true, Found::Tutorial},           //
        {ProgressFile::Fresh, SavedGame::Tutorial, true, Found::Tutorial},         //
        {ProgressFile::Fresh, SavedGame::OtherMap, false, Found::Kept},       // the tutorial switched off for a while
        {ProgressFile::Fresh, SavedGame::Unreadable, true, Found::KeptAside}, //
        {ProgressFile::Completed, SavedGame::Absent, false, Found::Kept},     //
        {ProgressFile::Completed, SavedGame::Tutorial, false, Found::Kept},   // the tutorial's game goes on
        {ProgressFile::Completed, SavedGame::OtherMap, false, Found::Kept},   //
        {ProgressFile::Completed, SavedGame::Unreadable, false, Found::Kept}, // refused once it is continued
    };
    const std::filesystem::path progressFile = TutorialData::GetRecommenedSavePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} progress, {} save", EnumName(c.Progress), EnumName(c.Save)));
        EmptyDataFolder();
        Launch().FrameSeconds = 0.1F;
        // Missing matches neither branch, so no progress is written. The unreadable text is JSON
        // cut off after its first key.
        if (c.Progress == ProgressFile::Unreadable)
            WriteFileAtomically(DataFolder() / progressFile, "{\"IsCompleted\": ");
        else if (c.Progress != ProgressFile::Missing)
            TutorialData{.GameIsInitialized = c.Progress == ProgressFile::Completed,
                         .IsCompleted = c.Progress == ProgressFile::Completed,
                         .StagesCompleted = c.Progress == ProgressFile::Completed ? TutorialSession::STAGES_COUNT : 0}
                .Save();
        if (c.Save == SavedGame::Unreadable)
            WriteFileAtomically(SaveFile(), R"({"HexesPairs": )");
        else if (c.Save != SavedGame::Absent)
            SaveDrawnGame("m m@:home m m m@:rival m",
                          {.Rivals = c.Save == SavedGame::Tutorial ? AIType::Passive : AIType::Light});
        // Empty when the case has no save, which the comparisons below rely on.
        const std::optional<std::string> save = ReadFile(SaveFile());

        WaitUntil([this] { return Shows("play") || Shows("newGame"); });
        EXPECT_EQ(Shows("play"), c.OffersPlay);
        EXPECT_EQ(Shows("newGame"), !c.OffersPlay);
        // An unreadable file counts as a save here: with completed progress "continue" is still
        // offered.
        EXPECT_EQ(Shows("continue"), !c.OffersPlay && save.has_value());
        // The menu itself settles this. Fresh progress is written as not completed, yet beside a
        // save of another map it must read as completed.
        EXPECT_EQ(TutorialData::LoadData().IsCompleted, !c.OffersPlay);

        const std::optional<std::string> found = ReadFile(SaveFile());
        if (c.Found == Found::Kept) {
            // Two empty optionals are equal, so completed progress without a save passes only if
            // none was created.
            EXPECT_TRUE(found == save) << "the save was changed";
            continue;
        }
        if (c.Found == Found::KeptAside)
            EXPECT_TRUE(ReadFile(SaveFile().string() + ".corrupt") == save) << "no copy was kept";
        ASSERT_TRUE(found.has_value());
        // Nothing has been pressed yet, so the tutorial's save is already written when the menu
        // offers to play. It differs even from an earlier tutorial save, because the tutorial
        // starts anew.
        EXPECT_FALSE(found == save);
        EXPECT_EQ(FromJson<SessionData>(*found).MapType, MapType::Tutorial);
    }
}

/// A game that autoplay has left, and whose player is no beginner, is not taken for the tutorial.
TEST_F(Tutorial, LeavesAGameOfAutoplayAsItWas)
{
    Launch();
    TestPlayer::SkipTutorial();
    TestPlayer autoplay(Driver());
    autoplay.StartNewGame({.Difficulty = AIType::Light, .Players = 2});
    ASSERT_EQ(autoplay.Play(1).outcome, Outcome::turn_limit);
    autoplay.Quit();
    // Skipping the tutorial does not mark it as completed, so the next launch has to judge by the
    // save alone.
    ASSERT_FALSE(TutorialData::LoadData().IsCompleted);
    const std::string save = ReadFile(SaveFile()).value();

    Launch();
    EXPECT_FALSE(Pupil(Driver()).FindsTutorialDue());
    EXPECT_TRUE(ReadFile(SaveFile()) == save) << "the save was changed";
    ASSERT_TRUE(TestPlayer(Driver()).ContinueGame());
    // The bytes being unchanged is not enough; the game that continues must also stand at the
    // saved turn.
    EXPECT_EQ(Turns().CurrentTurn(), FromJson<SessionData>(save).CurrentTurn);
}

TEST_F(Tutorial, LeavesEveryControlFreeWhenItEndsWithTheGameGoingOn)
{
    Launch().FrameSeconds = 0.1F;
    // The files are replaced only after the menu has made its choice. Written earlier, they would
    // be part of what it judges, as in the table of cases above.
    WaitUntil([this] { return Shows("play"); });
    // The last stage, against two rivals, so that the first defeat leaves the game running.
    SaveDrawnGame("m m@:home m m m@:rival m m m@:rival2 m",
                  {.Cultures{FractionType::Rome, FractionType::Greece, FractionType::Japan}});
    // One stage short of the end, so the capture below is what completes the tutorial.
    TutorialData{.GameIsInitialized = true, .StagesCompleted = TutorialSession::STAGES_COUNT - 1}.Save();
    Pupil(Driver()).PressPlay();
    WaitUntil([this] { return Shows("endTurn") && Button("endTurn").Reacts(); });

    // The unit is put straight onto the rival's city, which saves the march and lets the capture
    // happen in the first turn.
    Place(UnitType::Warrior, "rival", Human());
    Tap("rival");
    Press("capture");
    ASSERT_TRUE(TutorialData::LoadData().IsCompleted);
    // The second rival is still in the game. If the session had stopped here, the checks below
    // would say nothing about a game that goes on.
    ASSERT_FALSE(Turns().IsStopped());

    // The tap has to reach the city on the map, while the next check is for a button over it, so
    // both kinds of input are tried.
    Tap("home");
    EXPECT_TRUE(Shows("hireMeeleAttack")) << "the world cannot be tapped";
    EXPECT_TRUE(Button("endTurn").Reacts());
}

} // namespace
