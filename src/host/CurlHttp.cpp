/*
 * Downloads over libcurl's multi interface without blocking the frame. Get sets up a transfer and
 * returns; Poll, run in each Input phase, advances all of them and calls back those that have
 * finished. Failures reach the callback as text in the download's error.
 */
#include "host/CurlHttp.h"

#include <curl/curl.h>

#include "engine/core/App.h"

namespace host {

using namespace engine;

namespace {

constexpr long kMostRedirects = 5;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& download = *static_cast<services::Download*>(target);
    // Checked before appending, so the body never exceeds the limit. Returning fewer bytes than
    // were offered makes libcurl abort the transfer, and Poll then keeps the message set here
    // instead of libcurl's general one.
    if (download.body.size() + count > services::kLargestDownload) {
        download.error = "the answer is too large";
        return 0;
    }
    download.body.append(bytes, count);
    return count;
}

}  // namespace

// One request with everything libcurl points into while it runs: the error buffer and the
// download. Its address must not change, hence the deleted copy and the std::list that holds it.
struct CurlHttp::Transfer {
    Transfer(CURLM* owner, std::function<void(const services::Download&)> callback)
        : multi(owner), done(std::move(callback)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::function<void(const services::Download&)> done;
    services::Download download;
    char errorText[CURL_ERROR_SIZE] = "";
};

CurlHttp::CurlHttp(std::chrono::milliseconds timeLimit) : _timeLimit(timeLimit) {
    OnPhase(Phase::Input).Connect(*this, &CurlHttp::Poll);
}

CurlHttp::~CurlHttp() {
    // Transfers go first, since each destructor still uses the multi handle. Those unfinished are
    // dropped without a call to their callbacks.
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

void CurlHttp::Get(const std::string& url, std::function<void(const services::Download&)> done) {
    if (!_multi) _multi = curl_multi_init();
    Transfer& transfer = _transfers.emplace_back(_multi, std::move(done));
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Turns HTTP statuses of 400 and above into errors rather than delivering the error page as a
    // body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a name that is still being resolved waits for the resolver, inside a frame.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.download);
    curl_multi_add_handle(_multi, easy);
}

void CurlHttp::Poll() {
    // Also covers the time before the first Get, when there is no multi handle yet.
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto transfer = std::ranges::find(_transfers, message->easy_handle, &Transfer::easy);
        services::Download download = std::move(transfer->download);
        if (const CURLcode code = message->data.result; code != CURLE_OK && download.error.empty()) {
            // The buffer holds the more detailed text but may be empty; then the code's general
            // description serves.
            download.error = *transfer->errorText ? transfer->errorText : curl_easy_strerror(code);
        }
        const auto done = std::move(transfer->done);
        // Result and callback have been moved out, so the transfer can go before the call. The
        // callback is then free to start another Get, and the finished handle is already released.
        _transfers.erase(transfer);
        done(download);
    }
}

}  // namespace host
