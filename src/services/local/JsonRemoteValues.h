#pragma once

#include <map>
#include <memory>
#include <optional>

#include "services/Http.h"
#include "services/RemoteValues.h"

namespace services {

/// Remote values from one JSON object in a file or at an http(s) URL. A member that is not a string reads as its JSON
/// text. The values that were activated last are kept in the data folder, for when a fetch fails.
class JsonRemoteValues : public RemoteValues {
public:
    /// Without `http`, fetching a URL fails.
    JsonRemoteValues(std::string source, std::unique_ptr<Http> http);

    void Fetch(const engine::Referable& caller, std::function<void()> done) override;
    void Activate(const engine::Referable& caller, std::function<void()> done) override;
    std::string Text(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    void Receive(const Download& download);

    std::string _source;
    std::optional<Values> _fetched;
    Values _active;
    std::unique_ptr<Http> _http;
};

}  // namespace services
