/*
 * Loads the settings from a JSON file in which each field read is mandatory: a missing key, a
 * wrong type or malformed text ends in a std::runtime_error that starts with the path.
 */
#include "services/ServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace services {

ServiceSettings ServiceSettings::Load(const std::string& path) try {
    const auto json = nlohmann::json::parse(std::ifstream(path));
    ServiceSettings settings;
    json.at("sdkKey").get_to(settings.sdkKey);
    json.at("consentRequired").get_to(settings.consentRequired);
    for (size_t index = 0; index < kAdFormatCount; ++index) {
        // The cast relies on the formats being numbered from 0 without gaps.
        const auto format = static_cast<AdFormat>(index);
        json.at("adUnitIds").at(NameOf(format)).get_to(settings.adUnitIds[format]);
    }
    return settings;
} catch (const nlohmann::json::exception& failure) {
    throw std::runtime_error(path + ": " + failure.what());
}

}  // namespace services
