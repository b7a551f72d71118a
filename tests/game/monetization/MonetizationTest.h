#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "engine/scene/Object.h"
#include "services/local/HouseAdNetwork.h"
#include "support/TouchTest.h"

namespace test {

/// The real managers, providers and house ads over empty scenes: "LoadingScene", "HomeScene" and "Mode". Wall time
/// follows the frames.
class MonetizationTest : public TouchTest, public engine::Referable {
protected:
    MonetizationTest();

    /// Begins a run that fetches `remote`, without stepping it.
    void Launch();
    /// Also lets the services come up, and goes to a scene.
    void Boot(const std::string& scene = "HomeScene");
    void GoTo(const std::string& scene);
    void LeaveAndReturn(float secondsAway = 0);

    /// The active object of that name, or null.
    static engine::Object* Shown(const std::string& name);
    void Tap(const std::string& name);

    static services::HouseAdNetwork& Network();
    /// The name of the full-screen ad's format, or "none".
    static std::string AdOnScreen();
    std::vector<nlohmann::json> Lines(const std::string& file) const;
    /// The analytics events whose names start with `prefix`, each as "name@placement".
    std::vector<std::string> Events(const std::string& prefix) const;

    nlohmann::json remote;  ///< Begins as the shipped values with all five formats on.
    content::GameOptions options;

private:
    double _secondsAway = 0;
};

}  // namespace test
