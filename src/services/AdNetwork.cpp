/*
 * Names ad formats from a table that must keep the order of `AdFormat`.
 */
#include "services/AdNetwork.h"

namespace services {

const char* NameOf(AdFormat format) {
    constexpr const char* kNames[kAdFormatCount] = {"interstitial", "rewarded", "banner", "mediumRectangle", "appOpen"};
    return kNames[static_cast<size_t>(format)];
}

}  // namespace services
