// The analytics client writes one JSON line per event; the social SDK layer records its calls.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsClient.h"
#include "engine/analytics/SocialSdkRecorder.h"
#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "platform/Analytics.h"

namespace {

namespace fs = std::filesystem;

// Drives the static AnalyticsService calls against an engine::AnalyticsClient installed as a
// system of a World, then reads back the file it wrote or the errors it logged. The fixture gives
// each client test a folder named after the process id and removes it before and after the test,
// so lines from an earlier test can't mix in. The service is reached through static calls, so the
// system has to be in a world before the service is used. The last test does the same for
// SocialSdk, whose recorder keeps a list of calls.
class Analytics : public testing::Test {
protected:
    Analytics()
        : folder(fs::path(testing::TempDir()) / ("packyard-analytics-" + std::to_string(::getpid()))) {
        // Process ids come round again, so a folder left by a run that was killed is cleared here
        // as well.
        fs::remove_all(folder);
    }
    ~Analytics() override { fs::remove_all(folder); }

    // A blank line, or an event broken over two lines, makes parse throw and so fails the test; a
    // file that doesn't exist gives an empty list.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / "data" / engine::AnalyticsClient::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path folder;
};

TEST_F(Analytics, EachEventIsOneJsonLineInTheDataFolder) {
    {
        engine::World world;
        world.AddSystem<engine::AnalyticsClient>(folder / "data");  // made on first use
        AnalyticsService::Initialise();
        EXPECT_TRUE(AnalyticsService::IsInitialised());
        // This step makes frame 1 at time 0.5, and the one of 0.25 below makes frame 2 at 0.75, as
        // the first two expected lines say.
        world.Step(0.5f);
        AnalyticsService::CustomEvent("Start", 1.0f);
        world.Step(0.25f);
        AnalyticsService::CustomEvent("Start", 1.0f);
    }
    {
        engine::World world;  // a later run appends
        world.AddSystem<engine::AnalyticsClient>(folder / "data");
        AnalyticsService::Initialise();
        // No step has run in this world, so frame and time are 0 again while the two earlier lines
        // stay in the file.
        AnalyticsService::CustomEvent("Coins", 2.5f);
    }
    // These numbers are exact in binary, so they can be compared for equality after the trip
    // through text.
    const std::vector<nlohmann::json> expected{
        {{"event", "Start"}, {"value", 1.0}, {"frame", 1}, {"time", 0.5}},
        {{"event", "Start"}, {"value", 1.0}, {"frame", 2}, {"time", 0.75}},
        {{"event", "Coins"}, {"value", 2.5}, {"frame", 0}, {"time", 0.0}},
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(Analytics, EventsBeforeInitialiseAreDroppedAndLogged) {
    engine::LogCapture log;
    engine::World world;
    world.AddSystem<engine::AnalyticsClient>(folder);
    AnalyticsService::CustomEvent("Start", 1);
    EXPECT_FALSE(AnalyticsService::IsInitialised());
    EXPECT_TRUE(log.HasError("event \"Start\" sent before the client was initialised"));
    EXPECT_FALSE(fs::exists(folder / engine::AnalyticsClient::kFileName));
}

TEST_F(Analytics, AnUnwritableFolderIsLoggedOnceAndTheGameGoesOn) {
    fs::create_directories(folder);
    // A plain file stands at the path given as the folder, so nothing can be created below it,
    // whatever rights the test runs with.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    engine::LogCapture log;
    engine::World world;
    engine::AnalyticsClient& client = world.AddSystem<engine::AnalyticsClient>(folder / "blocker");
    AnalyticsService::Initialise();
    AnalyticsService::CustomEvent("Start", 1);
    AnalyticsService::CustomEvent("Start", 1);
    // Two events were sent but one error is wanted. It is an ASSERT because the next line reads
    // element 0.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(client.FilePath().string()), std::string::npos) << "names the file";
}

TEST(SocialSdk, RecordsWhatItWasAsked) {
    struct Case {
        bool alreadyInitialised;
        std::vector<std::string> calls;
    };
    // What start-up does: activate an SDK that is up, bring it up otherwise.
    for (const Case& c : {Case{false, {"Initialise"}}, Case{true, {"ActivateApp"}}}) {
        engine::World world;
        engine::SocialSdkRecorder& sdk = world.AddSystem<engine::SocialSdkRecorder>(c.alreadyInitialised);
        if (SocialSdk::IsInitialised()) {
            SocialSdk::ActivateApp();
        } else {
            SocialSdk::Initialise();
        }
        EXPECT_TRUE(SocialSdk::IsInitialised());
        // Only the call that acted is in the list; asking IsInitialised leaves no entry.
        EXPECT_EQ(sdk.Calls(), c.calls);
    }
}

}  // namespace
