#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

/// What the game looks like to a script.
namespace playtest {

using Json = nlohmann::ordered_json;

/// To two decimals.
double Rounded(double value);

Json StateReport();
Json FindReport(const std::string& target);

}  // namespace playtest
