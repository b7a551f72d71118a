/*
 * Measures simulated and drawn frames, and renders them offscreen. `CountFrame` and `Draw` append
 * to sample lists, which `TakeStats` empties into percentiles, so each report covers the time
 * since the last. A shot is drawn through `Draw` as well and therefore counts in the drawing
 * figures.
 */
#include "playtest/Monitor.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/scene/Scenes.h"
#include "playtest/Reports.h"

namespace playtest {
namespace {

Json Percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Takes the nearest rank, without interpolating. With 10 samples p50 is index 4, and p99 is
    // ceil(9.9) - 1 = 9, the same as the maximum. No samples give 0.
    const auto at = [&](double share) {
        return Rounded(samples.empty() ? 0 : samples[static_cast<size_t>(std::ceil(share * samples.size())) - 1]);
    };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

size_t CountObjects(const std::vector<engine::Object*>& objects) {
    size_t count = objects.size();
    for (const engine::Object* object : objects) count += CountObjects(object->Children());
    return count;
}

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Notes how far a clock moves while it lives.
class Lap {
public:
    Lap(clockid_t clock, std::vector<double>& samples) : _clock(clock), _samples(samples) {}
    // The sample is written on destruction, so the scope of a lap is what it measures.
    ~Lap() { _samples.push_back(MillisecondsOn(_clock) - _start); }

private:
    clockid_t _clock;
    std::vector<double>& _samples;
    // Has to stay declared after `_clock`, which it reads while the members are initialised in
    // order.
    double _start = MillisecondsOn(_clock);
};

double ResidentMegabytes() {
    double reserved = 0, resident = 0;
    // The file counts in pages, total size first. 25600 resident pages of 4096 bytes make 100 MB;
    // where it cannot be read the result is 0.
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace

void Monitor::Draw(host::Pace pace) {
    // Context and renderer are started before the laps, so that their start-up is not counted as
    // drawing.
    if (!_context) _context.emplace(host::Window::Kind::Offscreen, engine::App().screenSize);
    if (!_renderer) _renderer.emplace();
    // Wall time, this thread's CPU time and the whole process's, all running until the function
    // returns and so including `Finish`.
    const Lap laps[] = {
        {CLOCK_MONOTONIC, _drawMs}, {CLOCK_THREAD_CPUTIME_ID, _drawThreadMs}, {CLOCK_PROCESS_CPUTIME_ID, _drawCpuMs}};
    const host::DrawStats drawn = _renderer->Draw(pace);
    _renderer->Finish();
    // The two peaks are kept apart and may come from different frames.
    _peak = {std::max(_peak.drawCalls, drawn.drawCalls), std::max(_peak.triangles, drawn.triangles)};
}

void Monitor::SaveShot(const std::string& file) {
    Draw(host::Pace::Complete);
    _renderer->LastFrame().SavePng(file);
}

Json Monitor::TakeStats() {
    // Read before `_simMs` is emptied below. It counts simulated frames, whether or not they were
    // drawn.
    const size_t frames = _simMs.size();
    const host::DrawStats peak = std::exchange(_peak, {});
    return {{"frames", frames},
            {"simMs", Percentiles(std::exchange(_simMs, {}))},
            {"drawMs", Percentiles(std::exchange(_drawMs, {}))},
            {"drawThreadMs", Percentiles(std::exchange(_drawThreadMs, {}))},
            {"drawCpuMs", Percentiles(std::exchange(_drawCpuMs, {}))},
            {"drawCalls", peak.drawCalls},
            {"triangles", peak.triangles},
            {"objects", CountObjects(engine::scenes::Roots())},
            {"rssMb", Rounded(ResidentMegabytes())}};
}

}  // namespace playtest
