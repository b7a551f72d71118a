#pragma once

#include <cstdlib>
#include <functional>
#include <string>

namespace host {

/// Reads one variable of the environment; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

/// The language that the user's locale names, by its English name: "German" for "de_DE.UTF-8". "Unknown" when the
/// locale names none ("C", "POSIX", unset) or one that is not in the list.
std::string SystemLanguage(const EnvironmentLookup& lookup = [](const char* name) { return std::getenv(name); });

}  // namespace host
