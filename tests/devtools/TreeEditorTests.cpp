/*
 * Edits the technology tree with a mouse, saves it and checks what reached the settings file. The
 * constructor builds a private content folder and opens the editor on it; the tests then click on
 * nodes, on the lines between them and on the tool buttons. Results are read in two ways: as the
 * raw text of the file, or as the settings loaded by a new launch.
 */
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/technology/TechnologyTree.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "support/GameplayTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

/// Works on a content folder of its own.
class TreeEditor : public GameplayTest {
protected:
    TreeEditor()
    {
        Launch();
        const fs::path content = DataFolder() / "content";
        fs::create_directory(content);
        for (const fs::path& entry : fs::directory_iterator(Resources::ContentFolder())) {
            // Saving writes into the settings, so they are real copies; through a link the edits
            // would end up in the shared content. The rest is linked, which spares copying it.
            if (entry.filename() == "settings")
                fs::copy(entry, content / "settings", fs::copy_options::recursive);
            else
                fs::create_symlink(entry, content / entry.filename());
        }

        Options.Engine.ContentFolder = content;
        Options.WindowSize = {1440, 760};
        Options.OpensTreeEditor = true;
        Open();
    }

    // Launches afresh, so it also serves to read a saved tree back from disk. The wait ends once a
    // node of the tree can be clicked.
    void Open()
    {
        Launch(Options).Pointer = GameDriver::Device::Mouse;
        WaitUntil([this] { return Shows("technologyMining"); });
    }

    Vec2 Node(const QString& technology) { return Widget::CentreOf(Button("technology" + technology)); }
    std::string File() const { return *ReadFile(Options.Engine.ContentFolder / "settings/TechnologyTree.json"); }

    // The reference points into the loaded settings, so take a copy of whatever must outlast
    // another launch.
    static const TreeElementData& Stored(TechnologyType type)
    {
        for (const TreeElementData& entry : Settings().TechnologyTree->TreeElements) {
            if (entry.Self->Type == type)
                return entry;
        }
        throw std::out_of_range("The tree lacks " + std::string(EnumName(type)));
    }

    static std::vector<TechnologyType> OutputsOf(TechnologyType type)
    {
        std::vector<TechnologyType> outputs;
        std::ranges::transform(Stored(type).Outputs, std::back_inserter(outputs), &TechnologyInfo::Type);
        return outputs;
    }
};

} // namespace

TEST_F(TreeEditor, SavingAnUnchangedTreeLeavesTheFileAsItWas)
{
    const std::string before = File();
    Press("loadTree");
    // Selecting a node is no edit, so the file must still match to the byte.
    Driver().Tap(Node("Mining"));
    Press("saveTree");
    EXPECT_EQ(TextOf("editorStatus"), "Saved.");
    EXPECT_EQ(File(), before);
}

TEST_F(TreeEditor, EveryKindOfEditIsStored)
{
    using enum TechnologyType;
    const Vec3 chivalry = Stored(Chivalry).Position;
    const Vec2 freePlace = Node("Agriculture") + Vec2{0, 200};

    // The midpoint of two nodes lies on the line that joins them. Without the connection tool a
    // tap there changes nothing; with it, the tap on the next line's midpoint removes that line.
    Driver().Tap((Node("Fishery") + Node("Sailing")) / 2.0F);
    Press("connectionTool");
    Driver().Tap((Node("Wheel") + Node("Writing")) / 2.0F);

    // Physics is taken off its old node, which makes it available again. The pointer is then
    // brought to the free place, because that is where the key puts the new node.
    Driver().RightClick(Node("Physics"));
    Driver().PointerDown(freePlace);
    Driver().PointerUp(freePlace);
    Driver().PressKey(Qt::Key_N);
    Press("technologyTool");
    Press("assignPhysics");
    EXPECT_TRUE(Shows("assignPhysics")) << "no node is selected";
    // Selects the new node, without which the assignment above had no effect. It stays selected,
    // so the tap on Wheel further down draws the line from Physics.
    Driver().Tap(freePlace);
    Press("assignPhysics");

    Press("connectionTool");
    Driver().Tap(Node("Wheel"));

    const Vec2 held = Node("Chivalry");
    Driver().PointerDown(held);
    Driver().Wait(0.5F);
    // The stored position is expected to shift by the same 20 and 40, so at this window size a
    // unit on the screen is a unit in the tree.
    Driver().PointerMove(held + Vec2{-20, 40});
    Driver().Wait(0.5F);
    Driver().PointerUp(held + Vec2{-20, 40});
    Press("saveTree");

    // The new launch makes the expectations test what was saved rather than what the editor still
    // holds.
    Open();
    EXPECT_THAT(OutputsOf(Fishery), ElementsAre(Sailing)) << "it was clicked without the tool";
    EXPECT_THAT(OutputsOf(Wheel), IsEmpty());
    EXPECT_THAT(OutputsOf(Physics), ElementsAre(Wheel));
    EXPECT_LT(glm::distance(Stored(Physics).Position, Stored(Agriculture).Position + Vec3{0, 200, 0}), 2);
    EXPECT_LT(glm::distance(Stored(Chivalry).Position, chivalry + Vec3{-20, 40, 0}), 2);
}

TEST_F(TreeEditor, ANodeWithoutATechnologyIsSkippedWithItsLines)
{
    const std::string before = File();
    Press("addNode");
    Press("connectionTool");
    Driver().Tap(Node("Agriculture"));
    // The added node sits in the middle of the screen, so this tap ends a line from Agriculture to
    // a node that cannot be stored.
    Driver().Tap(Input::Get().ScreenSize / 2.0F);
    Press("saveTree");

    EXPECT_THAT(TextOf("editorStatus"), HasSubstr("no technology: 1"));
    EXPECT_EQ(File(), before);
}

TEST_F(TreeEditor, AnEmptyTreeOffersEveryTechnology)
{
    // Open would run on until the nodes of the full tree are shown; here the tree must be emptied
    // before any time passes.
    Launch(Options).Pointer = GameDriver::Device::Mouse;
    Settings().TechnologyTree->TreeElements.clear();
    Driver().Wait(MOMENT);
    Press("technologyTool");
    for (const TechnologyInfo* technology : Settings().TechnologiesContainer->TechnologyInfos)
        EXPECT_TRUE(Shows("assign" + ToQt(EnumName(technology->Type)))) << EnumName(technology->Type);
}
