#pragma once

#include <string>

/// Where the host finds its files. Each of these throws a one-line message when something is amiss.
namespace host {

/// The assets folder beside the program, checked against the list that the build wrote.
std::string AssetFolder();
/// The typeface beside the program.
std::string TypefaceFile();
/// Makes the folder if need be and checks that it can be written; empty stands for the user's data folder.
std::string PrepareDataFolder(const std::string& folder);

}  // namespace host
