#pragma once

#include <chrono>
#include <list>
#include <memory>

#include "engine/core/Ref.h"
#include "services/Http.h"

namespace host {

/// Fetches over libcurl, a little in each frame of the running engine. Certificates are checked; a transfer is bounded
/// in size and in real time.
class CurlHttp : public services::Http, public engine::Referable {
public:
    /// For `GameOptions::makeHttp`.
    static std::unique_ptr<services::Http> Make() { return std::make_unique<CurlHttp>(); }

    explicit CurlHttp(std::chrono::milliseconds timeLimit = std::chrono::seconds(10));
    ~CurlHttp() override;

    void Get(const std::string& url, std::function<void(const services::Download&)> done) override;

private:
    struct Transfer;

    void Poll();

    std::chrono::milliseconds _timeLimit;
    void* _multi = nullptr;  ///< libcurl's; made for the first transfer.
    std::list<Transfer> _transfers;
};

}  // namespace host
