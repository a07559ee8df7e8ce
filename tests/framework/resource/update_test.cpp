/*
 * Serves a second content build over HTTP to a game that was shipped with the first, and checks
 * what ends up on disk and what is loaded from it. The fixture's server can spoil the answers for
 * one bundle, and Restart puts a new stage on a copy of a data folder, so a store can be prepared
 * by hand or carried from one run to the next. An update goes through the version list, then the
 * bundle check, then the download, and loading texts at the end shows which copy is in use. The
 * tests after the fixture's drive the download and web request modules, the local version list
 * check and the writing of the resource list on their own.
 */
#include <sys/stat.h>

#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/net/web_request.h"
#include "framework/resource/update/version_list_checker.h"
#include "framework/resource/web/web_request_mod.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_reads.h"
#include "tests/support/in_the_way.h"
#include "tests/support/patience.h"
#include "tests/support/resource_stage.h"
#include "tests/support/store_files.h"
#include "tests/support/web_server.h"

namespace Bastrel {
namespace {

using namespace std::string_literals;
using engine::Format;
using httplib::Request;
using httplib::Response;

/// From the second build on, a bundle of two assets that the first lacks, for a level of its own.
BuiltContent ResourceBuild(int number) {
    // The texts that hold the build number change from build to build, while same.txt does not. A
    // plain check of the second build therefore finds two bundles to update, red and blue, and
    // leaves boss and duo to the checks of their levels.
    const std::string text = "build " + std::to_string(number);
    std::map<std::string, std::string> files = {
        {"manifest.yaml",
         "[{match: boss, bundle: deep/boss, levels: [3, 5]},"
         " {match: 'duo/*', name: '*', bundle: deep/duo, levels: [7]},"
         " {match: '*', bundle: 'deep/*'}]"},
        {"same.txt", "unchanged"},
        {"red.txt", text},
        {"blue.txt", text},
        {"boss.txt", text}};
    if (number > 1) files.insert({{"duo/one.txt", "one"}, {"duo/two.txt", "two"}});
    return BuiltContent(files, number);
}

/// The first resource build is shipped, and the second is served.
class Updates : public testing::Test {
protected:
    // What can go wrong with an answer: a 404, a start after which nothing more comes, a start
    // after which the connection ends, four bytes too many, or the right length with one bit
    // changed.
    enum class Fault { NotFound, Stall, Drop, TooLong, Garbled };

    void SetUp() override {
        // The pattern takes only internal version 2, so a request for another version gets a 404.
        // Its first group is the bundle's name with its folder, such as deep/red, without the
        // checksum that follows in the address.
        server.Get(R"(/downloadFile/game/[0-9.]+/2/android/(.*)\.[0-9a-f]{8}\.dat)",
                   [this](const Request& request, Response& response) {
                       Serve(request.matches[1], response);
                   });
        server.Start();
    }

    std::string ServedFile(const std::string& name) const {
        return std::string(
            engine::AsText(engine::ReadFile(servedDir + "/bundles/" + name + ".dat").value()));
    }

    /// The copies that the served build's resource list names.
    ByBundle<BundleCopy> ServedCopies() const {
        ByBundle<BundleCopy> copies;
        ReadResourceList(engine::AsBytes(ServedFile("list")),
                         [&](const BundleName& name, BundleCopy copy) { copies[name] = copy; });
        return copies;
    }

    // Runs on the server's threads, so the list of faults is used under its lock. Only requests
    // for deep/red use up a fault, from the back of the vector, and once it is empty they are
    // answered whole.
    void Serve(const std::string& name, Response& response) {
        std::string body = ServedFile(name);
        const std::lock_guard guard(faultsLock);
        const auto next =
            name == "deep/red" && !faults.empty() ? std::optional(faults.back()) : std::nullopt;
        if (next) faults.pop_back();
        if (next == Fault::NotFound) response.status = 404;
        if (next == Fault::TooLong) body += "more";
        if (next == Fault::Garbled) body.back() ^= 1;
        if (next != Fault::Stall && next != Fault::Drop) return response.set_content(body, "a/b");
        // The full length is announced, but only the first 20 bytes are sent, so the body must
        // have at least that many. After that a drop returns false, which ends the response early,
        // and a stall returns true without writing for as long as the client stays. The lambda
        // copies what it uses because it runs after Serve has returned.
        response.set_content_provider(body.size(), "a/b", [=](size_t offset, size_t, auto& sink) {
            if (offset == 0) return sink.write(body.data(), 20);
            usleep(1000);
            return next == Fault::Stall && sink.is_writable();
        });
    }

    /// Starts the game again on a copy of that data folder.
    void Restart(const std::string& dataDir) {
        // The folder passed in is often that of the current stage, which goes away with it. Its
        // files are therefore copied out before the reset, and `dataDir` must not be read after
        // that, as it may refer to a string inside the old stage.
        const TempDir copy;
        const auto how = std::filesystem::copy_options::recursive;
        std::filesystem::copy(dataDir, copy.Path(), how);
        stage.reset();
        stage.emplace(shipped.AssetDir());
        // The files have to be in place before Mod::Init, so that the modules start on them as
        // they would after a real restart.
        std::filesystem::copy(copy.Path(), stage->dataDir.Path(), how);
        stage->modules.Add<DownloadMod>().SetTimeout(20);
        engine::ReadContext context;
        engine::ReadValue(stage->resources, engine::Value::Map{{"_remoteHostRoot", server.root}},
                          context);
        Mod::Init();
        stage->resources.SetRemoteResourceFolder("game");
        stage->resources.SetInternalVersion(2);
    }

    /// Downloads the version list when the check asks for it, and returns whether it did.
    bool FetchVersionList() {
        const uint32_t crc =
            ResourceMod::VersionListChecker::ChecksumOf(engine::AsBytes(ServedFile("version")));
        const bool mustDownload = stage->resources.VersionListCheck(2, crc);
        // The listener has to exist before the download starts, or its event could be missed. When
        // no download is needed the wait below ends at once.
        const Heard<VersionListUpdateSuccessEventArgs> fetched;
        if (mustDownload) stage->resources.VersionListUpdate(crc);
        EXPECT_TRUE(Eventually(*stage, [&] { return !mustDownload || !fetched.empty(); }));
        return mustDownload;
    }

    BundleCheckComplete Check() {
        const Heard<BundleCheckCompleteEventArgs> complete;
        stage->resources.BundleCheck();
        EXPECT_TRUE(Eventually(*stage, [&] { return !complete.empty(); }));
        return complete.at(0);
    }

    // Call this right after starting an update, since it hears only events that come from then on.
    // `everyFrame` runs each time the condition is tested, which lets a test look at the store
    // while the update is under way.
    void FinishUpdate(const std::function<void()>& everyFrame = [] {}) {
        const Heard<BunldeUpdateAllCompleteEventArgs> complete;
        EXPECT_TRUE(Eventually(*stage, [&] {
            everyFrame();
            return !complete.empty();
        }));
    }

    // Gives the text, "missing" if the load failed, or an empty string if neither callback came in
    // time. The callbacks write to a local variable, so the wait has to outlast the load. The
    // asset is not unloaded, so its bundle stays in use until the next Restart.
    std::string Text(const std::string& name) {
        std::string text;
        stage->resources.LoadAsset(name, {[&](auto&, const AssetPtr& asset, auto...) {
                                              text =
                                                  dynamic_cast<engine::TextAsset&>(*asset).Text();
                                          },
                                          [&](auto&&...) { text = "missing"; }});
        stage->Wait(0.2);
        return text;
    }

    BuiltContent shipped = ResourceBuild(1);
    BuiltContent served = ResourceBuild(2);
    // Members are destroyed in reverse order: the stage goes first, then the server, and only then
    // the faults, the lock and the folder name that the server's handler uses. Keep the server
    // below them.
    std::string servedDir = served.AssetDir();
    std::mutex faultsLock;
    std::vector<Fault> faults;  ///< For the requests of one bundle, the last first.
    WebServer server;
    std::optional<ResourceStage> stage;
};

TEST_F(Updates, ANewBuildArrivesThroughFaultsAndLoadsAfterARestart) {
    // Read from the back, the first request is not found, the second stalls and the third is
    // dropped. The fourth finds the vector empty and succeeds.
    faults = {Fault::Drop, Fault::Stall, Fault::NotFound};
    // The temporary folder lasts until the end of the whole expression, which is long enough for
    // Restart to copy it.
    Restart(TempDir().Path());
    EXPECT_TRUE(FetchVersionList());
    EXPECT_EQ(Check().UpdateCount, 2);
    // Until the update has run, the shipped copy is what loads.
    EXPECT_EQ(Text("red"), "build 1");
    {
        const Heard<DownloadMod::FailureEventArgs> failures;
        stage->resources.UpdateBundles();
        FinishUpdate();
        ASSERT_EQ(failures.size(), 3u);
        EXPECT_EQ(failures[0].Message, "http error: 404");
        EXPECT_EQ(failures[1].Message, "Timeout");
    }
    // The update has already finished in this run, so a second call is refused with a message.
    stage->resources.UpdateBundles();
    EXPECT_EQ(stage->log.Take("UpdateBundles comes too late"), 1);

    Restart(stage->dataDir.Path());
    EXPECT_FALSE(FetchVersionList());
    EXPECT_EQ(Check().UpdateCount, 0);
    // After the restart red comes from the download, while boss is still the shipped one because
    // it belongs to levels and the general update passes it by.
    EXPECT_EQ(Text("red") + Text("same") + Text("boss"), "build 2unchangedbuild 1");

    const Heard<LevelBundleCheckCompleteEventArgs> levels;
    stage->resources.LevelBundleCheck(5);
    // The bundle boss belongs to levels 3 and 5. Updating it for level 3 therefore also leaves
    // nothing to do for level 5, as the second check shows.
    stage->resources.StartUpdateLevelBundle(3);
    FinishUpdate();
    stage->resources.LevelBundleCheck(5);
    stage->Frames(2);
    EXPECT_EQ(levels.at(0).UpdateCount, 1);
    EXPECT_FALSE(levels.at(1).NeedUpdate);

    // The shipped copy that stood in is still open, and serves until it is let go.
    Restart(stage->dataDir.Path());
    Check();
    EXPECT_EQ(Text("boss"), "build 2");
}

TEST_F(Updates, AWrongDownloadFailsOnceForGoodAndIsNeverCatalogued) {
    // Four faults spoil the first attempt and its three retries. The vector is read from the back,
    // so the last attempt is the one that gets too many bytes, and it is that message which is
    // reported.
    faults = {Fault::TooLong, Fault::Garbled, Fault::TooLong, Fault::Garbled};
    Restart(TempDir().Path());
    {
        const Heard<VersionListUpdateFailureEventArgs> failures;
        // The wrong checksum is 255, which the message writes as eight hexadecimal digits,
        // 000000FF.
        stage->resources.VersionListUpdate(255);
        ASSERT_TRUE(Eventually(*stage, [&] { return !failures.empty(); }));
        EXPECT_TRUE(
            failures[0].Message.starts_with("Latest version list crc error, need '000000FF'"));
    }
    EXPECT_TRUE(FetchVersionList());
    Check();
    const Heard<BundleUpdateFailureEventArgs> failures;
    stage->resources.UpdateBundles();
    FinishUpdate();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].RetryCount, 3);
    EXPECT_EQ(failures[0].Message, "More than the " +
                                       std::to_string(ServedFile("deep/red").size()) +
                                       " bytes expected arrived.");
    // One bundle that fails for good does not hold up the others: red falls back to the shipped
    // copy, and blue is updated.
    EXPECT_EQ(Text("red") + Text("blue"), "build 1build 2");
    EXPECT_FALSE(std::filesystem::exists(stage->dataDir / "deep/red.dat"));
}

TEST_F(Updates, CanBeFinishedFromWhateverAKillLeaves) {
    faults = {Fault::Stall};
    Restart(TempDir().Path());
    FetchVersionList();
    Check();

    // Every different state of the store between two frames, and one from the middle of a rewrite.
    std::map<std::string, TempDir> leftovers;
    // Keeps a copy of the store for each state that has not been seen yet. Indexing the map makes
    // the temporary folder that the files are copied to.
    const auto keep = [&](const std::string& name) {
        if (leftovers.contains(name)) return;
        std::filesystem::copy(stage->dataDir.Path(), leftovers[name].Path(),
                              std::filesystem::copy_options::recursive);
    };
    stage->resources.UpdateBundles();
    FinishUpdate([&] {
        // The state is made of the paths and sizes of the files, so it changes whenever a file
        // appears, grows, is renamed or goes.
        std::string state;
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(stage->dataDir.Path()))
            if (file.is_regular_file())
                state += file.path().string() + std::to_string(file.file_size());
        keep(state);
    });
    // By now the update is complete. This puts the store where a rewrite of its list has moved the
    // old one to the backup, while the new one has only two bytes.
    std::filesystem::rename(stage->dataDir / "list.dat", stage->dataDir / "list.dat.bak");
    stage->dataDir.Write("list.dat.partial", "KQ");
    keep("rewriting");
    EXPECT_GE(leftovers.size(), 5u);

    for (const auto& [state, folder] : leftovers) {
        Restart(folder.Path());
        FetchVersionList();
        if (Check().UpdateCount > 0) {
            // Every bundle is already there in that state, so needing an update would mean that
            // the list was not recovered from its backup.
            EXPECT_NE(state, "rewriting");
            stage->resources.UpdateBundles();
            FinishUpdate();
        }
        // Wherever the update was cut off, one more start and update has to lead to the same end.
        EXPECT_EQ(Text("red") + Text("blue"), "build 2build 2") << state;
    }
}

TEST_F(Updates, ADownloadThatFailsItsChecksumGivesWayOnceToTheShippedCopy) {
    const ByBundle<BundleCopy> servedCopies = ServedCopies();
    const BundleName red{"deep/red", ""};
    std::string damaged = ServedFile("deep/red");
    // One bit is changed and the length stays the same, so the check still accepts the file, and
    // the damage shows only when the bundle is loaded.
    damaged.back() ^= 1;

    // The order matters: the second round takes red out of the shipped list on disk, and nothing
    // puts it back.
    for (const bool shippedHasIt : {true, false}) {
        const std::string shippedList = shipped.AssetDir() + "/bundles/list.dat";
        if (!shippedHasIt) {
            ByBundle<BundleCopy> shippedCopies;
            ReadResourceList(engine::ReadFile(shippedList).value(),
                             [&](const BundleName& name, BundleCopy copy) {
                                 if (!(name == red)) shippedCopies[name] = copy;
                             });
            WriteResourceList(shippedList, shippedCopies);
        }
        const TempDir store;
        store.Write("version.dat", ServedFile("version"));
        store.Write("deep/red.dat", damaged);
        WriteResourceList(store / "list.dat", {{red, servedCopies.at(red)}});
        Restart(store.Path());
        // Only blue is counted. The store's list gives red the served size and checksum, and the
        // file has that size.
        EXPECT_EQ(Check().UpdateCount, 1);

        // The text is loaded twice to show that the copy gives way at the first load and that the
        // second neither fails differently nor logs the drop again.
        EXPECT_EQ(Text("red") + Text("red"), shippedHasIt ? "build 1build 1" : "missingmissing");
        EXPECT_EQ(stage->log.Take(shippedHasIt ? "The bundle 'deep/red' in the read-write store is "
                                                 "dropped from it, and the shipped copy is used"
                                               : "and there is no shipped copy to use instead. "
                                                 "The bundle"),
                  1);
        EXPECT_FALSE(std::filesystem::exists(stage->dataDir / "deep/red.dat"));
        // The list named red alone, so with red dropped it is still written, but names nothing.
        EXPECT_EQ(engine::AsText(engine::ReadFile(stage->dataDir / "list.dat").value()),
                  "KQR\3\0\0\0\0"s);
    }
}

// A copy that gives way for good leaves the store, but what is not a file in its place is no copy:
// a link to damaged bytes, or what comes there once the check has found a whole one. It is set
// aside, and what a link leads to is left as it is.
TEST_F(Updates, WhatIsNotAFileWhereACopyGivesWayForGoodIsSetAsideNotDeleted) {
    const ByBundle<BundleCopy> servedCopies = ServedCopies();
    const BundleName red{"deep/red", ""};
    std::string damaged = ServedFile("deep/red");
    damaged.back() ^= 1;
    const TempDir outside;
    outside.Write("file", "the player's");
    outside.Write("red.dat", damaged);
    // The link to damaged bytes comes first in the vector, and the loop tells it from the rest by
    // its position there.
    std::vector<InTheWay> things = {
        {"a link to damaged bytes",
         [&](const auto& path) { std::filesystem::create_symlink(outside / "red.dat", path); },
         "it is a link, not a file"}};
    for (InTheWay& thing : ThingsInTheWay(outside)) things.push_back(std::move(thing));
    for (const InTheWay& thing : things) {
        SCOPED_TRACE(thing.what);
        const TempDir store;
        store.Write("version.dat", ServedFile("version"));
        store.Write("deep/red.dat", ServedFile("deep/red"));
        WriteResourceList(store / "list.dat", {{red, servedCopies.at(red)}});
        Restart(store.Path());
        const std::string place = stage->dataDir / "deep/red.dat";
        // The link leads to a file of the right size, so it can be there during the check and pass
        // it. The other things would be dropped by the check itself, so they take the file's place
        // only after it.
        const bool isThereAtTheCheck = &thing == &things.front();
        if (isThereAtTheCheck) std::filesystem::remove(place), thing.make(place);
        EXPECT_EQ(Check().UpdateCount, 1);
        if (!isThereAtTheCheck) std::filesystem::remove(place), thing.make(place);

        EXPECT_EQ(Text("red") + Text("red"), "build 1build 1");
        EXPECT_EQ(stage->log.Take("The bundle 'deep/red' in the read-write store is dropped"), 1);
        EXPECT_EQ(stage->log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' ({1}).", place,
                                         thing.reason)),
                  1);
        // With symlink_status the link itself is looked at and not followed, so one that leads
        // nowhere still counts as being there.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(place + ".unreadable-1")));
        // Setting a link aside must move only the link, so the bytes that it leads to are compared
        // as well.
        EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "red.dat").value()), damaged);
        EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "file").value()), "the player's");
        EXPECT_EQ(engine::AsText(engine::ReadFile(stage->dataDir / "list.dat").value()),
                  "KQR\3\0\0\0\0"s);
    }
}

// An asset that does not load from a copy whole by its checksum is no sign that the rest of it is
// damaged. With no shipped copy to serve in its place, only that asset fails, and the copy is kept.
TEST_F(Updates, AnAssetThatFailsInADownloadThatIsNotShippedCostsOnlyItself) {
    // One asset's stored bytes are changed first, and the bundle is then put together again around
    // them. The checksum of the file is therefore right, and only the asset itself cannot be read.
    std::vector<engine::PackedAsset> assets = StoredAssets(engine::AsBytes(ServedFile("deep/duo")));
    engine::PackedAsset& two = AssetNamed(assets, "two");
    two.stored[two.stored.size() / 2] ^= 0x20;
    const engine::Bytes file = BundleFile(assets);
    // The checksum starts at BundleOffset, so what comes before that is not covered by it.
    const uint32_t crc = engine::Crc32(engine::ByteView(file).subspan(ListFormat::BundleOffset));
    const std::string served = ServedFile("version");
    engine::Bytes versionList(served.begin(), served.end());
    // The version list has to give the new checksum too. Otherwise the copy would not be the one
    // that the build names, and the check would not keep it.
    std::memcpy(&versionList[ChecksumAt(versionList, "deep/duo")], &crc, sizeof crc);
    const TempDir store;
    engine::WriteFile(store / "version.dat", versionList);
    engine::WriteFile(store / "deep/duo.dat", file);
    WriteResourceList(store / "list.dat",
                      {{{"deep/duo", ""}, {static_cast<int>(file.size()), crc}}});
    // FetchVersionList is left out here: the altered list no longer matches the served checksum,
    // so it would be downloaded again and lose the change.
    Restart(store.Path());
    EXPECT_EQ(Check().UpdateCount, 2);

    // The second round shows that the failure is reported again for the asset, and that its
    // neighbour in the same bundle still loads after it.
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(Text("two"), "missing");
        EXPECT_EQ(stage->log.Take("'two' cannot be loaded."), 1);
        EXPECT_EQ(Text("one"), "one");
    }
    EXPECT_EQ(stage->log.Take("in the read-write store"), 0);
    // Were the bundle given up, it would have been marked as coming from the shipped files.
    EXPECT_FALSE(stage->resources.BundleInfos.at({"deep/duo", ""}).StorageInReadOnly);
    EXPECT_EQ(engine::ReadFile(store / "deep/duo.dat"), file);
}

// What is not a file where the store keeps a bundle (a folder, a named pipe, a link) would stand in
// the way of every download of it, and is no copy to delete: it is set aside once, whether the
// store's list names the bundle or not, and the download takes its place.
TEST_F(Updates, WhatIsNotAFileWhereTheStoreKeepsABundleIsSetAsideOnceForItsDownload) {
    const ByBundle<BundleCopy> servedCopies = ServedCopies();
    const BundleName red{"deep/red", ""};
    const TempDir outside;
    outside.Write("file", "the player's");
    for (const InTheWay& thing : ThingsInTheWay(outside)) {
        for (const bool isListed : {false, true}) {
            SCOPED_TRACE(std::string(thing.what) + (isListed ? ", listed" : ""));
            const TempDir store;
            store.Write("version.dat", ServedFile("version"));
            if (isListed) WriteResourceList(store / "list.dat", {{red, servedCopies.at(red)}});
            Restart(store.Path());
            const std::string place = stage->dataDir / "deep/red.dat";
            std::filesystem::create_directories(stage->dataDir / "deep");
            // The thing is put in place after Restart and not in the prepared store, since Restart
            // copies files recursively, and std::filesystem::copy reports an error for a named
            // pipe and follows links.
            thing.make(place);
            const bool isFolder = std::filesystem::is_directory(place);
            // The update ends by removing the store's folders that hold no file.
            if (isFolder) engine::WriteFile(place + "/in/kept", engine::AsBytes("kept"));

            // Here red is counted along with blue, whether or not the list claims to have it. Only
            // a listed copy is reported as dropped, because otherwise there was none to drop.
            EXPECT_EQ(Check().UpdateCount, 2);
            EXPECT_EQ(stage->log.Take("The bundle 'deep/red' in the read-write store is dropped"),
                      isListed ? 1 : 0);
            stage->resources.UpdateBundles();
            FinishUpdate();
            EXPECT_EQ(stage->log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' ({1}).",
                                             place, thing.reason)),
                      1);
            EXPECT_EQ(Text("red"), "build 2");
            const std::string aside = place + ".unreadable-1";
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
            // A folder has to be moved with its contents, so the file inside must still be
            // readable at the new place.
            EXPECT_TRUE(!isFolder || engine::ReadFile(aside + "/in/kept"));
            EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "file").value()), "the player's");

            // This has to go before the restart, which copies the whole data folder and could not
            // copy a named pipe.
            std::filesystem::remove_all(aside);
            Restart(stage->dataDir.Path());
            EXPECT_EQ(Check().UpdateCount, 0);
            EXPECT_EQ(Text("red"), "build 2");
            EXPECT_EQ(stage->log.Take("is set aside"), 0);
        }
    }
}

// A link in the place of one of the store's folders leads out of the store: what it leads to is
// neither written over by a download nor deleted as a copy. It is set aside once.
TEST_F(Updates, ALinkInThePlaceOfAFolderOfTheStoreIsSetAsideOnce) {
    const ByBundle<BundleCopy> servedCopies = ServedCopies();
    const TempDir outside;
    outside.Write("red.dat", "the player's");
    outside.Write("gone.dat", "the player's too");
    const TempDir store;
    store.Write("version.dat", ServedFile("version"));
    // The size of 16 given for gone is exactly that of the file outside, so its size is no reason
    // to reject it. The build has no such bundle, which would make a real copy one to delete.
    WriteResourceList(store / "list.dat", {{{"deep/red", ""}, servedCopies.at({"deep/red", ""})},
                                           {{"deep/gone", ""}, {16, 1}}});
    Restart(store.Path());
    // Made after Restart, whose recursive copy would follow the link and leave a plain folder
    // instead.
    std::filesystem::create_directory_symlink(outside.Path(), stage->dataDir / "deep");

    EXPECT_EQ(Check().RemovedCount, 2);
    EXPECT_EQ(stage->log.Take("The bundle 'deep/red' in the read-write store is dropped"), 1);
    EXPECT_EQ(stage->log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' (it is a link, not "
                                     "a folder).",
                                     stage->dataDir / "deep")),
              1);
    // With the link out of the way the download can make a real folder named deep, and red lands
    // there and not outside.
    stage->resources.UpdateBundles();
    FinishUpdate();
    EXPECT_EQ(Text("red"), "build 2");
    EXPECT_TRUE(std::filesystem::is_symlink(stage->dataDir / "deep.unreadable-1"));
    EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "red.dat").value()), "the player's");
    EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "gone.dat").value()), "the player's too");
}

// Tries a list one byte too long for the length that is given, and one far above the ceiling when
// no length is given. Both are to be refused by size and removed.
TEST_F(Updates, AVersionListOfTheWrongSizeIsNeverReadWholeNorKept) {
    Restart(TempDir().Path());
    const std::string list = ServedFile("version");
    const uint32_t crc = ResourceMod::VersionListChecker::ChecksumOf(engine::AsBytes(list));
    const int length = static_cast<int>(list.size());
    const std::string local = stage->dataDir / "version.dat";
    const struct {
        int64_t size;
        int length;
        std::string reason;
    } cases[] = {
        {length + 1, length, Format("It has {0} bytes, not {1}.", length + 1, length)},
        {int64_t{3} << 30, 0, Format("It has {0} bytes, more than 67108864.", int64_t{3} << 30)}};
    for (const auto& c : cases) {
        stage->dataDir.Write("version.dat", list);
        std::filesystem::resize_file(local, c.size);  // Sparse: it takes no room on the disk.
        EXPECT_TRUE(stage->resources.VersionListCheck(2, crc, c.length));
        EXPECT_EQ(stage->log.Take("local version is invalid. " + c.reason), 1);
        EXPECT_FALSE(std::filesystem::exists(local));
    }
    stage->dataDir.Write("version.dat", list);
    // The same bytes at their right length are accepted, so it was the size that caused the
    // refusals above.
    EXPECT_FALSE(stage->resources.VersionListCheck(2, crc, length));

    const Heard<VersionListUpdateFailureEventArgs> failures;
    // The limit is one byte less than the served list, so the download fails at its very end. The
    // list that was already there has to come through unchanged.
    stage->resources.VersionListUpdate(crc, length - 1);
    ASSERT_TRUE(Eventually(*stage, [&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0].Message, Format("More than the {0} bytes expected arrived.", length - 1));
    EXPECT_EQ(engine::ReadFile(local), engine::Bytes(list.begin(), list.end()));
}

// A download that fails leaves nothing of its own where it would land: the list that is there may
// be the latest, and the store's copies are judged by it.
TEST_F(Updates, AVersionListDownloadThatFailsKeepsTheListThatIsThere) {
    const std::string list = ServedFile("version");
    const uint32_t crc = ResourceMod::VersionListChecker::ChecksumOf(engine::AsBytes(list));
    const int length = static_cast<int>(list.size());
    for (const bool isFound : {true, false}) {
        SCOPED_TRACE(isFound ? "too long" : "not found");
        const TempDir store;
        store.Write("version.dat", list);
        Restart(store.Path());
        if (!isFound) stage->resources.SetInternalVersion(3);  // A build that is not served.
        const Heard<VersionListUpdateFailureEventArgs> failures;
        // In the second round the length is right, so the 404 is the only thing that can fail the
        // download.
        stage->resources.VersionListUpdate(crc, isFound ? length - 1 : length);
        ASSERT_TRUE(Eventually(*stage, [&] { return !failures.empty(); }));
        EXPECT_EQ(failures[0].Message,
                  isFound ? Format("More than the {0} bytes expected arrived.", length - 1)
                          : "http error: 404");
        EXPECT_EQ(engine::ReadFile(stage->dataDir / "version.dat"),
                  engine::Bytes(list.begin(), list.end()));
    }
}

// What is not a file where the version list goes is no list to delete: it is set aside once, by
// the check or, for a link that leads nowhere, which the check takes for no list, by the download.
TEST_F(Updates, WhatIsNotAFileAtTheVersionListIsSetAsideOnceNotDeleted) {
    const TempDir outside;
    outside.Write("file", "the player's");
    for (const InTheWay& thing : ThingsInTheWay(outside)) {
        SCOPED_TRACE(thing.what);
        Restart(TempDir().Path());
        const std::string place = stage->dataDir / "version.dat";
        thing.make(place);

        EXPECT_TRUE(FetchVersionList());
        EXPECT_EQ(stage->log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' ({1}).", place,
                                         thing.reason)),
                  1);
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(place + ".unreadable-1")));
        EXPECT_EQ(engine::AsText(engine::ReadFile(place).value()), ServedFile("version"));
        EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "file").value()), "the player's");
        // The second check accepts the downloaded list, so nothing is left in the way for a later
        // start.
        EXPECT_FALSE(FetchVersionList());
    }
}

// The store's list of its copies that could not be read at this start may be whole: a download is
// never listed in its place, which would leave out every copy that it names.
TEST_F(Updates, AStoreListThatCouldNotBeReadIsNeverRewrittenOver) {
    const std::string served = ServedFile("list");
    const TempDir store;
    store.Write("version.dat", ServedFile("version"));
    store.Write("list.dat", served);
    Restart(store.Path());
    const std::string list = stage->dataDir / "list.dat";
    {
        // Reads of the list fail for as long as this object lives, so both the check and the whole
        // update have to run inside its scope. The restart further down comes after it, when the
        // list can be read again.
        const FailingReadsHere fault({.path = list, .forGood = true});
        EXPECT_GT(Check().UpdateCount, 0);
        // Confirms that the fault was really met. Without this the test could pass although the
        // list had been read.
        EXPECT_GT(FailingReadsHere::Failed(), 0);
        stage->resources.UpdateBundles();
        FinishUpdate();
    }
    EXPECT_EQ(stage->log.Take("Read write resources list load error"), 1);
    EXPECT_EQ(stage->log.Take("Read write resources list was not read at this start, and is kept"),
              1);
    // The new copy is used in this run even though the list on disk was not changed to name it.
    EXPECT_EQ(Text("red"), "build 2");
    EXPECT_EQ(engine::AsText(engine::ReadFile(list).value()), served);
    // A rewrite moves the old list to the backup name, so the lack of that file shows that none
    // was begun.
    EXPECT_FALSE(std::filesystem::exists(list + ".bak"));

    // What it names is served again, but the bundles of levels, which were never fetched.
    Restart(stage->dataDir.Path());
    EXPECT_EQ(Check().UpdateCount, 0);
    EXPECT_EQ(stage->log.Take("Its file is missing."), 2);
    EXPECT_EQ(Text("red"), "build 2");
}

// A download that fails leaves nothing of its own where it would land: what is there is no
// download of it, as the copy that a list that could not be read names, and is kept.
TEST_F(Updates, ABundleDownloadThatFailsKeepsWhatIsInItsPlace) {
    const std::string red = ServedFile("deep/red");
    const TempDir store;
    store.Write("version.dat", ServedFile("version"));
    store.Write("list.dat", ServedFile("list"));
    store.Write("deep/red.dat", red);
    Restart(store.Path());
    // Four failures use up the first attempt and all three retries for red. They are set before
    // the update starts, when no request is being answered.
    faults = {Fault::NotFound, Fault::NotFound, Fault::NotFound, Fault::NotFound};
    const Heard<BundleUpdateFailureEventArgs> failures;
    {
        // With the list unread, nothing says that the store already has red, so a download of it
        // is tried over a copy that is in fact whole.
        const FailingReadsHere fault({.path = stage->dataDir / "list.dat", .forGood = true});
        Check();
        stage->resources.UpdateBundles();
        FinishUpdate();
    }
    // Two messages begin this way: one for the list that could not be read and one for the list
    // that is kept.
    EXPECT_EQ(stage->log.Take("Read write resources list"), 2);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Name, "deep/red");
    EXPECT_EQ(engine::ReadFile(stage->dataDir / "deep/red.dat"),
              engine::Bytes(red.begin(), red.end()));

    Restart(stage->dataDir.Path());
    // Now that the list can be read, the copy that was left alone counts again and there is
    // nothing to download.
    EXPECT_EQ(Check().UpdateCount, 0);
    EXPECT_EQ(stage->log.Take("Its file is missing."), 2);
    EXPECT_EQ(Text("red"), "build 2");
}

// A downloaded list that cannot be read back now cannot be verified, and the download fails; but
// it is no list found damaged, and may be the latest: it is kept for the check to judge.
TEST_F(Updates, AVersionListDownloadThatCannotBeReadBackIsKept) {
    Restart(TempDir().Path());
    const std::string list = ServedFile("version");
    const uint32_t crc = ResourceMod::VersionListChecker::ChecksumOf(engine::AsBytes(list));
    const std::string place = stage->dataDir / "version.dat";
    const Heard<VersionListUpdateSuccessEventArgs> successes;
    const Heard<VersionListUpdateFailureEventArgs> failures;
    std::optional<FailingReadsHere> fault;
    stage->resources.VersionListUpdate(crc);
    ASSERT_TRUE(Eventually(*stage, [&] {
        // The fault must not begin before the file has landed, nor after it has been verified.
        // Testing for the file between frames finds that gap, and `emplace` runs only once.
        if (!fault && std::filesystem::exists(place))
            fault.emplace(FailingReads{.path = place, .forGood = true});
        return !successes.empty() || !failures.empty();
    }));
    EXPECT_GT(FailingReadsHere::Failed(), 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Message,
              "The version list cannot be read now, and is kept as it is: Input/output error.");
    // The fault has to end before the test itself can read the file.
    fault.reset();
    EXPECT_EQ(engine::ReadFile(place), engine::Bytes(list.begin(), list.end()));
}

// A local list that the player may not read now, as one downloaded by another user, may be the
// latest: it is kept as it is, and no download is asked for in its place at this start.
TEST(VersionListCheck, KeepsALocalListThatCannotBeReadNow) {
    const std::string version(engine::Application::Version());
    // The length of the version text is stored in a single byte in front of it, so the text has to
    // be short. The suffix `s` keeps the zero bytes at the end.
    const std::string list =
        "KQV\3"s + static_cast<char>(version.size()) + version + "\2\0\0\0\0\0\0\0"s;
    const auto closing = [&](const TempDir& folder) { chmod((folder / "version.dat").c_str(), 0); };
    // Here the file itself stays readable but lies in a folder that may not be entered, and only a
    // link to it is left in the usual place.
    const auto linking = [&](const TempDir& folder) {
        std::filesystem::create_directory(folder / "closed");
        std::filesystem::rename(folder / "version.dat", folder / "closed/version.dat");
        std::filesystem::create_symlink("closed/version.dat", folder / "version.dat");
        chmod((folder / "closed").c_str(), 0);
    };
    const std::function<void(const TempDir&)> cases[] = {closing, linking};
    for (const auto& close : cases) {
        const PlayersFolder store;
        store.Write("version.dat", list);
        close(store);
        const auto check = [&] {
            ResourceStage stage;
            // The path is set during initialization, so the stage works on the prepared folder and
            // not on one of its own.
            Mod::InitEx.Connect([&] { stage.resources.ReadWritePath = store.Path(); });
            Mod::Init();
            const bool mustDownload = stage.resources.VersionListCheck(
                2, ResourceMod::VersionListChecker::ChecksumOf(engine::AsBytes(list)));
            // The check has to ask for no download and also say why. Either one alone does not
            // count.
            return !mustDownload && stage.log.Take(
                                        "local version cannot be read now, and is kept "
                                        "as it is: Permission denied.") == 1;
        };
        const Played played = AsAPlayer(store, check, {engine::DefaultAssetDir()});
        // The permissions are given back before the test can be skipped, so that the folder can be
        // read and removed in any case. Where only one of the two paths applies, the other call
        // fails, and its result is not used.
        chmod((store / "version.dat").c_str(), 0644);
        chmod((store / "closed").c_str(), 0755);
        if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
        EXPECT_TRUE(played.done);
        EXPECT_EQ(engine::ReadFile(store / "version.dat"), engine::Bytes(list.begin(), list.end()));
    }
}

/// "/endless" sends 64 KiB blocks as fast as it can, counting them in `sent`; "/drip" sends a
/// byte every 20 ms. Neither ever ends.
void ServeSendersWithoutEnd(WebServer& server, std::atomic<int64_t>& sent) {
    server.Get("/endless", [&sent](auto&, Response& response) {
        // A chunked answer announces no length, so a client can only find out that it is too long
        // by counting what arrives.
        response.set_chunked_content_provider("a/b", [&sent](size_t, httplib::DataSink& sink) {
            static const std::string block(64 << 10, 'x');
            sent += std::ssize(block);
            return sink.write(block.data(), block.size());
        });
    });
    server.Get("/drip", [](auto&, Response& response) {
        response.set_chunked_content_provider("a/b", [](size_t, httplib::DataSink& sink) {
            usleep(20'000);
            return sink.write("x", 1);
        });
    });
}

TEST(Downloads, StopAtTheirLengthAtACeilingAndAtTheirDeadline) {
    WebServer server;
    std::atomic<int64_t> sent = 0;
    ServeSendersWithoutEnd(server, sent);
    server.Start();

    FrameworkStage stage("");
    auto& downloads = stage.modules.Add<DownloadMod>();
    downloads.SetTimeout(600);
    Mod::Init();
    const Heard<DownloadMod::UpdateEventArgs> updates;
    const Heard<DownloadMod::FailureEventArgs> failures;
    // Starts a download that is bound to fail and returns its message. The number of failures is
    // taken first so that the wait ends on the new one, and nothing may be left at the target
    // path.
    const auto failure = [&](const char* path, int length) {
        const size_t failed = failures.size();
        sent = 0;
        downloads.AddTask(stage.dataDir / "file", server.root + path, {}, length);
        EXPECT_TRUE(Eventually(stage, [&] { return failures.size() > failed; }));
        EXPECT_FALSE(std::filesystem::exists(stage.dataDir / "file"));
        return failures.back().Message;
    };
    constexpr int64_t kSlack = 8 << 20;  // What the sockets between them hold.
    EXPECT_EQ(failure("endless", 1000), "More than the 1000 bytes expected arrived.");
    // The server counts what it hands over and not what the client reads, so the count may run
    // past the limit by whatever is buffered in between.
    EXPECT_LT(sent, kSlack);
    // A length of 0 stands for unknown, and the default ceiling takes its place.
    EXPECT_EQ(failure("endless", 0), "More than the 67108864 bytes expected arrived.");
    EXPECT_LT(sent, engine::WebRequest::kMostBytesByDefault + kSlack);

    downloads.SetDeadline(1);
    // At one byte every 20 ms the 1000 bytes would take 20 seconds, and the sender never falls
    // silent. Only a limit on the whole download can stop it.
    EXPECT_EQ(failure("drip", 1000).substr(0, 7), "Timeout");
    EXPECT_GT(updates.size(), 10u);
}

TEST(Downloads, PassOverWhatIsNotAFileWhereTheirPartialFileWouldGo) {
    WebServer server;
    server.Get("/file", [](auto&, Response& response) { response.set_content("bytes", "a/b"); });
    server.Start();
    FrameworkStage stage("");
    auto& downloads = stage.modules.Add<DownloadMod>();
    Mod::Init();
    const std::string file = stage.dataDir / "file";
    // Opening a named pipe for writing can block until somebody reads from it, which is why the
    // download below runs under EndsWithin and not only under a wait that counts frames.
    ASSERT_EQ(mkfifo((file + ".partial-1").c_str(), 0600), 0);
    std::filesystem::create_directory(file + ".partial-2");
    stage.dataDir.Write("elsewhere", "untouched");
    std::filesystem::create_symlink("elsewhere", file + ".partial-3");
    const auto downloaded = [&] {
        const Heard<DownloadMod::SuccessEventArgs> successes;
        downloads.AddTask(file, server.root + "file", {}, 0);
        return Eventually(stage, [&] { return !successes.empty(); }) &&
               engine::AsText(engine::ReadFile(file).value_or(engine::Bytes{})) == "bytes";
    };
    EXPECT_TRUE(EndsWithin(20, downloaded));
    // Had the partial file been opened through the link, the download would have gone into this
    // file.
    EXPECT_EQ(engine::AsText(engine::ReadFile(stage.dataDir / "elsewhere").value()), "untouched");
}

// A download lands where nothing but a file of its own may stand: a folder, a named pipe or a link
// there is set aside with a warning, and what a link leads to is never written.
TEST(Downloads, SetAsideWhatIsNotAFileWhereTheyLand) {
    WebServer server;
    server.Get("/file", [](auto&, Response& response) { response.set_content("bytes", "a/b"); });
    server.Start();
    const TempDir outside;
    outside.Write("file", "the player's");
    for (const InTheWay& thing : ThingsInTheWay(outside)) {
        SCOPED_TRACE(thing.what);
        FrameworkStage stage("");
        auto& downloads = stage.modules.Add<DownloadMod>();
        Mod::Init();
        const std::string file = stage.dataDir / "file";
        thing.make(file);
        const Heard<DownloadMod::SuccessEventArgs> successes;
        downloads.AddTask(file, server.root + "file", {}, 0);
        ASSERT_TRUE(Eventually(stage, [&] { return !successes.empty(); }));
        // If the file cannot be read, the empty default makes this a plain mismatch and not an
        // exception.
        EXPECT_EQ(engine::AsText(engine::ReadFile(file).value_or(engine::Bytes{})), "bytes");
        EXPECT_EQ(stage.log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' ({1}).", file,
                                        thing.reason)),
                  1);
        EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "file").value()), "the player's");
    }
}

// A partial file that cannot be opened now, as one of another user's, is passed over as one in
// use is: it would fail every download of the file, at every start.
TEST(Downloads, PassOverAPartialFileThatCannotBeOpenedNow) {
    WebServer server;
    server.Get("/file", [](auto&, Response& response) { response.set_content("bytes", "a/b"); });
    server.Start();
    const PlayersFolder folder;
    // The whole download runs inside AsAPlayer, because a user with full rights could open the
    // file in spite of its permissions, and the case would not come up.
    const auto download = [&] {
        FrameworkStage stage("");
        auto& downloads = stage.modules.Add<DownloadMod>();
        Mod::Init();
        const std::string file = stage.dataDir / "file";
        stage.dataDir.Write("file.partial-1", "another's");
        chmod((file + ".partial-1").c_str(), 0);
        const Heard<DownloadMod::SuccessEventArgs> successes;
        downloads.AddTask(file, server.root + "file", {}, 0);
        return Eventually(stage, [&] { return !successes.empty(); }) &&
               engine::AsText(engine::ReadFile(file).value_or(engine::Bytes{})) == "bytes";
    };
    const Played played = AsAPlayer(folder, download);
    if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
    EXPECT_TRUE(played.done);
}

TEST(ResourceList, IsWrittenOverWhatIsNotAFileInItsPlaceOrItsBackupsPlace) {
    const TempDir store;
    for (const char* place : {"list.dat", "list.dat.bak"}) {
        SCOPED_TRACE(place);
        std::filesystem::remove_all(store.Path());
        // The folder gets a file inside it, so it cannot simply be replaced by a rename or removed
        // as empty.
        std::filesystem::create_directories(store / place);
        store.Write(std::string(place) + "/inside", "kept");
        LogWatch log;
        WriteResourceList(store / "list.dat", {{{"red", ""}, {10, 7}}});
        EXPECT_EQ(log.Take(Format("'{0}' is set aside as '{0}.unreadable-1' (it is a folder, not a "
                                  "file).",
                                  store / place)),
                  1);
        int count = 0;
        EXPECT_TRUE(ReadResourceList(engine::ReadFile(store / "list.dat").value(),
                                     [&](const BundleName&, BundleCopy) { ++count; }));
        EXPECT_EQ(count, 1);
        // The folder has moved with what it held, and the list has been written and read back in
        // the same round.
        EXPECT_TRUE(std::filesystem::exists(store / (std::string(place) + ".unreadable-1/inside")));
    }
}

TEST(WebRequests, SendEachKindOfBodyAndReportEachKindOfFailure) {
    WebServer server;
    // Sends back one request header and the body as it came, so the test can see both how the data
    // was encoded and that caching is turned off.
    server.Post("/echo", [](const Request& request, Response& response) {
        response.set_content(request.get_header_value("Pragma") + " " + request.body, "a/b");
    });
    server.Get("/broken", [](auto&, Response& response) { response.status = 500; });
    std::atomic<int64_t> sent = 0;
    ServeSendersWithoutEnd(server, sent);
    server.Get("/escape",
               [](auto&, Response& response) { response.set_redirect("file:///etc/passwd"); });
    server.Start();

    FrameworkStage stage("");
    auto& web = stage.modules.Add<WebRequestMod>();
    web.SetTimeout(600);
    Mod::Init();
    const Heard<WebRequestMod::SuccessEventArgs> successes;
    const Heard<WebRequestMod::FailureEventArgs> failures;
    // Runs one request to its end and returns the text of a success or the message of a failure.
    // Both counts are taken before the task is added, and whichever has grown tells which it was.
    const auto outcome = [&](const char* path, const std::any& postData) -> std::string {
        const size_t succeeded = successes.size(), failed = failures.size();
        web.AddTask(server.root + path, postData, false);
        EXPECT_TRUE(Eventually(
            stage, [&] { return successes.size() + failures.size() > succeeded + failed; }));
        return successes.size() > succeeded ? successes.back().Text.value()
                                            : failures.back().Message;
    };
    // A plain string is escaped as a whole, so even its & is encoded. In a form only the names and
    // values are, and the = and & between them stay.
    EXPECT_EQ(outcome("echo", std::string("a b&c")), "no-cache a%20b%26c");
    EXPECT_EQ(outcome("echo", engine::WebForm{{{"a", "1"}, {"b", "="}}}), "no-cache a=1&b=%3D");
    // With no post data the request is a GET, which is the only method that these routes answer.
    EXPECT_EQ(outcome("broken", {}), "Web request http error: 500");
    // A redirect may not lead from the web to a local file, so the request fails and does not
    // return the file's text.
    EXPECT_EQ(outcome("escape", {}), "Unsupported protocol");
    EXPECT_EQ(outcome("endless", {}), "More than the 67108864 bytes expected arrived.");
    web.SetTimeout(1);
    // The sender goes on sending all the while, so the timeout is reached although data still
    // arrives.
    EXPECT_EQ(outcome("drip", {}), "Timeout");
    // An int is neither a string nor a form. The request is reported as invalid in the log, and
    // its task then ends by running out of time, which is why the short timeout is set first.
    EXPECT_EQ(outcome("echo", 7), "Timeout");
    EXPECT_EQ(stage.log.Take("The post data is invalid."), 1);
}

}  // namespace
}  // namespace Bastrel
