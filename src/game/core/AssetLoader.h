#pragma once

#include <map>

#include "engine/core/Sprite.h"
#include "engine/scene/ContentStore.h"

namespace game {

using namespace engine;

enum class AssetTag { GlobalAsset, GarageScene, GameplayScene, GameUi, GameData };

/// The service through which the game loads content by key. It keeps what it loads, grouped by tag, so that a whole
/// group can be released at once. A failed load is raised in whoever awaits it.
class AssetLoader : public Referable {
public:
    /// The outcome of `LoadAsset`: one of the two is called.
    struct Promise {
        std::function<void(const AssetPtr&)> resolve;
        std::function<void()> reject;
    };

    Task<AssetPtr> LoadAssetAsyncU(std::string key, AssetTag tag);
    /// Gives null when the asset is not a `T`. A template loads as a `PrefabAsset`.
    template <class T>
    Task<std::shared_ptr<const T>> LoadAssetAsyncU(std::string key, AssetTag tag) {
        Task<AssetPtr> load = LoadAssetAsyncU(key, tag);
        const AssetPtr asset = co_await load;
        co_return std::dynamic_pointer_cast<const T>(asset);
    }
    /// Also remembers the asset under its key, so that `LoadAssetAsyncU` gives it without loading.
    void LoadAsset(const std::string& key, AssetTag tag, Promise promise);
    ContentHandle LoadAssetAsync(const std::string& key, AssetTag tag);
    /// A sprite only names its picture, so the tag has nothing to hold.
    Task<Sprite> LoadSprite(std::string key, AssetTag tag);
    /// `position` is relative to the parent.
    Task<Ref<Object>> InstantiateAssetAsyncU(std::string key, AssetTag tag, Vec3 position, Ref<Object> parent);

    Task<> LoadScene(std::string key);
    /// Fails for a scene that `LoadScene` has not loaded.
    Task<> UnloadScene(std::string key);

    /// Releases the tag's assets and destroys its instances.
    void CleanAssetWithTag(AssetTag tag);

private:
    Task<> Fulfil(std::string key, ContentHandle handle, Promise promise);

    std::map<AssetTag, std::vector<ContentHandle>> _cache;
    std::map<std::string, ContentHandle> _idToAsyncOperationHandle;
    std::map<AssetTag, std::vector<Ref<Object>>> _instanceCache;
    std::vector<std::string> _loadedScenes;
};

}  // namespace game
