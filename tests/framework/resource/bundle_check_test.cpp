/*
 * Feeds hand-written version and resource lists to the bundle check and compares the catalogue,
 * the counts, the log and the files that are left. Ship puts the shipped lists in the asset folder
 * and starts a new stage; a test then fills the stage's dataDir, the read-write store, before it
 * calls Check. A version list says which bundles are wanted, and a resource list says which copies
 * a place holds. A damaged or unsuitable store list falls back on what was shipped, whereas a
 * broken shipped version list ends the game.
 */
#include <sys/stat.h>

#include "engine/host/application.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_reads.h"
#include "tests/support/in_the_way.h"
#include "tests/support/peak_memory.h"
#include "tests/support/resource_stage.h"

namespace Bastrel {
namespace {

using namespace std::string_literals;
using engine::Format;

// One length byte and then the text: "art" becomes 3, 'a', 'r', 't'. The length has to fit in that
// byte, so longer names than 255 bytes cannot be written this way.
std::string Short(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

// Lowest byte first, whatever the machine's own order: 1000 is 0x3e8 and becomes e8 03 00 00.
std::string Int(uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

/// A bundle of 1,000 bytes with no assets.
std::string Record(std::string_view name, std::string_view variant, uint32_t crc, char type = 1) {
    // After the type come the number of levels, the length, the checksum and the number of assets.
    // Type 2 marks a bundle that belongs to levels; the plain check does not count such a bundle
    // as an update.
    return Short(name) + Short(variant) + type + Int(0) + Int(1000) + Int(crc) + Int(0);
}

/// A bundle of 1,000 bytes that holds those assets, none with dependencies.
std::string Holding(std::string_view name, std::string_view variant,
                    std::initializer_list<std::string_view> assets) {
    // The checksum is fixed at 1 and no levels are named. The zero after each asset is its number
    // of dependencies.
    std::string record = Short(name) + Short(variant) + '\1' + Int(0) + Int(1000) + Int(1) +
                         Int(static_cast<uint32_t>(assets.size()));
    for (const std::string_view asset : assets) record += Short(asset) + Int(0);
    return record;
}

// An entry of a resource list, which has neither type nor levels nor assets. A copy serves a
// wanted bundle only if its checksum is the one in the version list.
std::string Copy(std::string_view name, std::string_view variant, uint32_t crc) {
    return Short(name) + Short(variant) + Int(1000) + Int(crc);
}

// The count is written as given and not derived from the records, so the caller must keep the two
// in step.
std::string VersionList(int version, int count, const std::string& records) {
    return "KQV\3" + Short(engine::Application::Version()) + Int(version) + Int(count) + records;
}

// Two bundles: "ui.english", for levels 3 and 5, whose "Form" needs "Icon" and "Gone"; and "art".
const std::string kRecords =
    "\2ui\7english\2"
    "\2\0\0\0"
    "\3\0\0\0"
    "\5\0\0\0"
    "\x10\x27\0\0"
    "\x78\x56\x34\x12"
    "\1\0\0\0"
    "\4Form"
    "\2\0\0\0"
    "\4Icon"
    "\4Gone"
    "\3art\0\1"
    "\0\0\0\0"
    "\x20\0\0\0"
    "\xff\0\0\0"
    "\1\0\0\0"
    "\4icon"
    "\0\0\0\0"s;
// The names differ in case from those in the version list, so the lists only match if case is
// ignored. The s suffix keeps the zero bytes inside the literal.
const std::string kResourceList =
    "KQR\3"
    "\2\0\0\0"
    "\2UI\7English"
    "\x10\x27\0\0"
    "\x78\x56\x34\x12"
    "\3art\0"
    "\x20\0\0\0"
    "\xff\0\0\0"s;

class BundleCheck : public testing::Test {
protected:
    // The old stage is torn down before its files are replaced, and the new one comes last, so it
    // starts with both lists in place. Anything meant for the store must be written after this
    // call, since dataDir belongs to the new stage.
    void Ship(const std::string& versionList, const std::string& resourceList) {
        stage.reset();
        engine::WriteFile(assetDir + "/bundles/version.dat", engine::AsBytes(versionList));
        engine::WriteFile(assetDir + "/bundles/list.dat", engine::AsBytes(resourceList));
        stage.emplace(assetDir);
    }
    // This follows links, so a link that leads nowhere does not count as stored.
    bool Stored(const char* file) { return std::filesystem::exists(stage->dataDir / file); }

    BuiltContent content{{}};
    std::string assetDir = content.AssetDir();
    // Empty until the first Ship, so no test may touch it earlier.
    std::optional<ResourceStage> stage;
};

TEST_F(BundleCheck, FillsTheCatalogueFromListsWrittenByHand) {
    Ship(VersionList(7, 2, kRecords), kResourceList);
    // Both bundles have a shipped copy with the right checksum, so there is nothing to fetch.
    EXPECT_EQ(stage->Check().value().UpdateCount, 0);
    const ResourceMod& resources = stage->resources;
    EXPECT_TRUE(resources.UriPrefix.ends_with("downloadFile//1.0.0/7/android/"));

    const BundleInfo& ui = resources.BundleInfos.at({"ui", "english"});
    EXPECT_EQ(ui.Length, 10'000);
    EXPECT_EQ(ui.Crc, 0x12345678u);
    EXPECT_TRUE(ui.StorageInReadOnly);
    const AssetDependencyInfo& form = resources.AssetDependencyInfos.at(ResourceName("form"));
    // "Icon" is found as the "icon" of art. "Gone" is in no bundle, so it is listed apart as
    // scattered.
    EXPECT_EQ(form.DependencyAssetNames, std::vector{ResourceName("Icon")});
    EXPECT_EQ(form.ScatteredDependencyAssetNames, std::vector{ResourceName("Gone")});
}

TEST_F(BundleCheck, KeepsOnlyTheDownloadedCopiesThatAreNeeded) {
    // The shipped version list is empty, so what is wanted comes from the store's list alone.
    Ship(VersionList(1, 0, ""), "KQR\3" + Int(2) + Copy("both", "", 1) + Copy("newer", "", 1));
    stage->dataDir.Write(
        "version.dat",
        VersionList(2, 5,
                    Record("both", "", 1) + Record("newer", "", 2) + Record("stale", "", 3) +
                        Record("later", "", 4, 2) + Record("Text", "chinese", 5)));
    stage->dataDir.Write("list.dat", "KQR\3" + Int(5) + Copy("both", "", 1) +
                                         Copy("Text", "chinese", 5) + Copy("stale", "", 9) +
                                         Copy("unused", "", 9) + Copy("newer", "", 2));
    // The size has to be the 1,000 bytes of the lists, or the copies would be dropped for their
    // length.
    for (const char* file :
         {"both.dat", "newer.dat", "stale.dat", "unused.dat", "Text.chinese.dat"})
        stage->dataDir.Write(file, std::string(1000, 'b'));

    const BundleCheckComplete result = stage->Check().value();
    // "both" goes because the shipped copy already fits, "stale" because its checksum is 9 and not
    // 3, and "unused" because no bundle has that name. Only "stale" is then still to be fetched;
    // "later" has no copy either, but it belongs to levels.
    EXPECT_EQ(result.RemovedCount, 3);
    EXPECT_EQ(result.UpdateCount, 1);
    EXPECT_EQ(result.UpdateTotalLength, 1000);
    EXPECT_FALSE(stage->resources.BundleInfos.at({"newer", ""}).StorageInReadOnly);
    EXPECT_TRUE(Stored("newer.dat") && Stored("Text.chinese.dat"));
    EXPECT_FALSE(Stored("both.dat") || Stored("stale.dat") || Stored("unused.dat"));
    // The list is rewritten with the two survivors only, and not in the order of the old one.
    EXPECT_EQ(engine::AsText(engine::ReadFile(stage->dataDir / "list.dat").value()),
              "KQR\3" + Int(2) + Copy("newer", "", 2) + Copy("Text", "chinese", 5));
}

TEST_F(BundleCheck, ADownloadedCopyThatIsMissingOrCutShortGivesWayToTheShippedOne) {
    for (const char* copies : {"", "cut short"}) {
        Ship(VersionList(1, 0, ""), "KQR\3" + Int(1) + Copy("shipped", "", 1));
        stage->dataDir.Write(
            "version.dat", VersionList(2, 2, Record("shipped", "", 2) + Record("lone", "", 3, 2)));
        stage->dataDir.Write("list.dat",
                             "KQR\3" + Int(2) + Copy("shipped", "", 2) + Copy("lone", "", 3));
        // A round whose text is empty writes no files at all, while the other leaves files of 9
        // bytes.
        if (*copies != 0)
            for (const char* file : {"shipped.dat", "lone.dat"}) stage->dataDir.Write(file, copies);

        const BundleCheckComplete result = stage->Check().value();
        EXPECT_EQ(result.RemovedCount, 2);
        // "shipped" still has to be fetched, because the copy that stands in for it has checksum 1
        // and the version list asks for 2. "lone" has no copy left, but as a level bundle it is
        // not counted.
        EXPECT_EQ(result.UpdateCount, 1);
        const BundleInfo& standIn = stage->resources.BundleInfos.at({"shipped", ""});
        EXPECT_TRUE(standIn.StorageInReadOnly);
        EXPECT_EQ(standIn.Crc, 1u);
        EXPECT_FALSE(stage->resources.TryGetBundleInfo({"lone", ""}));
        EXPECT_FALSE(Stored("shipped.dat") || Stored("lone.dat"));
        EXPECT_EQ(engine::AsText(engine::ReadFile(stage->dataDir / "list.dat").value()),
                  "KQR\3" + Int(0));
        const std::string reason =
            *copies != 0 ? "Its file has 9 bytes, not 1000." : "Its file is missing.";
        EXPECT_EQ(stage->log.Take("'shipped' in the read-write store is dropped from it, and the "
                                  "shipped copy is used instead. " +
                                  reason),
                  1);
        EXPECT_EQ(stage->log.Take("'lone' in the read-write store is dropped from it, and there is "
                                  "no shipped copy to use instead. " +
                                  reason),
                  1);
    }
}

TEST_F(BundleCheck, ReadsAStoreThatIsNamedFromTheWorkingFolder) {
    Ship(VersionList(1, 0, ""), "KQR\3" + Int(0));
    stage->dataDir.Write("version.dat", VersionList(2, 0, ""));
    // The store is renamed to "." while the working folder is the store itself, so its files are
    // the same ones under relative paths.
    Mod::InitEx.Connect([&] { stage->resources.ReadWritePath = "."; });
    const auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(stage->dataDir.Path());
    // An expectation and not an assertion, so that the working folder is restored even if the
    // check fails.
    EXPECT_TRUE(stage->Check());
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(stage->resources.InternalVersion(), 2);
    EXPECT_TRUE(Stored("version.dat"));
}

TEST_F(BundleCheck, ANameThatLeavesTheStoreMakesItsListInvalid) {
    const TempDir elsewhere;
    elsewhere.Write("precious.dat", "keep");
    const std::string absolute = elsewhere / "precious";
    // One name is absolute and the other climbs out with "..". With ".dat" added, the absolute one
    // is precious.dat itself. As a copy that no bundle wants it would be deleted, so the list must
    // be refused before any name in it is used.
    for (const std::string& name : {absolute, "../.." + absolute}) {
        Ship(VersionList(1, 0, ""), "KQR\3" + Int(0));
        // Here the path hides in the variant, so a check of the bundle's name alone would not
        // notice it.
        stage->dataDir.Write("version.dat", VersionList(2, 1, Record("a", "/" + name + "/..", 1)));
        stage->dataDir.Write("list.dat", "KQR\3" + Int(1) + Copy(name, "", 1));
        EXPECT_EQ(stage->Check().value().RemovedCount, 0);
        EXPECT_EQ(stage->log.Take("Read write version list is invalid"), 1);
        EXPECT_EQ(stage->log.Take("Read write resources list is invalid."), 1);
        EXPECT_EQ(stage->log.Take("is no path within a store"), 1);
    }
    EXPECT_TRUE(engine::ReadFile(absolute + ".dat"));
}

TEST_F(BundleCheck, ANameWhoseFileIsOneOfTheStoresOwnMakesItsListInvalid) {
    // With ".dat" added, each of these is list.dat or version.dat, spelled in another case, with a
    // leading "./" or with a backslash. Treated as a bundle, such a name would let the check
    // delete or replace the store's own list.
    for (const char* name :
         {"list", "version", "List", "VERSION", "./list", ".\\Version", ".//list"}) {
        Ship(VersionList(1, 0, ""), "KQR\3" + Int(0));
        stage->dataDir.Write("version.dat", VersionList(2, 1, Record(name, "", 1)));
        stage->dataDir.Write("list.dat", "KQR\3" + Int(1) + Copy(name, "", 1));
        EXPECT_EQ(stage->Check().value().UpdateCount, 0) << name;
        EXPECT_EQ(stage->log.Take("Read write version list is invalid"), 1) << name;
        EXPECT_EQ(stage->log.Take("Read write resources list is invalid."), 1) << name;
        EXPECT_EQ(stage->log.Take("is a file of the store itself"), 1) << name;
    }
}

// An asset that the store's list leaves out, or moves to another bundle, would be in no bundle
// that has a shipped copy. Such a list is not used, but kept with its copies, for a game that can
// use it. A list that adds to the shipped one is a newer build's.
TEST_F(BundleCheck, AStoreListThatLacksAnAssetOfTheShippedOneIsNotUsedForIt) {
    const std::string shipped = Holding("art", "", {"icon", "logo"}) +
                                Holding("ui", "chinese", {"text"}) + Record("empty", "", 1);
    // The "text" of ui.chinese is in none of these lists, yet no message counts it: with an empty
    // list, "icon" and 1 more are lacking, and that one is "logo".
    const struct {
        int count;
        std::string records;
        const char* lacking;  ///< None when the list is used.
    } cases[] = {
        {1, Holding("art", "", {"icon"}), "'logo' of the bundle 'art', which"},
        {2, Holding("art", "", {"icon"}) + Holding("more", "", {"logo"}),
         "'logo' of the bundle 'art', which"},
        {0, "", "'icon' of the bundle 'art', and 1 more, which"},
        {3,
         Holding("ART", "", {"Icon", "LOGO", "new"}) + Holding("new", "", {"more"}) +
             Record("other", "", 1),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        Ship(VersionList(1, 3, shipped), "KQR\3" + Int(0));
        stage->dataDir.Write("version.dat", VersionList(2, c.count, c.records));
        ASSERT_TRUE(stage->Check());
        const ResourceMod& resources = stage->resources;
        // Found in every case, either through the shipped list or through a store list that still
        // has it in its place.
        const AssetInfo* logo = resources.TryGetAssetInfo(ResourceName("logo"));
        ASSERT_TRUE(logo);
        if (!c.lacking) {
            EXPECT_EQ(resources.InternalVersion(), 2);
            EXPECT_TRUE(resources.TryGetAssetInfo(ResourceName("more")));
            EXPECT_TRUE(Stored("version.dat"));
            continue;
        }
        EXPECT_EQ(stage->log.Take(std::string("Read write version list is not used at this start, "
                                              "and is kept as it is: it lacks the asset ") +
                                  c.lacking + " the shipped list has."),
                  1);
        EXPECT_EQ(resources.InternalVersion(), 1);
        EXPECT_EQ(logo->BundleName, BundleName("art", ""));
        EXPECT_FALSE(resources.TryGetAssetInfo(ResourceName("more")));
        EXPECT_TRUE(Stored("version.dat"));
    }
}

// The store's list of copies is not read while its version list sits out, and what it names is of
// that build: it is kept, not written over by what this start knows of the store.
TEST_F(BundleCheck, TheStoreListOfAVersionListThatSitsOutIsKept) {
    Ship(VersionList(1, 1, Holding("art", "", {"icon"})), "KQR\3" + Int(0));
    // The store's list has "logo" but not the shipped "icon", so it sits out.
    stage->dataDir.Write("version.dat", VersionList(2, 1, Holding("art", "", {"logo"})));
    const std::string copies = "KQR\3" + Int(1) + Copy("art", "", 2);
    stage->dataDir.Write("list.dat", copies);
    ASSERT_TRUE(stage->Check());
    EXPECT_EQ(stage->log.Take("Read write version list is not used at this start"), 1);
    // Even a direct request to write the list is turned down and logged, because it would replace
    // the unread entries with an empty list.
    stage->resources.WriteReadWriteResourceList();
    EXPECT_EQ(stage->log.Take("Read write resources list was not read at this start"), 1);
    EXPECT_EQ(engine::AsText(engine::ReadFile(stage->dataDir / "list.dat").value()), copies);
}

TEST_F(BundleCheck, AListCutShortAnywhereIsReportedAndOnlyTheShippedVersionListIsFatal) {
    const std::string versionList = VersionList(7, 2, kRecords);
    // Every prefix is tried, from the empty file to the one that lacks only its last byte, so each
    // field is cut at each of its bytes.
    for (size_t size = 0; size < versionList.size(); ++size) {
        Ship(versionList.substr(0, size), kResourceList);
        EXPECT_FALSE(stage->Check());
        EXPECT_EQ(stage->log.Take("ABORT: Read only version list"), 1) << size;
        // Nothing could be loaded: the game ends at once rather than wait for good.
        EXPECT_TRUE(stage->host.IsQuitRequested()) << size;

        Ship(VersionList(1, 0, ""), kResourceList);
        stage->dataDir.Write("version.dat", versionList.substr(0, size));
        EXPECT_TRUE(stage->Check());
        EXPECT_EQ(stage->log.Take("Read write version list"), 1) << size;
        EXPECT_FALSE(stage->host.IsQuitRequested()) << size;
        // The shipped list with version 1 and no assets is in force, so nothing read from the cut
        // list before its end has stayed behind.
        EXPECT_EQ(stage->resources.InternalVersion(), 1);
        EXPECT_EQ(stage->resources.AssetCount(), 0);
        EXPECT_FALSE(Stored("version.dat"));
    }
    // A cut resource list only costs the knowledge of the shipped copies: the check still
    // succeeds.
    for (size_t size = 1; size < kResourceList.size(); ++size) {
        Ship(versionList, kResourceList.substr(0, size));
        EXPECT_TRUE(stage->Check());
        EXPECT_EQ(stage->log.Take("Parse resource list exception"), 1) << size;
        EXPECT_EQ(stage->log.Take("Read only resources list is invalid."), 1) << size;
    }
}

TEST_F(BundleCheck, DownloadedListsTooLargeToBeListsAreDroppedUnread) {
    // Sparse, so that they take no room on the disk: just past what a list may take, and far more
    // than memory would hold.
    for (const auto size : {uintmax_t{ListFormat::MostListBytes} + 1, uintmax_t{100} << 30}) {
        Ship(VersionList(1, 1, Record("art", "", 1)), "KQR\3" + Int(1) + Copy("art", "", 1));
        stage->dataDir.Write("version.dat", VersionList(2, 1, Record("art", "", 2)));
        stage->dataDir.Write("list.dat", "KQR\3" + Int(1) + Copy("art", "", 2));
        stage->dataDir.Write("art.dat", std::string(1000, 'a'));
        for (const char* file : {"version.dat", "list.dat"})
            std::filesystem::resize_file(stage->dataDir / file, size);

        // The shipped list asks for checksum 1, which the shipped copy has. Had the store's lists
        // been read, the copy with checksum 2 would be in use.
        EXPECT_EQ(stage->Check().value().UpdateCount, 0);
        EXPECT_EQ(stage->resources.InternalVersion(), 1);
        EXPECT_TRUE(stage->resources.BundleInfos.at({"art", ""}).StorageInReadOnly);
        EXPECT_FALSE(Stored("version.dat") || Stored("list.dat"));
        for (const auto& [list, file] :
             {std::pair{"version list", "version.dat"}, std::pair{"resources list", "list.dat"}}) {
            EXPECT_EQ(stage->log.Take(Format("Read write {0} load error, Cannot read 'file://{1}': "
                                             "it has {2} bytes, more than 8388608.",
                                             list, stage->dataDir / file, size)),
                      1);
        }
    }
}

TEST_F(BundleCheck, DownloadedListsDamagedAnywhereNeverStopTheCheck) {
    const std::string versionList = VersionList(7, 2, kRecords);
    // Each round damages one byte, so one list is damaged and the other is whole. Positions past
    // the version list fall into the resource list.
    for (size_t at = 0; at < versionList.size() + kResourceList.size(); ++at) {
        std::string both = versionList + kResourceList;
        // Flips seven bits, so the byte is sure to change.
        both[at] ^= 0x7f;
        Ship(versionList, kResourceList);
        stage->dataDir.Write("version.dat", both.substr(0, versionList.size()));
        stage->dataDir.Write("list.dat", both.substr(versionList.size()));
        EXPECT_TRUE(stage->Check()) << at;
        for (const char* message : {"invalid", "Parse resource list exception", "name is null.",
                                    "not used at this start"})
            stage->log.Take(message);
    }
}

// Each list names many bundles, and one of them again and again in any case: the check costs a few
// steps for each entry, not one for each pair of entries, which held a start of 160,000 bundles for
// a minute and a half; and it warns once of each repeat.
TEST_F(BundleCheck, ListsOfManyBundlesAreCheckedInAFewStepsAnEntryAndRepeatsWarnOnce) {
    const auto ship = [&](int bundles) {
        std::string shipped, copies, gone;
        for (int i = 0; i < bundles; ++i) {
            shipped += Record(Format("b{0}", i), "", 1);
            copies += Copy(Format("b{0}", i), "", 1);
            gone += Copy(Format("gone{0}", i), "", 1);
        }
        std::string shippedRepeats, copyRepeats, goneRepeats;
        // The four spellings are one bundle. Each is listed 250 times among the copies, which
        // makes the 1,000 extra entries that the counts below allow for.
        for (const char* name : {"Same", "SAME", "same", "sAmE"}) {
            shippedRepeats += Record(name, "", 1);
            for (int i = 0; i < 250; ++i) {
                copyRepeats += Copy(name, "", 1);
                goneRepeats += Copy(name, "english", 1);
            }
        }
        Ship(VersionList(1, bundles + 4, shipped + shippedRepeats),
             "KQR\3" + Int(bundles + 1000) + copies + copyRepeats);
        stage->dataDir.Write("list.dat", "KQR\3" + Int(bundles + 1000) + gone + goneRepeats);
    };
    // Checked in a second or so; a check that takes a step for each pair of entries takes minutes.
    constexpr int kMany = 100'000;
    ship(kMany);
    EXPECT_TRUE(EndsWithin(20, [&] {
        const auto result = stage->Check();
        // Every "gone" copy is removed, and Same.english once despite its 1,000 entries. The
        // catalogue holds the numbered bundles and one "Same".
        return result && result->RemovedCount == kMany + 1 &&
               std::ssize(stage->resources.BundleInfos) == kMany + 1;
    }));

    // A smaller list is enough to count the warnings. Each must appear once, under the first
    // spelling and with the total number of entries.
    ship(3000);
    const BundleCheckComplete result = stage->Check().value();
    EXPECT_EQ(result.RemovedCount, 3001);
    EXPECT_EQ(stage->resources.BundleInfos.size(), 3001u);
    for (const char* warning : {"You must set version info of 'Same' only once. The list names it "
                                "4 times.",
                                "You must set readonly info of 'Same' only once. The list names "
                                "it 1000 times.",
                                "You must set read-write info of 'Same.english' only once. The "
                                "list names it 1000 times.",
                                "Bundle info 'Same.english' is already exist. The list names it "
                                "1000 times."})
        EXPECT_EQ(stage->log.Take(warning), 1) << warning;
}

TEST_F(BundleCheck, DependenciesWithoutANameAreScatteredWithOneErrorAndOneWarning) {
    std::string unnamed;
    for (int i = 0; i < 100'000; ++i) unnamed += Short("");
    // The last dependency does have a name, but "art" is the bundle and not an asset, so it is
    // scattered too. That makes 100,001 scattered in all, of which the messages count only the
    // 100,000 without a name.
    const std::string asset = Short("icon") + Int(100'001) + unnamed + Short("art");
    Ship(VersionList(
             1, 1, Short("art") + Short("") + '\1' + Int(0) + Int(1000) + Int(1) + Int(1) + asset),
         "KQR\3" + Int(0));
    ASSERT_TRUE(stage->Check());
    const AssetDependencyInfo& icon =
        stage->resources.AssetDependencyInfos.at(ResourceName("icon"));
    EXPECT_EQ(icon.ScatteredDependencyAssetNames.size(), 100'001u);
    EXPECT_EQ(stage->log.Take("name is null: 100000 dependencies have none."), 1);
    EXPECT_EQ(stage->log.Take("Asset name is invalid: 100000 dependencies have none."), 1);
}

// A bundle is filed once, however many levels it names: a list names millions in a few bytes each.
TEST_F(BundleCheck, ALevelsBundleIsFiledOnceWithAllItsLevels) {
    constexpr int kLevels = 1'000'000;
    std::string levels;
    // Levels run from 0 to 999,999 at four bytes each, about 4 MB of list.
    for (int level = 0; level < kLevels; ++level) levels += Int(level);
    const auto levelsRecord = [](std::string_view name, int count, const std::string& levels) {
        return Short(name) + Short("") + '\2' + Int(count) + levels + Int(1000) + Int(1) + Int(0);
    };
    Ship(VersionList(
             1, 2,
             levelsRecord("wide", kLevels, levels) + levelsRecord("twice", 2, Int(7) + Int(7))),
         "KQR\3" + Int(0));
    // Taken after the list has been built, so only the check's own use is measured. The limit of
    // 64 MiB leaves about 67 bytes for each level.
    const size_t before = PeakMemory();
    ASSERT_TRUE(stage->Check());
    EXPECT_LT(PeakMemory() - before, size_t{64} << 20);

    const Heard<LevelBundleCheckCompleteEventArgs> checked;
    // Level 7 is named once by "wide" and twice by "twice", 999,999 only by "wide", and 1,000,000
    // by neither.
    for (const int level : {7, kLevels - 1, kLevels}) stage->resources.LevelBundleCheck(level);
    stage->Frames(2);
    ASSERT_EQ(checked.size(), 3u);
    EXPECT_EQ(checked[0].UpdateCount, 3);  // A level named twice counts twice.
    EXPECT_EQ(checked[0].UpdateTotalLength, 3000);
    EXPECT_EQ(checked[1].UpdateCount, 1);
    EXPECT_FALSE(checked[2].NeedUpdate);
}

// What is not a file in the place of one of the store's lists would fail its read at every start:
// it is set aside, once, and the copies that the store holds are kept. A link to a list is read.
TEST_F(BundleCheck, WhatIsNotAFileAtAStoreListIsSetAsideOnceAndTheCopiesAreKept) {
    const std::string copies = "KQR\3" + Int(1) + Copy("art", "", 2);
    const struct {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;
    } things[] = {
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path + "/in"); },
         "it is a folder, not a file"},
        {"a named pipe", [](const auto& path) { mkfifo(path.c_str(), 0600); },
         "it is a named pipe, not a file"},
        {"a link to nothing",
         [](const auto& path) { std::filesystem::create_symlink(path + ".gone", path); },
         "it is a link that leads nowhere"},
    };
    for (const char* place : {"version.dat", "list.dat", "list.dat.bak"}) {
        for (const auto& thing : things) {
            SCOPED_TRACE(std::string(thing.what) + " at " + place);
            // The wanted checksum is 2 and the shipped copy has 1, so the bundle needs no update
            // only if the store's copy is recognised through its list.
            Ship(VersionList(1, 1, Record("art", "", 2)), "KQR\3" + Int(1) + Copy("art", "", 1));
            const bool isListed = place != std::string_view("list.dat");
            if (isListed) stage->dataDir.Write("list.dat", copies);
            // Without its list, a backup that a rewrite left takes its place.
            if (place == std::string_view("list.dat.bak"))
                std::filesystem::remove(stage->dataDir / "list.dat");
            stage->dataDir.Write("art.dat", std::string(1000, 'a'));
            thing.make(stage->dataDir / place);

            const BundleCheckComplete result = stage->Check().value();
            EXPECT_EQ(stage->log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' ({1}).",
                                             stage->dataDir / place, thing.reason)),
                      1);
            EXPECT_EQ(result.RemovedCount, 0);
            // symlink_status looks at the link itself; following it would report a link that leads
            // nowhere as missing.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(
                stage->dataDir / (std::string(place) + ".unreadable-1"))));
            EXPECT_TRUE(Stored("art.dat"));
            // Only when the version list is the thing in the way is the store's own list still
            // readable. In the other two places art.dat stays on the disk but is not used, and the
            // bundle is reported for an update.
            const bool isUsed = place == std::string_view("version.dat");
            EXPECT_EQ(stage->resources.BundleInfos.at({"art", ""}).StorageInReadOnly, !isUsed);
            EXPECT_EQ(result.UpdateCount, isUsed ? 0 : 1);
        }
    }

    const TempDir elsewhere;
    elsewhere.Write("list.dat", copies);
    Ship(VersionList(1, 1, Record("art", "", 2)), "KQR\3" + Int(1) + Copy("art", "", 1));
    std::filesystem::create_symlink(elsewhere / "list.dat", stage->dataDir / "list.dat");
    stage->dataDir.Write("art.dat", std::string(1000, 'a'));
    EXPECT_EQ(stage->Check().value().UpdateCount, 0);
    EXPECT_FALSE(stage->resources.BundleInfos.at({"art", ""}).StorageInReadOnly);
    // The link itself stays in place, since there was nothing to set aside.
    EXPECT_TRUE(std::filesystem::is_symlink(stage->dataDir / "list.dat"));
}

// What is not a file where the store keeps a bundle that is to be fetched, now or for a level, or
// whose copy is to be removed, is set aside rather than deleted: a link's file is not the store's.
TEST_F(BundleCheck, WhatIsNotAFileWhereABundleIsFetchedOrRemovedIsSetAsideNotDeleted) {
    const TempDir outside;
    outside.Write("file", "the player's");
    for (const InTheWay& thing : ThingsInTheWay(outside)) {
        SCOPED_TRACE(thing.what);
        Ship(VersionList(1, 2, Record("art", "", 2) + Record("later", "", 4, 2)), "KQR\3" + Int(0));
        // "unused" is wanted by no bundle, so its copy is to be removed. "art" is to be fetched
        // now and "later" for a level, so the three names cover the three ways in which the check
        // meets such a thing.
        stage->dataDir.Write("list.dat", "KQR\3" + Int(1) + Copy("unused", "", 9));
        for (const char* file : {"art.dat", "later.dat", "unused.dat"})
            thing.make(stage->dataDir / file);

        const BundleCheckComplete result = stage->Check().value();
        EXPECT_EQ(result.RemovedCount, 1);
        // Only "art" counts: "later" belongs to levels, although its place is cleared in this
        // check as well.
        EXPECT_EQ(result.UpdateCount, 1);
        for (const char* file : {"art.dat", "later.dat", "unused.dat"}) {
            EXPECT_EQ(stage->log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' ({1}).",
                                             stage->dataDir / file, thing.reason)),
                      1)
                << file;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(
                stage->dataDir / (std::string(file) + ".unreadable-1"))));
        }
        EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "file").value()), "the player's");
    }
}

// A link to a store list is read as the list; when it is found damaged, the link is set aside, and
// what it leads to is left as it is.
TEST_F(BundleCheck, ALinkToAStoreListFoundDamagedIsSetAsideAndItsFileKept) {
    const TempDir outside;
    // Two bytes, too short even for the mark that either list starts with.
    outside.Write("damaged", "KQ");
    for (const char* place : {"version.dat", "list.dat"}) {
        SCOPED_TRACE(place);
        Ship(VersionList(1, 1, Record("art", "", 2)), "KQR\3" + Int(1) + Copy("art", "", 2));
        std::filesystem::create_symlink(outside / "damaged", stage->dataDir / place);
        ASSERT_TRUE(stage->Check());
        const bool isList = place == std::string_view("list.dat");
        EXPECT_EQ(stage->log.Take(isList ? "Read write resources list is invalid."
                                         : "Read write version list is invalid"),
                  1);
        // The parse error is logged for the resource list alone; a damaged version list gives only
        // its own message.
        EXPECT_EQ(stage->log.Take("Parse resource list exception"), isList ? 1 : 0);
        EXPECT_EQ(stage->log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' (it is a link, "
                                         "not a file).",
                                         stage->dataDir / place)),
                  1);
        // The link was renamed as a link, and the file behind it still holds its two bytes.
        EXPECT_TRUE(
            std::filesystem::is_symlink(stage->dataDir / (std::string(place) + ".unreadable-1")));
        EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "damaged").value()), "KQ");
    }
}

// A list that cannot be looked at now may be there: the backup of an earlier rewrite never takes
// its place.
TEST_F(BundleCheck, ABackupNeverTakesThePlaceOfAListThatCannotBeLookedAt) {
    Ship(VersionList(1, 1, Record("art", "", 2)), "KQR\3" + Int(1) + Copy("art", "", 1));
    const std::string list = "KQR\3" + Int(1) + Copy("art", "", 2);
    stage->dataDir.Write("list.dat", list);
    // The backup names no copies, so putting it in place of the list would lose track of art.dat
    // and change the bytes compared at the end.
    stage->dataDir.Write("list.dat.bak", "KQR\3" + Int(0));
    stage->dataDir.Write("art.dat", std::string(1000, 'a'));
    {
        const FailingReadsHere fault({.path = stage->dataDir / "list.dat",
                                      .forGood = true,
                                      .calls = FailingReads::Calls::Looks});
        EXPECT_TRUE(stage->Check());
        // Makes sure that the fault was met at all; otherwise the test would pass without having
        // tried it.
        EXPECT_GT(FailingReadsHere::Failed(), 0);
    }
    // Read outside the block, once the fault is lifted.
    EXPECT_EQ(engine::AsText(engine::ReadFile(stage->dataDir / "list.dat").value()), list);
}

}  // namespace
}  // namespace Bastrel
