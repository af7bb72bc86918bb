/*
 * Puts a single label on the running game's screen, narrows it step by step and gathers what
 * LayoutInspector says about its line breaks. The first test expects silence for texts in several
 * scripts. The other two provoke complaints, which shows that the silence of the first means
 * something.
 */
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/text/Label.h"
#include "layout/LayoutInspector.h"
#include "support/InterfaceTest.h"

#include <QQmlComponent>

#include <set>

namespace {

class Wrapping : public InterfaceTest {
protected:
    Label& Show(const char* language, const QString& text, const QString& wrapMode)
    {
        Launch({.Engine{.Seed = 1}, .Language = language});
        // By then the language's typeface is known.
        if (!Driver().WaitUntil([this] { return Driver().Find("play"); }))
            throw std::runtime_error("The game did not start");
        QQuickItem& screen = UiRoot::Get().Screen();
        // The component takes the engine of an item that the game itself has made, so the label is
        // built in the same QML surroundings as the game's own.
        QQmlComponent component(qmlEngine(&UiRoot::Create("Picture", screen)));
        component.setData("import QtQuick\nimport Stonevale.Widgets\nLabel { wrapMode: " + wrapMode.toUtf8() + " }",
                          {});
        auto* label =
            qobject_cast<Label*>(component.createWithInitialProperties({{"parent", QVariant::fromValue(&screen)}}));
        // Null if the QML did not compile or if its root is no Label.
        if (!label)
            throw std::runtime_error(component.errorString().toStdString());
        // The parent property given above only places the label in the scene. This one is its
        // owner, which deletes it along with the screen.
        label->setParent(&screen);
        label->SetText(text.toStdString());
        Driver().Step();
        return *label;
    }

    /// What the inspector finds as the label narrows from the screen's width to that of a few letters.
    std::set<std::string> ComplaintsWhileNarrowing(Label& label)
    {
        std::set<std::string> complaints;
        // Goes through 320, 317 and so on down to 41, which makes 94 widths.
        for (int width = 320; width >= 40; width -= 3) {
            label.setWidth(width);
            // A new inspector for each width starts with no complaints, and the set merges those
            // that come back at several widths.
            for (const QString& complaint : LayoutInspector(Driver()).InspectWrapping(label))
                complaints.insert(complaint.toStdString());
        }
        return complaints;
    }
};

} // namespace

TEST_F(Wrapping, NoWidthBreaksAWordOrLeavesOneAlone)
{
    // The colour gives the filled-in word a span of its own, by which the inspector knows that no
    // line may break inside it.
    const QString gold = "<color=#FFC83DFF>%1</color>";
    const struct {
        const char* language;
        QString text;
    } cases[] = {
        // Japanese and Chinese may break between any two letters, but not inside a name, nor just before the end.
        {"ja", "使者が都で待っています。" + gold.arg("ペルセポリス") + "の市場が開きました。"},
        {"ja", "木こりが都市へ木材を運びます。"},
        {"zh", "学者愿意为你建造" + gold.arg("大灯塔") + "。若拒绝，它可能落入对手之手。"},
        {"hi", gold.arg("रावेना") + " में " + gold.arg("2") + " इकाइयाँ तुरंत जुट सकती हैं, मना किया तो वे चली जाएँगी।"},
        {"id", "Warga yang marah karena dihasut mata-mata."},
        {"en", "Traders flock to " + gold.arg("Ravenna") + ": its income is doubled this turn."},
    };
    for (const auto& c : cases)
        EXPECT_THAT(ComplaintsWhileNarrowing(Show(c.language, c.text, "Text.WordWrap")), testing::IsEmpty())
            << c.text.toStdString();
}

TEST_F(Wrapping, TheInspectorSeesAWordBrokenAndOneLeftAlone)
{
    const std::set<std::string> broken =
        ComplaintsWhileNarrowing(Show("en", "Ravenna grows fast", "Text.WrapAnywhere"));
    // The break comes after the tenth letter, "Ravenna gr", and the complaint shows the eight
    // letters before it.
    EXPECT_THAT(broken, testing::Contains(testing::HasSubstr("breaks inside a word: venna gr|ows")));
    // The text has two spaces, so its three words are enough for the rule, and "st" is a last line
    // without a space and under a third of the widest.
    EXPECT_THAT(broken, testing::Contains(testing::HasSubstr("leaves a short word alone on its last line: st")));
}

TEST_F(Wrapping, TheInspectorRefusesALabelWhoseLinesItCannotCopy)
{
    // What no label of ours does, so the inspector's copy of the lines does not follow it.
    const struct {
        const char* property;
        QVariant value;
        const char* complaint;
    } cases[] = {
        {"maximumLineCount", 1, "has a line count of 1 where the copy has 2"},
        {"lineHeight", 1.5, "has a content height of"},
        {"text", "<i>Ravenna</i> grows fast", "holds <i>, which the copy does not read"},
    };
    for (const auto& c : cases) {
        Label& label = Show("en", "Ravenna grows fast", "Text.WordWrap");
        // Set on the text item within the label, after the label has set its text. The copy reads
        // neither the line limit nor the line height and knows no italic tag, so each case makes
        // it differ from the item.
        label.childItems().front()->setProperty(c.property, c.value);
        EXPECT_THAT(ComplaintsWhileNarrowing(label), testing::Contains(testing::HasSubstr(c.complaint))) << c.property;
    }
}
