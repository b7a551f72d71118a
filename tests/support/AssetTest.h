/*
 * Turns the engine's asset folder to the test's own temporary folder, where the helpers put model
 * and animation files under the names that a load looks for.
 */
#pragma once

#include "support/EngineTest.h"
#include "support/Files.h"

namespace test {

/// A bare engine whose assets are the files that the test writes.
class AssetTest : public EngineTest {
protected:
    // The base constructor has already started the engine with the shipped assets. A later
    // Restart() passes that folder again, so this must then be set anew.
    AssetTest() { engine::App().assetFolder = data.Path(); }

    void WriteModel(const std::string& key, const std::string& text) {
        WriteFile(data.File("models/" + key + ".model"), text);
    }
    void WriteController(const std::string& key, const std::string& text) {
        WriteFile(data.File("animations/" + key + ".anim"), text);
    }

    /// The message of what `load` throws.
    template <class Load>
    static std::string ErrorOf(Load load) {
        // Any other type of exception passes through and fails the test.
        try {
            load();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

inline ::testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 0.01f) {
    if (engine::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace test
