/*
 * Carries remote values through two stages: Fetch reads the source and Receive parses it into
 * `_fetched`, then Activate moves that into `_active`, the only map that Text reads. New values
 * therefore stay invisible until Activate is called. Failures are reported as problems, and `done`
 * is still scheduled.
 */
#include "services/local/JsonRemoteValues.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/async/Job.h"
#include "engine/core/Fault.h"
#include "engine/storage/CheckedJson.h"
#include "engine/storage/SaveFiles.h"

namespace services {

using namespace engine;

namespace {

constexpr const char* kLastActivatedFile = "remote-values.cache";

Download ReadSourceFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // One byte more than allowed, so that an oversized file can be told from one of exactly
    // 1048576 bytes, which passes.
    std::string text(kLargestDownload + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    // The size is checked first, since a completely filled buffer leaves eof unset and would look
    // like a read error. A file that could not be opened also leaves it unset.
    if (text.size() > kLargestDownload) return {.error = "the file is too large"};
    if (!file.eof()) return {.error = "cannot read " + path};
    return {.body = std::move(text)};
}

std::map<std::string, std::string> ParseValues(const std::string& text) {
    const nlohmann::json json = ParseJson(text);
    if (!json.is_object()) throw std::invalid_argument("they are not a JSON object");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        // A null member is skipped and so reads like a missing key. Strings are stored without
        // quotes, while 3 becomes "3" and true becomes "true".
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

JsonRemoteValues::JsonRemoteValues(std::string source, std::unique_ptr<Http> http)
    : _source(std::move(source)), _http(std::move(http)) {}

void JsonRemoteValues::Fetch(const Referable& caller, std::function<void()> done) {
    // The result is received even if the caller has gone; only `done` is skipped. Capturing `this`
    // relies on the client, which this object owns, not calling back once destroyed.
    const auto finish = [this, caller = Ref<const Referable>(caller), done](const Download& download) {
        Receive(download);
        // A file, or a missing client, gets here while Fetch is still running, so `done` is
        // deferred rather than called directly.
        if (caller) After(*caller, 0, done, Clock::Real);
    };
    if (!_source.starts_with("http://") && !_source.starts_with("https://")) return finish(ReadSourceFile(_source));
    if (!_http) return finish({.error = "this build has no HTTP client"});
    _http->Get(_source, finish);
}

void JsonRemoteValues::Receive(const Download& download) {
    try {
        if (!download.error.empty()) throw std::runtime_error(download.error);
        _fetched = ParseValues(download.body);
    } catch (const std::exception& failure) {
        // The URL is left out, since it may carry a token.
        ReportProblem(std::string("the remote values could not be fetched: ") + failure.what());
    }
}

void JsonRemoteValues::Activate(const Referable& caller, std::function<void()> done) {
    if (_fetched) {
        // Taking the values out leaves `_fetched` empty, so activating again without a new fetch
        // goes to the saved copy.
        _active = *std::exchange(_fetched, std::nullopt);
        saves::Save(kLastActivatedFile, _active);
    } else {
        saves::Load(kLastActivatedFile, [this](const nlohmann::json& kept) { _active = kept.get<Values>(); });
    }
    After(caller, 0, std::move(done), Clock::Real);
}

std::string JsonRemoteValues::Text(const std::string& key) const {
    const auto found = _active.find(key);
    // Boolean reads this empty text as false, but Integer throws on it.
    return found == _active.end() ? std::string() : found->second;
}

}  // namespace services
