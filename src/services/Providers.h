#pragma once

#include <memory>

#include "engine/core/RunLocal.h"
#include "services/AdNetwork.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/Consent.h"
#include "services/RemoteValues.h"
#include "services/ServiceSettings.h"

namespace services {

/// The outside services of this run. They are all chosen before the first frame.
struct Providers {
    std::string appVersion;
    ServiceSettings settings;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteValues> remoteValues;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Consent> consent;
};

inline Providers& TheProviders() {
    return RunLocal<Providers>();
}

}  // namespace services
