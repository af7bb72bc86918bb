#include "autoplay/Pupil.h"
#include "autoplay/TestPlayer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "engine/core/Files.h"
#include "engine/drawing/Camera.h"
#include "framework/text/Locale.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/text/Label.h"
#include "platform/services/LocalEventLog.h"
#include "session/turns/PlayersManager.h"
#include "session/tutorial/TutorialData.h"
#include "support/InterfaceTest.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexNeighbor.h"

#include <QByteArray>
#include <QQuickItem>

namespace {

class Tutorial : public InterfaceTest {
protected:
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
            isHeard = line && line->Text() == Locale::GetText("SID_TUTORIAL_SENT_UNITS");
            if (isHeard) {
                QQuickItem& box = *Driver().Find("speech");
                const QRectF boxArea = box.mapRectToItem(&UiRoot::Get().Screen(), box.boundingRect());
                const CityModifier& rival = *Container::Resolve<PlayersManager>().Fractions().at(1)->Cities().at(0);
                for (const HexNeighbor* hex : rival.Territory())
                    EXPECT_FALSE(boxArea.intersects(ScreenRectOf(*hex)))
                        << "A hex of " << rival.Name() << " is under it";
            }
            pupil.Tap();
        }
        EXPECT_TRUE(isHeard);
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
