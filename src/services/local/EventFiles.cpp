/*
 * Appends each event to a file as one JSON object on its own line, opening and closing the file
 * for each write. Both classes go through AppendLine, which adds the time and reports a failed
 * write instead of throwing. Analytics drops what arrives while collection is off, whereas
 * attribution has no such switch.
 */
#include "services/local/EventFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/async/Job.h"
#include "engine/core/App.h"

namespace services {

using namespace engine;

namespace {

using EventLine = nlohmann::ordered_json;

constexpr const char* kAnalyticsFile = "analytics.jsonl";
constexpr const char* kAttributionFile = "attribution.jsonl";

void AppendLine(const char* fileName, EventLine line) {
    line["time"] = static_cast<int64_t>(App().wallClock());
    const std::string path = App().dataFolder + "/" + fileName;
    std::ofstream file(path, std::ios::app);
    // An indent of -1 keeps the object on one line, and the replace handler substitutes invalid
    // UTF-8 where dump would otherwise throw. std::endl flushes, so the check below also sees a
    // failure to write out the buffer.
    file << line.dump(-1, ' ', false, EventLine::error_handler_t::replace) << std::endl;
    if (!file) ReportProblem("cannot write to " + path);
}

}  // namespace

void FileAnalytics::CheckDependencies(const Referable& caller, std::function<void(DependencyStatus)> done) {
    // The status is read when the callback runs, so a change made before then still counts.
    After(caller, 0, [this, done] { done(status); });
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (_collecting) AppendLine(kAnalyticsFile, {{"userProperty", name}, {"value", value}});
}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (!_collecting) return;
    // Starting from an explicit object makes an event without parameters write {} rather than
    // null.
    EventLine values = EventLine::object();
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    AppendLine(kAnalyticsFile, {{"event", name}, {"parameters", values}});
}

void FileAttribution::TrackEvent(const std::string& token) {
    AppendLine(kAttributionFile, {{"event", token}});
}

void FileAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    EventLine line{{"event", "ad_revenue"},        {"source", revenue.source},   {"revenue", revenue.revenue},
                   {"currency", revenue.currency}, {"network", revenue.network}, {"unit", revenue.unit}};
    if (revenue.placement) line["placement"] = *revenue.placement;
    AppendLine(kAttributionFile, line);
}

}  // namespace services
