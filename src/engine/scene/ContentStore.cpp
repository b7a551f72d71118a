/*
 * Loads assets by key and lets all claims on a key share one. The catalogue holds assets weakly,
 * so an asset lives only as long as someone else holds it. `Load` returns at once; the scheduled
 * work and the waiters meet in the shared `Claim`.
 */
#include "engine/scene/ContentStore.h"

#include <map>

#include "engine/core/Fault.h"
#include "engine/core/RunLocal.h"

namespace engine {
namespace {

struct Catalogue : Referable {
    std::map<std::string, std::function<AssetPtr()>> loaders;
    std::map<std::string, std::weak_ptr<const Asset>> loaded;

    AssetPtr Fetch(const std::string& key) {
        AssetPtr asset = loaded[key].lock();
        // An expired entry locks to null and is made anew. If `Make` throws, the entry stays empty
        // and the next fetch tries again.
        if (!asset) loaded[key] = asset = Make(key);
        return asset;
    }

    AssetPtr Make(const std::string& key) const {
        // A registered loader takes precedence over a template of the same key.
        if (const auto loader = loaders.find(key); loader != loaders.end()) return loader->second();
        auto asset = std::make_shared<PrefabAsset>();
        asset->prefab = Prefab(key);
        if (!IsRegistered(asset->prefab)) throw MissingContent("nothing is registered under that key");
        return asset;
    }
};

}  // namespace

struct ContentHandle::Claim {
    bool done = false;
    bool released = false;
    AssetPtr asset;
    std::exception_ptr failure;
};

bool ContentHandle::IsValid() const {
    return _claim && !_claim->released;
}

void ContentHandle::Release() const {
    // Setting `done` as well makes a pending load skip its work and ends the wait in `Await`,
    // which then throws.
    if (_claim) *_claim = {.done = true, .released = true, .asset = {}, .failure = {}};
}

// Takes the claim by value, so a waiting coroutine keeps it alive after the handle is gone.
Task<AssetPtr> ContentHandle::Await(std::shared_ptr<Claim> claim) {
    while (claim && !claim->done) co_await NextFrame();
    if (!claim || claim->released) throw std::logic_error("the content handle is not valid");
    if (claim->failure) std::rethrow_exception(claim->failure);
    co_return claim->asset;
}

void ContentStore::Register(std::string key, std::function<AssetPtr()> loader) {
    RunLocal<Catalogue>().loaders[std::move(key)] = std::move(loader);
}

ContentHandle ContentStore::Load(const std::string& key) {
    ContentHandle handle;
    handle._claim = std::make_shared<ContentHandle::Claim>();
    const auto load = [key, claim = handle._claim] {
        if (std::exchange(claim->done, true)) return;
        try {
            claim->asset = RunLocal<Catalogue>().Fetch(key);
        } catch (const std::exception& error) {
            ReportProblem("cannot load \"" + key + "\": " + error.what());
            claim->failure = std::current_exception();
        }
    };
    After(RunLocal<Catalogue>(), 0, load, Clock::Real);
    return handle;
}

}  // namespace engine
