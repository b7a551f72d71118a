#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "common/Folders.h"
#include "engine/Engine.h"
#include "engine/core/Fault.h"

namespace test {

using tools::TempFolder;

/// Fails a test on any fault that it did not ask for.
class FaultCheckedTest : public ::testing::Test {
protected:
    ~FaultCheckedTest() override { EXPECT_EQ(engine::FaultCount(), _allowedFaults) << "faults, see stderr"; }

    void ExpectFaults(int count) { _allowedFaults += count; }

private:
    int _allowedFaults = engine::FaultCount();
};

/// A bare engine with the shipped assets and an empty data folder.
class EngineTest : public FaultCheckedTest {
protected:
    EngineTest() { Restart(); }

    /// Begins a new run on the same data folder.
    void Restart();
    /// Runs frames of 1/60 s.
    void Step(int frames = 1);
    void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    TempFolder data;
    std::optional<engine::Engine> run;
};

}  // namespace test
