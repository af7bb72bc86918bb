#include "autoplay/Pupil.h"
#include "autoplay/TestPlayer.h"
#include "engine/core/Files.h"
#include "platform/services/LocalEventLog.h"
#include "session/tutorial/TutorialData.h"
#include "session/tutorial/TutorialSession.h"
#include "support/GameplayTest.h"

#include <QByteArray>
#include <QQuickItem>

namespace {

class Tutorial : public GameplayTest {
protected:
    Pupil Enrol()
    {
        Launch().FrameSeconds = 0.1F;
        Pupil pupil(Driver());
        pupil.PressPlay();
        return pupil;
    }

    /// Where the item and everything that hangs from it show.
    static QRectF ShownRect(QQuickItem& item) { return item.mapRectToScene(item.boundingRect() | item.childrenRect()); }

    void EmptyDataFolder()
    {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
            std::filesystem::remove_all(entry);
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
    Driver().Press("leaveGame");
    EXPECT_TRUE(Driver().WaitUntil([this] { return Driver().Find("rateUs") != nullptr; }));
}

TEST_F(Tutorial, ShowsEveryCityNameClearOfTheButtonsUnderTheThumb)
{
    Pupil pupil = Enrol();
    for (int lesson = 1; pupil.WaitForLesson(); ++lesson) {
        Driver().Wait(1);
        const std::vector<QQuickItem*> shown = Driver().VisibleItems();
        for (QQuickItem* button : shown) {
            if (button->objectName() != "technologies" && button->objectName() != "endTurn")
                continue;
            for (QQuickItem* city : shown) {
                if (city->objectName() == "cityWidget")
                    EXPECT_FALSE(ShownRect(*city).intersects(ShownRect(*button)))
                        << city->property("cityName").toString().toStdString() << " is under "
                        << button->objectName().toStdString() << " at lesson " << lesson;
            }
        }
        pupil.Tap();
    }
}

TEST_F(Tutorial, CanBeFinishedAfterQuittingAtAnyTap)
{
    int taps = 0;
    for (bool isCutShort = true; isCutShort; ++taps) {
        SCOPED_TRACE(fmt::format("Quit after {} taps", taps));
        EmptyDataFolder();
        Pupil pupil = Enrol();
        for (int done = 0; done < taps && isCutShort; ++done) {
            isCutShort = pupil.WaitForLesson();
            pupil.Tap();
        }
        ASSERT_NO_THROW(Enrol().FollowToTheEnd());
    }
    EXPECT_EQ(TestPlayer(Driver()).Play().outcome, Outcome::win);
}

TEST_F(Tutorial, LeavesEveryControlFreeWhenItEndsWithTheGameGoingOn)
{
    Launch().FrameSeconds = 0.1F;
    WaitUntil([this] { return Shows("play"); });
    // The last stage, against two rivals, so that the first defeat leaves the game running.
    SaveDrawnGame("m m@:home m m m@:rival m m m@:rival2 m",
                  {.Cultures{FractionType::Rome, FractionType::Greece, FractionType::Japan}});
    TutorialData{.GameIsInitialized = true, .StagesCompleted = TutorialSession::STAGES_COUNT - 1}.Save();
    Pupil(Driver()).PressPlay();
    WaitUntil([this] { return Shows("endTurn") && Button("endTurn").Reacts(); });

    Place(UnitType::Warrior, "rival", Human());
    Tap("rival");
    Press("capture");
    ASSERT_TRUE(TutorialData::LoadData().IsCompleted);
    ASSERT_FALSE(Turns().IsStopped());

    Tap("home");
    EXPECT_TRUE(Shows("hireMeeleAttack")) << "the world cannot be tapped";
    EXPECT_TRUE(Button("endTurn").Reacts());
}

} // namespace
