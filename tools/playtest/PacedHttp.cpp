/*
 * Counts fetches from request to answer, and while there are any sleeps for one frame's length in
 * each input phase, so that frames cannot outrun the clock.
 */
#include "playtest/PacedHttp.h"

#include <thread>

#include "harness/Harness.h"

namespace playtest {

PacedHttp::PacedHttp() {
    engine::OnPhase(engine::Phase::Input).Connect(*this, [this] {
        if (_underWay > 0) std::this_thread::sleep_for(std::chrono::duration<float>(harness::Harness::kFrame));
    });
}

void PacedHttp::Get(const std::string& url, std::function<void(const services::Download&)> done) {
    ++_underWay;
    CurlHttp::Get(url, [this, done](const services::Download& download) {
        --_underWay;
        done(download);
    });
}

}  // namespace playtest
