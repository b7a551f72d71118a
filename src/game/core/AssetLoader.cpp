/*
 * Loads content by key and files each handle or instance under its tag, which `CleanAssetWithTag`
 * later empties. Only `Fulfil`, behind `LoadAsset`, remembers a handle by key; `LoadAssetAsyncU`
 * reuses such a handle but does not add one.
 */
#include "game/core/AssetLoader.h"

#include <fstream>

#include "engine/core/App.h"
#include "engine/scene/Scenes.h"

namespace game {

Task<AssetPtr> AssetLoader::LoadAssetAsyncU(std::string key, AssetTag tag) {
    // Handles that are no longer valid are dropped first, so their keys load anew.
    std::erase_if(_idToAsyncOperationHandle, [](const auto& entry) { return !entry.second.IsValid(); });
    const auto known = _idToAsyncOperationHandle.find(key);
    // A remembered handle stays under the tag it was loaded with; `tag` counts only for a new
    // load.
    const ContentHandle handle = known != _idToAsyncOperationHandle.end() ? known->second : LoadAssetAsync(key, tag);
    Task<AssetPtr> result = handle.Result();
    const AssetPtr asset = co_await result;
    co_return asset;
}

void AssetLoader::LoadAsset(const std::string& key, AssetTag tag, Promise promise) {
    Launch(*this, Fulfil(key, LoadAssetAsync(key, tag), std::move(promise)));
}

Task<> AssetLoader::Fulfil(std::string key, ContentHandle handle, Promise promise) {
    Task<AssetPtr> result = handle.Result();
    AssetPtr asset;
    try {
        asset = co_await result;
    } catch (const std::exception&) {
        // The promise is rejected without a reason, and the key is not remembered. `resolve` is
        // called outside the `try`, so an exception from it cannot also cause a reject.
        promise.reject();
        co_return;
    }
    // Stored before `resolve`, so the callback can already get the asset by key.
    _idToAsyncOperationHandle[key] = handle;
    promise.resolve(asset);
}

ContentHandle AssetLoader::LoadAssetAsync(const std::string& key, AssetTag tag) {
    // Filed at once, before the outcome is known, so a failed load's handle also stays until its
    // tag is cleaned.
    return _cache[tag].emplace_back(ContentStore::Load(key));
}

Task<Sprite> AssetLoader::LoadSprite(std::string key, AssetTag) {
    co_await NextFrame();
    const std::string path = App().AssetPath("sprites/" + key + ".svg");
    // The file is opened only to learn that it exists.
    if (!std::ifstream(path)) throw MissingContent("there is no sprite \"" + key + "\"");
    co_return Sprite(key);
}

Task<Ref<Object>> AssetLoader::InstantiateAssetAsyncU(std::string key, AssetTag tag, Vec3 position,
                                                      Ref<Object> parent) {
    co_await NextFrame();
    Object& instance = Instantiate(Prefab(key), {.parent = parent.Get()}).SetLocalPosition(position);
    co_return _instanceCache[tag].emplace_back(instance);
}

Task<> AssetLoader::LoadScene(std::string key) {
    const auto load = scenes::LoadAsync(key);
    if (!load) throw MissingContent("there is no scene \"" + key + "\"");
    // Noted before loading ends, so `UnloadScene` accepts the key from here on.
    _loadedScenes.push_back(key);
    while (!load->done) co_await NextFrame();
}

Task<> AssetLoader::UnloadScene(std::string key) {
    if (std::ranges::count(_loadedScenes, key) == 0) throw std::out_of_range("\"" + key + "\" was not loaded here");
    scenes::Unload(key);
    co_await NextFrame();
}

void AssetLoader::CleanAssetWithTag(AssetTag tag) {
    // Each list is emptied before its entries are released or destroyed, so whatever that triggers
    // finds no old entries. An instance may already be gone, hence the test.
    for (const ContentHandle& handle : std::exchange(_cache[tag], {})) handle.Release();
    for (const Ref<Object>& instance : std::exchange(_instanceCache[tag], {})) {
        if (instance) instance->Destroy();
    }
}

}  // namespace game
