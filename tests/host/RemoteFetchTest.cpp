/*
 * Fetches remote settings over real HTTP from a `LoopbackServer` and checks which values the game
 * ends up with and that it stays playable. `StartFetching` restarts the game with a URL and an
 * HTTP client that raises `fetchIsOver`; `Fetch` then steps the game until that flag is up and
 * returns the text from stderr. `ExpectPlayable` goes on in the same running game.
 */
#include <nlohmann/json.hpp>

#include "game/monetization/Extensions.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/world/player/ThirdPersonController.h"
#include "host/CurlHttp.h"
#include "host/LoopbackServer.h"
#include "support/GameTest.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using game::FireBaseHandle;
using test::LoopbackServer;
using testing::HasSubstr;

/// Tells when its fetch is over.
class WatchedHttp : public CurlHttp {
public:
    WatchedHttp(std::chrono::milliseconds timeLimit, bool& over) : CurlHttp(timeLimit), _over(over) {}

    void Get(const std::string& url, std::function<void(const services::Download&)> done) override {
        CurlHttp::Get(url, [this, done](const services::Download& download) {
            // Raised before `done` has handed the values on; `Fetch` takes five more steps once it
            // sees the flag.
            _over = true;
            done(download);
        });
    }

private:
    // A flag of the fixture, which has to outlive this client.
    bool& _over;
};

class RemoteFetchTest : public test::GameTest, public engine::Referable {
protected:
    // Takes JSON rather than a number, so that a case can pass a wrong type: `{1, 2}` becomes a
    // list.
    static std::string WithTheftTime(const nlohmann::json& seconds) {
        return ShippedValuesWith(nlohmann::json{{"npc_steal_brainrot_times", seconds}}.dump());
    }

    void StartFetching(const std::string& url, std::chrono::milliseconds timeLimit) {
        // Lowered before `Restart`, or a flag left up by an earlier fetch would end the loop in
        // `Fetch` at once.
        fetchIsOver = false;
        settings.game.remoteConfig = url;
        settings.game.makeHttp = [=, this] { return std::make_unique<WatchedHttp>(timeLimit, fetchIsOver); };
        Restart();
    }

    /// Restarts, runs until the values have been read or given up, and returns what went to stderr.
    std::string Fetch(const std::string& url, std::chrono::milliseconds timeLimit = 30s) {
        testing::internal::CaptureStderr();
        // The download runs in real time, so the loop sleeps a millisecond between steps.
        for (StartFetching(url, timeLimit); !fetchIsOver; Step()) std::this_thread::sleep_for(1ms);
        Step(5);
        return testing::internal::GetCapturedStderr();
    }

    void ExpectPlayable() {
        ReachHome();
        bool rewarded = false;
        game::Extensions::ShowRewardVideo(*this, "test", [&] { rewarded = true; });
        WatchAd();
        EXPECT_TRUE(rewarded);
        Play(game::GameMode::DontWakeBrainrot);
        const engine::Vec3 start = harness::RequirePlayer().Position();
        Stick({0, 1});
        Wait(1);
        Stick({0, 0});
        EXPECT_GT(glm::distance(harness::RequirePlayer().Position(), start), 10);
    }

    bool fetchIsOver = false;
};

TEST_F(RemoteFetchTest, ValuesComeFromTheServerAndAreKeptForWhenItFails) {
    for (const char* status : {"200 OK", "503 Busy"}) {
        // The busy server sends a usable body with 8, so the 7 expected in both rounds shows that
        // the body of a 503 is ignored and that the first round's value was kept across the
        // restart.
        const int seconds = status[0] == '2' ? 7 : 8;
        const LoopbackServer server(LoopbackServer::Answer(status, WithTheftTime(seconds)));
        Fetch(server.Url());
        EXPECT_EQ(FireBaseHandle::Switches().npc_steal_brainrot_times, 7) << status;
    }
}

TEST_F(RemoteFetchTest, EveryFailureIsNamedAndLeavesAGameThatPlays) {
    struct Case {
        const char* complaint;
        LoopbackServer::Script script;
        const char* scheme = "http";
        std::chrono::milliseconds timeLimit = 30s;
    };
    const auto ok = [](const std::string& body) { return LoopbackServer::Answer("200 OK", body); };
    // `onnect` fits both `Connect` and `connect`. A port that does not listen refuses the client,
    // an empty script stalls it past its 200 ms, and the oversized body is two characters longer
    // than `kLargestDownload`.
    const Case cases[] = {
        {"onnect", {.listens = false}},
        {"timed out", {}, "http", 200ms},
        {"404", LoopbackServer::Answer("404 Not Found", WithTheftTime(7))},
        {"could not be fetched", ok(WithTheftTime(7)), "https"},
        {"parse error", ok("{\"npc_steal_brainrot_times\": 7")},
        {"too large", ok(std::string(services::kLargestDownload, ' ') + "{}")},
        {"nested too deeply", ok("{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}")},
        {"npc_steal_brainrot_times", ok(WithTheftTime({1, 2}))},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.complaint);
        const LoopbackServer server(failure.script);
        EXPECT_THAT(Fetch(server.Url(failure.scheme), failure.timeLimit), HasSubstr(failure.complaint));
        // 60 is what the setting holds when no fetch has succeeded; 7 would mean that a bad answer
        // got through.
        EXPECT_EQ(FireBaseHandle::Switches().npc_steal_brainrot_times, 60);
        ExpectPlayable();
    }
}

TEST_F(RemoteFetchTest, TheGameDoesNotWaitForAStalledServer) {
    const LoopbackServer server({});
    // An hour outlasts the test, so the time limit cannot end the fetch before the last check.
    StartFetching(server.Url(), 1h);
    ExpectPlayable();
    EXPECT_FALSE(fetchIsOver);
}

}  // namespace
}  // namespace host
