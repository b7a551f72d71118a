#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

/// JSON records in the app's data folder, one to a file. A write replaces the file whole or not at all, and bytes
/// that could not be read are never overwritten.
namespace engine::saves {

enum class Status { Loaded, Missing, Damaged };

struct LoadResult {
    Status status = Status::Loaded;
    std::string error;  ///< What was wrong with a damaged file.
};

/// Hands the newest record of that name to `read`, which throws when it has the wrong shape. A file that cannot be
/// read is reported and renamed to "<name>.damaged", numbered if that exists.
LoadResult Load(const std::string& name, const std::function<void(const nlohmann::json&)>& read);

/// Takes a snapshot, which is written at the end of the frame or when the app pauses. A write that fails is reported,
/// keeps the old file and is tried again later.
void Save(const std::string& name, const nlohmann::json& record);

}  // namespace engine::saves
