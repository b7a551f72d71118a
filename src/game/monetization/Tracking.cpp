/*
 * Gives a tracking event its text name, using the enum value as an index into a fixed table.
 */
#include "game/monetization/Tracking.h"

#include <iterator>

namespace game {

const char* NameOf(Tracking event) {
    // The order must match that of the enumerators, since position is the only link between the
    // two. A name inserted in the middle shifts those after it.
    static constexpr const char* kNames[] = {
        "show_interstitial_ads",
        "show_interstitial_ads_suscces",
        "show_interstitial_ads_click",
        "show_rewarded_ads",
        "show_rewarded_ads_sucess",
        "show_rewarded_ads_click",
        "show_aoa_ads",
        "show_aoa_ads_sucess",
        "show_aoa_ads_click",
        "show_banner_ads",
        "show_banner_ads_sucess",
        "show_banner_ads_click",
        "show_mrec_ads",
        "show_mrec_ads_sucess",
        "show_mrec_ads_click",
        "af_content_id",
        "af_purchase",
        "af_currency",
        "unlock_skin",
        "unlock_pet",
        "unlock_wing",
        "escape_level_start",
        "escape_level_win",
        "escape_level_quit",
        "escape_unlock_minigame",
        "escape_unlock_map",
        "disaster_level_start",
        "disaster_level_win",
        "disaster_level_fail",
        "disaster_level_quit",
        "disaster_revive",
        "disaster_unlock_minigame",
        "get_daily_reward",
    };
    // Stops the build when the table's length and the last enumerator disagree. It can't notice
    // two swapped names.
    static_assert(std::size(kNames) == static_cast<size_t>(Tracking::get_daily_reward) + 1);
    return kNames[static_cast<size_t>(event)];
}

}  // namespace game
