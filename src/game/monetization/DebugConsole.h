#pragma once

#include <deque>

#include "engine/core/Log.h"
#include "engine/ui/Fwd.h"
#include "game/core/Singleton.h"

namespace game {

/// Shows the latest lines of the log on the device. A button opens it, while its trigger is enabled.
class DebugConsole : public Singleton<DebugConsole> {
public:
    Ref<ui::Button> consoleButton;  ///< The trigger; it also closes the console.
    Ref<Object> panel;
    std::vector<Ref<ui::Text>> rows;  ///< From the top; the newest line comes last.

    void SetTriggerEnabled(bool enabled);

protected:
    void OnCreate() override;

private:
    struct Line {
        log::Level level;
        std::string text;
        int count = 1;
    };

    void Append(log::Level level, const std::string& text);
    void Refresh();

    std::deque<Line> _lines;
};

}  // namespace game
