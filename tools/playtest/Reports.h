#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

/// What the game looks like to a script.
namespace playtest {

using Json = nlohmann::ordered_json;

/// To at most two decimals.
Json Rounded(double value);

Json StateReport();
Json FindReport(const std::string& target);

}  // namespace playtest
