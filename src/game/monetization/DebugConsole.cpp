/*
 * Receives lines from the log's signal, merges repeats and writes the result into a fixed set of
 * text rows. Append never leaves more entries in `_lines` than there are `rows`, which Refresh
 * relies on when it indexes the rows.
 */
#include "game/monetization/DebugConsole.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Indexed by the numeric value of `log::Level`, so the order must match that enum.
constexpr Color kLevelColors[] = {kWhite, Color::Hex(0xffe45c), Color::Hex(0xff8a8a)};

}  // namespace

void DebugConsole::OnCreate() {
    Singleton::OnCreate();
    log::Settings().onLine.Connect(*this, &DebugConsole::Append);
    consoleButton->onClick.Connect(*this, [this] { panel->SetActive(!panel->IsActiveSelf()); });
    SetTriggerEnabled(false);
}

void DebugConsole::SetTriggerEnabled(bool enabled) {
    consoleButton->SetActive(enabled);
    if (!enabled) panel->SetActive(false);
}

void DebugConsole::Append(log::Level level, const std::string& text) {
    // A line that is written every second would soon push out all the others, so repeats are counted instead.
    Line line{level, text};
    // Has to precede the search, since the stored lines were flattened in the same way.
    std::ranges::replace(line.text, '\n', ' ');
    if (const auto same = std::ranges::find(_lines, line.text, &Line::text); same != _lines.end()) {
        // If the stored line counts 3, the new one gets 1 + 3 = 4 and goes to the end as the
        // newest.
        line.count += same->count;
        _lines.erase(same);
    }
    _lines.push_back(std::move(line));
    if (_lines.size() > rows.size()) _lines.pop_front();
    Refresh();
}

void DebugConsole::Refresh() {
    for (size_t i = 0; i < _lines.size(); ++i) {
        const Line& line = _lines[i];
        rows[i]->text = line.count > 1 ? fmt::format("{}  (x{})", line.text, line.count) : line.text;
        rows[i]->color = kLevelColors[static_cast<size_t>(line.level)];
    }
}

}  // namespace game
