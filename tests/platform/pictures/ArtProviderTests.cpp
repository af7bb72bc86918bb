/*
 * Draws models and icons from files in a temporary folder and compares the size and single pixels
 * of each picture with what the file, the query in the id and the requested size call for. Write
 * puts a file under the content folder, and Request then asks the provider for it by id and size.
 */
#include "platform/pictures/ArtProvider.h"

#include "engine/core/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Art : public testing::Test {
protected:
    // The members are built before this body runs, so the provider already exists when the palette
    // is written.
    Art() { Write("models/Palette.json", R"({"Paints": {}})"); }

    void Write(const std::string& file, std::string_view text)
    {
        std::filesystem::create_directories((_content / file).parent_path());
        WriteFileAtomically(_content / file, text);
    }

    QImage Request(const QString& id, QSize size) { return _provider.requestImage(id, nullptr, size); }

    QTemporaryDir _folder;
    std::filesystem::path _content = _folder.path().toStdString();
    ArtProvider _provider{_content};
};

} // namespace

TEST_F(Art, AModelIsFramedTintedAndShowsBothOfTwoShapesThatPierceEachOther)
{
    // A beam through a block: no order of whole triangles could draw this.
    Write("models/Cross.json", R"({"Parts": [{"Name": "Body", "Shapes": [
        {"Kind": "Box", "At": [0, 4.5, 0], "Size": [9, 1, 1], "Paint": "#0000FF", "Glow": 1},
        {"Kind": "Box", "Size": [2, 10, 2], "Paint": "tint", "Glow": 1}]}]})");

    // The height of 0 leaves that side to the provider, which makes the model's picture square.
    // The beam crosses the block at half its height, so the middle shows the block's green and the
    // blue comes out on either side.
    const QImage picture = Request("models/Cross?tint=00FF00", {100, 0});
    ASSERT_EQ(picture.size(), QSize(100, 100));
    EXPECT_EQ(picture.pixelColor(50, 50), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(50, 10), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(22, 55), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(78, 45), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(10, 10).alpha(), 0);
    EXPECT_EQ(Request("models/Cross?tint=FF0000", {100, 0}).pixelColor(50, 50), QColor(Qt::red));
}

TEST_F(Art, AnIconKeepsItsProportionsAndIsMultipliedByTheTint)
{
    Write(
        "icons/Flag.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect width="10" height="10" fill="#FFFF00"/></svg>)");

    const QImage icon = Request("icons/Flag?tint=80FFFF", {80, 80});
    ASSERT_EQ(icon.size(), QSize(80, 40));
    // The tint multiplies channel by channel: FFFF00 by 80FFFF gives 80, FF and 00. The rectangle
    // fills 10 of 20 units, so 40 of the 80 pixels, and column 60 is clear.
    EXPECT_EQ(icon.pixelColor(20, 20), QColor(0x80, 0xFF, 0));
    EXPECT_EQ(icon.pixelColor(60, 20).alpha(), 0);
    EXPECT_EQ(Request("icons/Flag", {0, 30}).size(), QSize(60, 30));
    EXPECT_EQ(Request("icons/Flag?size=40x40&tint=80FFFF", {0, 0}).size(), QSize(40, 20)) << "the query's size rules";
}

TEST_F(Art, ASpriteThatCannotBeDrawnIsNull)
{
    Write("models/Nothing.json", "{}");
    Write("icons/Dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)");
    for (const char* id :
         {"icons/Ghost", "models/Ghost", "sounds/Click", "models/Nothing?tint=plaid", "icons/Dot?size=0x8",
          "icons/Dot?size=8", "icons/Dot?size=99999x8", "icons/Dot?shade=FF0000"})
        EXPECT_TRUE(Request(id, {10, 10}).isNull()) << id;
    // The same icon is drawn when its query is valid, so the icon file is not what makes its
    // queries above fail.
    EXPECT_FALSE(Request("icons/Dot?size=8x8", {10, 10}).isNull());
}
