#pragma once

#include <map>
#include <string>

/// The two remote values that arrive as JSON: the ad settings and the settings of the mode cards.
namespace game {

enum class GameMode;

enum class AdsMonetizeType { Banner, AdsBreak, Inter, Reward, AOA, MREC };

/// The type's key in the remote ad settings.
const char* NameOf(AdsMonetizeType type);

/// The settings of one ad type.
struct AdsMonetizeEntity {
    bool isActive = false;
    bool isFirstShow = false;           ///< App-open ads only: also on the very first run.
    int adsMax = 10;                    ///< The type is refused after more clicks than this.
    float adsScriptActivationTime = 0;  ///< Seconds before the first showing.
    float cappingTime = 0;              ///< Seconds between two showings.

    bool operator==(const AdsMonetizeEntity&) const = default;
};

struct AdsMonetizeModel {
    using Entries = std::map<std::string, AdsMonetizeEntity>;

    /// An inactive entry for every type.
    AdsMonetizeModel();
    /// Takes the entries as they are, with no defaults merged in.
    explicit AdsMonetizeModel(Entries entries);
    /// Throws unless `json` is an object of entries.
    static AdsMonetizeModel Parse(const std::string& json);

    /// The default, inactive entry for a type that has none.
    AdsMonetizeEntity GetAdsRemoteConfig(AdsMonetizeType type) const;

    Entries adsMonetizeList;
};

/// The settings of one mode card.
struct MinigameEntity {
    bool isLock = false;
    int position = 0;
    std::string popularity;  ///< The badge: "New", "Hot" or "MostPlayed"; anything else shows none.

    bool operator==(const MinigameEntity&) const = default;
};

struct MinigameRemoteConfigs {
    using Entries = std::map<std::string, MinigameEntity>;

    /// The built-in settings of three cards.
    MinigameRemoteConfigs();
    explicit MinigameRemoteConfigs(Entries entries);
    /// Throws unless `json` is an object of entries.
    static MinigameRemoteConfigs Parse(const std::string& json);

    /// An empty record for a mode that has no entry.
    MinigameEntity GetMinigameRemoteConfig(GameMode mode) const;

    Entries minigames;
};

// clang-format off
enum class MapType {
    Map1, Map2, Map3, Map4, Map5, Map6, Map7, Map8, Map9, Map10, Map11, Map12,
    Map13, Map14, Map15, Map16, Map17, Map18, Map19, Map20, Map21, Map22, Map23, Map24
};
// clang-format on
using MapEnty = MinigameEntity;

/// Card settings by map. No mode has numbered maps at present.
struct MapRemoteConfigs {
    using Entries = std::map<std::string, MapEnty>;

    /// Every map unlocked, "Hot" and in its own place.
    MapRemoteConfigs();
    explicit MapRemoteConfigs(Entries entries);

    MapEnty GetMapRemoteConfig(MapType map) const;

    Entries maps;
};

}  // namespace game
