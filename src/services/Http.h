#pragma once

#include <functional>
#include <string>

namespace services {

inline constexpr size_t kLargestDownload = 1 << 20;  ///< Bytes.

/// What came of a fetch.
struct Download {
    std::string body;
    std::string error;  ///< Empty on success.
};

/// Fetches documents over HTTP without ever blocking a frame. The host provides it.
class Http {
public:
    virtual ~Http() = default;

    /// `done` runs once, in a later frame, unless this client is destroyed first.
    virtual void Get(const std::string& url, std::function<void(const Download&)> done) = 0;
};

}  // namespace services
