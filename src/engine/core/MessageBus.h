#pragma once

#include "engine/core/RunLocal.h"
#include "engine/core/Signal.h"

/// The message broker: every record type is a topic, delivered inside `Publish` in subscription order.
namespace engine::bus {

template <class Record>
struct Topic : Signal<Record> {};

template <class Record>
void Publish(const Record& record) {
    RunLocal<Topic<Record>>().Emit(record);
}

/// The subscription ends with `owner`. The callback takes the record, or nothing.
template <class Record, class Callback>
Handle Subscribe(const Referable& owner, Callback callback) {
    auto& topic = RunLocal<Topic<Record>>();
    if constexpr (std::is_invocable_v<Callback>) {
        return topic.Connect(owner, [callback](const Record&) { callback(); });
    } else {
        return topic.Connect(owner, std::move(callback));
    }
}

}  // namespace engine::bus
