#pragma once

#include "services/AdNetwork.h"

namespace services {

/// What identifies this app to the outside services.
struct ServiceSettings {
    std::string sdkKey;
    PerAdFormat<std::string> adUnitIds;
    bool consentRequired = false;

    /// Throws an error that names the file when it cannot be read.
    static ServiceSettings Load(const std::string& path);
};

}  // namespace services
