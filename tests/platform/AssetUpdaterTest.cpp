#include "platform/AssetUpdater.h"

#include "devserver/StandInTest.h"
#include "platform/KillDuring.h"

namespace platform {
namespace {

using State = AssetUpdater::State;
using Error = AssetUpdater::Error;
using Report = std::pair<State, int>;
using testing::ElementsAre;

constexpr const char* kCheck = "http://127.0.0.1:18080/update/check?game=zarno&v=a/b";

// The packaged a.json is the fallback by which tests recognise that nothing was installed over it.
class AssetUpdaterTest : public support::StandInTest {
protected:
    AssetUpdaterTest() {
        packaged.write("a.json", "packaged");
        loopback.updater.setSearchPath(assets, config);
        loopback.updater.registerAssetsManagerScriptEvent(
            [this](State state, int value) { reports.emplace_back(state, value); });
    }

    /// Returns the last report.
    Report update() {
        reports.clear();
        loopback.updater.updateAssets(kCheck);
        // Ten polls are enough for the check and the few files of these tests; an update with many
        // more files would need more.
        for (int frame = 0; frame < 10; ++frame) loopback.http.poll();
        // Without any report the index wraps round to a huge number, and at() throws instead of
        // reading past the end.
        return reports.at(reports.size() - 1);
    }

    static Report failed(Error error) { return {State::Failed, static_cast<int>(error)}; }

    // Declared before config, whose initialiser needs the path of this folder.
    support::TemporaryFolder packaged;
    base::SearchPath assets;
    base::SearchPath config{{packaged.path()}};
    std::vector<Report> reports;
};

TEST_F(AssetUpdaterTest, InstalledFilesShadowPackagedOnesAndOutlastLaterUpdates) {
    features.updates.offerUpdate({{"config/a.json", "first"}, {"assets/ui/b.png", "picture"}});
    update();
    // Two files make steps of 50 percent: 0 at the start, 50 after the first.
    EXPECT_THAT(reports, ElementsAre(Report(State::Progress, 0), Report(State::Progress, 50),
                                     Report(State::Downloaded, 0), Report(State::Installed, 0)));
    EXPECT_EQ(config.read("a.json"), "first");

    // The later updates hold only a.json, yet the picture from the first one has to stay readable.
    for (const char* content : {"second", "third"}) {
        features.updates.offerUpdate({{"config/a.json", content}});
        update();
        EXPECT_EQ(config.read("a.json"), content);
        EXPECT_EQ(assets.read("ui/b.png"), "picture");
    }
    loopback.updater.setSearchPath(assets, config);
    // The two roots are the packaged folder and the installed one; setting the paths again must
    // not add the latter twice.
    EXPECT_EQ(config.roots().size(), 2u);
}

TEST_F(AssetUpdaterTest, FailedUpdateInstallsNothingThenOrLater) {
    features.updates.offerUpdate({{"config/a.json", "new"}, {"config/b.json", "other"}});
    features.updates.corruptUpdate();
    EXPECT_EQ(update(), failed(Error::BadDigest));
    loopback.http.fail("/files/");
    EXPECT_EQ(update(), failed(Error::Network));
    loopback.http.restore();
    // b.json would have to be a file and a folder at once, which the disk refuses.
    features.updates.offerUpdate({{"config/b.json", "file"}, {"config/b.json/c", "below a file"}});
    EXPECT_EQ(update(), failed(Error::Storage));

    features.updates.offerUpdate({{"assets/c.png", "picture"}});
    EXPECT_EQ(update().first, State::Installed);
    // The good update brought only its own picture. Files fetched by the failed ones before it
    // were not carried along.
    EXPECT_EQ(config.read("a.json"), "packaged");
    EXPECT_FALSE(config.find("b.json"));
}

TEST_F(AssetUpdaterTest, OnlyAManifestOfResourcesIsAccepted) {
    // The paths in turn climb out of the folder, are absolute, climb out behind an allowed start,
    // lie outside the resource folders, or are empty.
    for (const char* path : {"../x", "/tmp/x", "config/../../x", "bin/zarno", ""}) {
        // The first entry is valid each time, so one bad path has to reject the whole manifest.
        features.updates.offerUpdate({{"config/a.json", "new"}, {path, "content"}});
        EXPECT_EQ(update(), failed(Error::BadManifest)) << path;
    }
    for (const char* body : {"", "OK", "<html>", "[]", R"({"files":null})", R"({"files":[{"path":"config/a"}]})"}) {
        loopback.http.replace("check", body);
        EXPECT_EQ(update(), failed(Error::BadManifest)) << body;
    }
    // Holds for all rounds together: a manifest is judged before anything is written.
    EXPECT_TRUE(std::filesystem::is_empty(loopback.downloads.path()));
}

TEST_F(AssetUpdaterTest, NewUpdateAbandonsTheOneUnderWay) {
    features.updates.offerUpdate({{"config/a.json", "abandoned"}, {"config/b.json", "too"}});
    loopback.updater.updateAssets(kCheck);
    // Two polls leave the first update begun but unfinished when the next one starts.
    loopback.http.poll();
    loopback.http.poll();
    features.updates.offerUpdate({{"config/c.json", "kept"}});
    EXPECT_EQ(update().first, State::Installed);
    EXPECT_EQ(config.read("c.json"), "kept");
    EXPECT_FALSE(config.find("b.json"));
    EXPECT_EQ(config.read("a.json"), "packaged");
}

// Both files of a version get the same content, so a mixture of versions can be recognised.
// Returns only when a step fails.
void installForEver(const DownloadFolder& folder) {
    for (int version = 1;; ++version) {
        // Clears what an earlier kill may have left half staged, so that it is not installed with
        // this version.
        folder.discardStaged();
        const std::string content = std::to_string(version);
        if (!folder.stage("x", content) || !folder.stage("deep/y", content) || !folder.install()) return;
    }
}

TEST(DownloadFolderTest, KillLeavesOneWholeVersion) {
    const support::TemporaryFolder root;
    const DownloadFolder folder(root.path());
    const base::SearchPath installed({folder.installed()});
    // z belongs to this first version alone; later installations must leave it in place.
    ASSERT_TRUE(folder.stage("x", "0") && folder.stage("deep/y", "0") && folder.stage("z", "old") && folder.install());

    for (int round = 1; round <= 30; ++round) {
        // The time until the kill grows from 0.7 to 21 milliseconds, so it strikes at different
        // points. Each round starts from whatever the last kill left.
        ASSERT_TRUE(killDuring(std::chrono::microseconds(700 * round), [&] { installForEver(folder); }))
            << "could not recover from the kill before";
        ASSERT_EQ(installed.read("x").value(), installed.read("deep/y"));
        ASSERT_EQ(installed.read("z"), "old");
    }
}

} // namespace
} // namespace platform
