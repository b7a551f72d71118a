/*
 * Checks that a player's saved files survive damage, a full disk and the sudden death of the
 * process. FilesOfAVeteran plays through the modes and returns the resulting files as texts, which
 * two of the tests spoil or compare. Vandal supplies the damage, and its random source also picks
 * the file and the mode, so one seed repeats the whole run of choices. The kill test needs no such
 * files: it forks a child that saves on and on, kills it, and reads from disk what is left.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <set>

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/GameController.h"
#include "harness/Monkey.h"
#include "support/Effort.h"
#include "support/Files.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using nlohmann::json;
namespace fs = std::filesystem;

/// Spoils JSON texts: mostly one value at a time, so that the text still parses and reaches the rules.
class Vandal {
public:
    explicit Vandal(uint64_t seed) : random(seed) {}

    Random random;

    std::string Spoil(std::string text) {
        // Parsing is told not to throw: a text that is not JSON becomes a discarded value, which
        // is not structured and so falls through to the damage by bytes below.
        json document = json::parse(text, nullptr, false);
        if (document.is_structured() && random.Index(5) > 0) {
            for (int count = random.Int(1, 4); count > 0; --count) SpoilWithin(document);
            // A string spoiled at byte level may no longer be valid UTF-8, on which a strict dump
            // would throw; the replace handler writes a substitute character instead.
            return document.dump(-1, ' ', false, json::error_handler_t::replace);
        }
        const size_t place = random.Index(text.size());
        if (text.empty() || random.Index(3) == 0) return text.substr(0, place);
        text[place] = static_cast<char>(random.Int(0, 255));
        return text;
    }

private:
    void SpoilWithin(json& value) {
        // The integers sit on both sides of the usual limits: 2147483647 still fits a 32-bit int
        // and 4294967296 does not, while 3e38 fits a float and 1e300 overflows it.
        static const json kNasty = json::parse(R"([0, 1, 2, 3, 4, -1, -2, 7, 45, 999, 2147483647, -2147483648,
            4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, -0.5, 3e38, 1e300,
            -1e300, true, false, null, "", "1.0.0", "-5", "nan", "{}", [], {}, [[]], [null], [{}]])");
        // A string that begins with a brace is taken for JSON stored inside JSON and is spoiled as
        // a text of its own, so that the damage reaches the inner values too.
        if (value.is_string() && value.get<std::string>().starts_with('{') && random.Index(8) > 0) {
            value = Spoil(value);
        } else if (!value.is_structured() || value.empty() || random.Index(25) == 0) {
            // Empty containers end here, so the next branch has a member to choose.
            value = random.Pick(kNasty);
        } else if (const auto member = std::next(value.begin(), random.Index(value.size())); random.Index(12) > 0) {
            SpoilWithin(*member);
        } else if (value.is_array() && random.Index(2) == 0) {
            value.push_back(json(*member));
        } else {
            value.erase(member);
        }
    }
};

class Resilience : public StealTest {
protected:
    void Enter(GameMode mode) {
        ReachHome();
        LoadScene(ToString(mode));
        Step();
        Monkey(*this, settings.seed, mode).Play(3);
    }

    /// The files of a player who has been everywhere, by name.
    std::map<std::string, std::string> FilesOfAVeteran() {
        for (const GameMode mode : kGameModes) {
            Play(mode);
            if (mode == GameMode::DontWakeBrainrot || mode == GameMode::EscapeTsunamiForBrainrots) {
                for (size_t slot = 0; slot < 3; ++slot) PlayerSlot(slot).SpawnBrainRootForSlotNpc();
            }
            Monkey(*this, 1, mode).Play(90);
            Restart();
        }
        Quit();
        std::map<std::string, std::string> files{{"remote.json", ReadFile(AdsFile())}};
        for (const auto& file : fs::directory_iterator(DataFolder())) {
            if (file.path().extension() != ".jsonl") files[file.path().filename()] = ReadFile(file);
        }
        return files;
    }

    static std::string AdsFile() { return tools::BesideProgram("assets/remote-config.ads.json"); }
};

TEST_F(Resilience, SpoiledFilesNeverStopTheGame) {
    const auto files = FilesOfAVeteran();
    // The files with the most in them come up more often.
    std::vector<std::string> names{"player.data", "player.data", "preferences.json", "preferences.json", "remote.json"};
    // With the entries above, player.data and preferences.json stand three times in the list,
    // remote.json twice and the others once.
    for (const auto& [name, text] : files) names.push_back(name);
    settings.game.remoteConfig = DataFolder() + "/remote.json";

    Vandal vandal(Effort("BRAINROT_SEED", 1));
    for (int round = Effort("BRAINROT_MUTATIONS", 40); round > 0; --round) {
        const std::string& victim = vandal.random.Pick(names);
        const std::string spoiled = vandal.Spoil(files.at(victim));
        // Every round starts from the unspoiled texts in an empty folder, so damage does not add
        // up and a failure comes from the one spoiled file.
        fs::remove_all(DataFolder());
        for (const auto& [name, text] : files)
            WriteFile(fs::path(DataFolder()) / name, name == victim ? spoiled : text);

        settings.seed = round;
        Restart();
        ASSERT_NO_THROW(Enter(vandal.random.Pick(kGameModes))) << victim << ": " << spoiled.substr(0, 4000);
        Quit();
    }
}

TEST_F(Resilience, AFullDiskLosesNothingThatWasSavedBefore) {
    auto saved = FilesOfAVeteran();
    // This text comes from beside the program, not from the data folder, and would count as
    // missing below.
    saved.erase("remote.json");
    const auto expectSaved = [&] {
        std::set<std::string> names;
        for (const auto& file : fs::directory_iterator(DataFolder())) {
            const std::string name = file.path().filename();
            if (file.path().extension() == ".jsonl" || file.path().extension() == ".tmp") continue;
            names.insert(name);
            EXPECT_TRUE(saved.contains(name) && ReadFile(file) == saved.at(name)) << name << " has changed";
        }
        EXPECT_EQ(names.size(), saved.size()) << "files are missing";
    };
    {
        // Not a byte more fits: every save, every line of the event logs and every retry fails.
        const FullDisk full(0);
        Restart();
        Play(GameMode::DontWakeBrainrot);
        AddCoins(1'000'000);
        Monkey(*this, 3, GameMode::DontWakeBrainrot).Play(120);
        Pause();
        Resume();
        // The game quits while the disk is still full, so saves made on the way out fail as well.
        Quit();
    }
    expectSaved();

    Restart();
    Play(GameMode::DontWakeBrainrot);
    AddCoins(1'000'000);
    Quit();
    // Shows that the check above did not pass merely because nothing would have been written
    // anyway.
    EXPECT_NE(ReadFile(fs::path(DataFolder()) / "player.data"), saved.at("player.data")) << "the disk has room again";
}

TEST_F(Resilience, AKillWhileSavingLeavesEachFileAsBeforeOrAfter) {
    // Each frame of the child puts its number into three files, having first told the parent which one it is on.
    void* page = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // The mapping is shared, so the child's count stays visible to the parent after the kill.
    auto& saving = *new (page) std::atomic<int>(0);
    const auto save = [this](int number) {
        GameController::Instance()->coins = number;
        GameController::Instance()->SaveGame();
        ServiceLocator::Resolve<WingDataController>().SetIdSelectedWing(number);
        Preferences::SetInt("number", number);
        Step();
    };
    const std::pair<const char*, const char*> stored[] = {
        {"player.data", "coins"}, {"savedatawing.data", "IdSelected"}, {"preferences.json", "number"}};

    ReachHome();
    Random random;
    for (int kill = 0; kill < 200; ++kill) {
        // If the kill came during the child's first number, a file might still hold the one from
        // before the last kill, two behind. So the parent waits for the second: with saving at 7,
        // first is 8, and the loop below ends when the child reaches 9, with 8 stored and 9 under
        // way.
        const int first = saving + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) save(++saving);
        while (saving <= first && waitpid(child, nullptr, WNOHANG) == 0) usleep(50);
        // A random delay lets the kills land at different points of a save.
        usleep(random.Int(0, 3000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        for (const auto& [file, field] : stored) {
            const int found = json::parse(ReadFile(fs::path(DataFolder()) / file)).at(field);
            ASSERT_THAT(found, testing::AnyOf(saving - 1, saving.load())) << file;
        }
    }
    munmap(page, sizeof saving);
}

}  // namespace
}  // namespace test
