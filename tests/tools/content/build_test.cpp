/*
 * Builds small content folders, given as file names and texts, and checks what comes out: the
 * errors, the nodes of a loaded template, or the bytes of the built file. BuiltContent keeps its
 * sources, so a test can edit them and call Rebuild to see what a second build does with the first
 * one's results.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "tests/support/built_content.h"
#include "tests/support/stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ContentBuild, RefusesMistakesWithFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Wobble: {}", "There is no component 'Wobble'."},
        {"Image: {colour: red}", "Image has no field 'colour'"},
        {"Image: {sprite: nowhere}", "There is no asset 'nowhere'."},
        {"Image: {sprite: words}", "'words' is no Sprite."},
        {"Canvas: {camera: Nobody}", "There is no Camera at 'Nobody'."},
        {"position: [1, 2]", "Expected 3 numbers"},
        {"tag: $unknown", "'$unknown' is not defined."},
        {"use: form", "'form' uses itself."},
        {"name: again", "'name' is given twice."},
    };
    for (const auto& [line, message] : mistakes) {
        BuiltContent content(
            {{"words.txt", ""}, {"form.template.yaml", std::string("name: a\n") + line}});
        const std::string expected = std::string("form.template.yaml:2: error: ") + message;
        EXPECT_THAT(content.result.errors, ElementsAre(HasSubstr(expected)));
        // Nothing has changed, yet the mistake must be reported again, not lost because the file
        // was seen before.
        content.Rebuild();
        EXPECT_THAT(content.result.errors, ElementsAre(HasSubstr(expected))) << "from the cache";
    }
}

// A store keeps list.dat and version.dat beside its bundles' .dat files, so such a bundle would
// collide with them. "Version" shows that case makes no difference.
TEST(ContentBuild, RefusesABundleNamedAfterAListOfTheStore) {
    for (const char* bundle : {"list", "Version"}) {
        const BuiltContent content(
            {{"manifest.yaml", std::string("[{match: '*', bundle: ") + bundle + "}]"},
             {"words.txt", ""}});
        EXPECT_THAT(content.result.errors, ElementsAre(HasSubstr("would be a list of its store")));
    }
}

TEST(ContentBuild, ExpandsPiecesRepeatsAndPatches) {
    // In a repeat `${n}` counts from 1 and `${i}` from 0, so Box1 holds Item0 and Box2 holds
    // Item1. A use's children go under the piece's slot, Inside. The lid is false by default, so
    // only Closed has one.
    const BuiltContent content({{"palette.yaml", "fruit: plum"},
                                {"box.piece.yaml", R"(
params: {label: $fruit, lid: false}
slot: Inside
tag: $label
children: [{name: Inside}, {name: Lid, when: $lid}])"},
                                {"shelf.template.yaml", R"(
children:
  - {use: box, name: "Box${n}", repeat: 2, children: [{name: "Item${i}"}]}
  - {use: box, name: Closed, with: {label: pear, lid: true}, patch: {Lid: {tag: tight}}})"}});
    const Stage stage(content.AssetDir());
    engine::Node& shelf = engine::Resources::Load<engine::Template>("shelf")->Instantiate();
    std::string shape;
    shelf.Walk([&](const engine::Node& node) {
        // Only leaves and tagged nodes are written down; the others show in the paths of their
        // children.
        if (node.ChildCount() == 0 || !node.tag.empty())
            shape += node.Path() + ":" + node.tag + " ";
    });
    EXPECT_EQ(shape,
              "shelf/Box1:plum shelf/Box1/Inside/Item0: shelf/Box2:plum shelf/Box2/Inside/Item1: "
              "shelf/Closed:pear shelf/Closed/Inside: shelf/Closed/Lid:tight ");
}

TEST(ContentBuild, ImportsOnlyWhatChangedAndGivesTheSameBytes) {
    const std::map<std::string, std::string> files{
        {"a.txt", "one"}, {"b.txt", "two"}, {"c.template.yaml", "name: c"}};
    const auto bytesOf = [](const BuiltContent& content) {
        return engine::ReadFile(content.AssetDir() + "/" + engine::Resources::kFileName).value();
    };
    BuiltContent content(files);
    const engine::Bytes first = bytesOf(content);
    EXPECT_EQ(bytesOf(BuiltContent(files)), first);

    // The second round puts the first text back: one import each time, and the first bytes return
    // only then.
    for (const char* text : {"changed", "two"}) {
        content.sources.Write("b.txt", text);
        content.Rebuild();
        EXPECT_EQ(content.result.imported, 1);
        EXPECT_EQ(bytesOf(content) == first, text == files.at("b.txt"));
    }
}

}  // namespace
