#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/scene/Prefab.h"

namespace engine {

/// Base of everything that the content store hands out.
struct Asset {
    virtual ~Asset() = default;
};
using AssetPtr = std::shared_ptr<const Asset>;

/// What the key of an object template loads as.
struct PrefabAsset : Asset {
    Prefab prefab;
};

/// The failure of a load whose content does not exist, as opposed to content that is broken.
struct MissingContent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One claim on an asset; its copies are the same claim. All claims on a key share one asset, which the store forgets
/// when nobody holds it any more.
class ContentHandle {
public:
    /// False once it has been released.
    bool IsValid() const;
    void Release() const;
    /// Gives the asset or raises the load's failure. Waits only while the load is under way.
    Task<AssetPtr> Result() const { return Await(_claim); }

private:
    friend struct ContentStore;
    struct Claim;

    static Task<AssetPtr> Await(std::shared_ptr<Claim> claim);

    std::shared_ptr<Claim> _claim;
};

/// Loads data assets and templates by key.
struct ContentStore {
    /// `loader` throws when it cannot make the asset. Templates need no entry: their keys are known here too.
    static void Register(std::string key, std::function<AssetPtr()> loader);
    /// The load is done in the next frame. A failure is reported, and kept for whoever awaits the result.
    static ContentHandle Load(const std::string& key);
};

}  // namespace engine
