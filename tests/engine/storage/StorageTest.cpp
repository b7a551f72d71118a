/*
 * Checks that save records and preferences reach the disk at the right moments and survive full
 * disks, cut-off writes and damaged contents. A save is first held in memory and written at the
 * end of a frame, on pause or at exit, so the tests tell apart what Load returns and what OnDisk
 * reads from the file itself. Restart ends the run and begins another, which forces later reads to
 * come from disk.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/storage/CheckedJson.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace test {
namespace {

using namespace engine;
using nlohmann::json;
namespace fs = std::filesystem;

class StorageTest : public EngineTest {
protected:
    static void Save(int score, size_t padding = 0) {
        saves::Save("score.data", {{"score", score}, {"padding", std::string(padding, 'x')}});
    }
    saves::Status Load() {
        // The conversion to int throws inside the callback when the score has another type, and
        // the load then reports the record as damaged.
        return saves::Load("score.data", [this](const json& record) { loaded = record.at("score"); }).status;
    }
    int OnDisk() const { return json::parse(ReadFile(file)).at("score"); }

    const std::string file = data.File("score.data");
    int loaded = 0;
};

TEST_F(StorageTest, NewestSnapshotIsWrittenAtFrameEndOnPauseAndAtExit) {
    EXPECT_EQ(Load(), saves::Status::Missing);
    Save(1);
    Save(2);
    EXPECT_FALSE(fs::exists(file));
    // The file does not exist yet, so this load is answered from the snapshot in memory, and the
    // newer of the two wins.
    EXPECT_EQ(Load(), saves::Status::Loaded);
    EXPECT_EQ(loaded, 2);
    Step();
    EXPECT_EQ(OnDisk(), 2);

    Save(3);
    run->SetPaused(true);
    EXPECT_EQ(OnDisk(), 3);

    Save(4);
    Restart();
    EXPECT_EQ(OnDisk(), 4);
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
    Save(1);
    Step();
    ::testing::internal::CaptureStderr();
    {
        const FullDisk full;
        Save(2, 5000);
        // Several attempts may fail in this time, yet the report must stay at one line.
        RunFor(5);
    }
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, ::testing::StartsWith("cannot save score.data"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    EXPECT_EQ(OnDisk(), 1);
    RunFor(3);
    EXPECT_EQ(OnDisk(), 2);
}

TEST_F(StorageTest, PauseDoesNotWaitForTheNextRetry) {
    // A directory under the name of the temporary file makes the write fail. Once it is removed,
    // the pause must write at once.
    fs::create_directory(file + ".tmp");
    Save(1);
    Step(2);
    fs::remove(file + ".tmp");
    run->SetPaused(true);
    EXPECT_EQ(OnDisk(), 1);
}

TEST_F(StorageTest, WriteThatWasCutOffLeavesThePreviousRecord) {
    Save(1);
    Restart();
    // The text ends inside a string, as after a write that stopped halfway. Only the temporary
    // file is affected, so the load must ignore it and the next save must replace it.
    WriteFile(file + ".tmp", R"({"score": 2, "padding": ")" + std::string(500, 'x'));
    EXPECT_EQ(Load(), saves::Status::Loaded);
    EXPECT_EQ(loaded, 1);
    Save(3);
    Step();
    EXPECT_EQ(OnDisk(), 3);
}

TEST_F(StorageTest, EveryDamagedFileIsSetAsideUnderANameOfItsOwn) {
    // In turn: text that does not parse, an array where an object is needed, and a well-formed
    // object whose score is not a number.
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", R"({"sco)"}, {".damaged.2", "[1]"}, {".damaged.3", R"({"score": "high"})"}};
    for (const auto& [suffix, bytes] : damages) {
        WriteFile(file, bytes);
        EXPECT_EQ(Load(), saves::Status::Damaged);
        Save(1);
        Step();
        EXPECT_EQ(OnDisk(), 1);
    }
    for (const auto& [suffix, bytes] : damages) EXPECT_EQ(ReadFile(file + suffix), bytes);
}

TEST_F(StorageTest, PreferencesOutliveTheRunAndKeepTheirTypes) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("speed", 0.1f);
    Preferences::SetString("list", R"({"ids": [1]})");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("speed"), 0.1f);
    EXPECT_EQ(Preferences::GetString("list"), R"({"ids": [1]})");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // A value of another type counts as absent, so the default comes back.
    EXPECT_EQ(Preferences::GetInt("list", -1), -1);

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(StorageTest, NumberIsReadOnlyWhereItFits) {
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<int64_t> asLong;
        bool fitsFloat = true;
    } cases[] = {{"-7", -7, -7},
                 {"2e3", 2000, 2000},
                 {"2.5", {}, {}},
                 {"2147483648", {}, 2'147'483'648},
                 {"9223372036854775807", {}, INT64_MAX},
                 {"9223372036854775808.0", {}, {}},
                 {"-9223372036854775809", {}, {}},
                 {"18446744073709551615", {}, {}},
                 {"-1e300", {}, {}, false},
                 {"true", {}, {}, false}};
    for (const auto& [text, asInt, asLong, fitsFloat] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(NumberIn<int64_t>(ParseJson(text)), asLong);
        WriteFile(data.File("preferences.json"), std::string("{\"n\": ") + text + "}");
        Restart();
        // No case holds 99, so getting 99 back means that the number was refused.
        EXPECT_EQ(Preferences::GetInt("n", 99), asInt.value_or(99));
        EXPECT_EQ(Preferences::GetFloat("n", 99) != 99, fitsFloat);
    }
}

TEST_F(StorageTest, BottomlessRecordIsDamagedInPlaceOfExhaustingTheStack) {
    constexpr size_t kDepth = 500'000;
    WriteFile(data.File("preferences.json"), "{\"n\": " + std::string(kDepth, '[') + std::string(kDepth, ']') + "}");
    // This is the first use of the preferences here, and it is what reads the file. A parser that
    // calls itself for each bracket would need 500,000 nested calls.
    EXPECT_FALSE(Preferences::HasKey("n"));
    EXPECT_FALSE(ReadFile(data.File("preferences.json.damaged")).empty());
}

}  // namespace
}  // namespace test
