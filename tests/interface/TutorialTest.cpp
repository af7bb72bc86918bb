#include "autoplay/Pupil.h"
#include "autoplay/TestPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "platform/services/LocalEventLog.h"
#include "services/review/RateUsSettings.h"
#include "session/tutorial/TutorialData.h"
#include "support/InterfaceTest.h"

#include <QByteArray>
#include <QQuickItem>

namespace {

class Tutorial : public InterfaceTest {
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
    Assets::Load<RateUsSettings>(RateUsSettings::NAME).URL = "https://example.org/crowns";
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

} // namespace
