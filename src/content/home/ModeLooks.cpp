#include "content/home/ModeLooks.h"

#include "content/kit/Theme.h"

namespace content {

const ModeLook& LookOf(game::GameMode mode) {
    using namespace kit;
    // In the order of `GameMode`.
    static constexpr ModeLook kLooks[] = {
        {"Don't Wake", "the Boss!", kPurple, "cards/steal", {"characters/boss", "brainrots/teapotto"}},
        {"Find Them", "Toy Town", kYellow, "cards/find1", {"brainrots/posty", "brainrots/toasty"}},
        {"Find Them", "Dusty Canyon", kOrange, "cards/find2", {"brainrots/laddy", "brainrots/lavadon"}},
        {"Find Them", "Candy Peaks", kPink, "cards/find3", {"brainrots/scoopy", "brainrots/donuzzo"}},
        {"Escape", "the Tsunami!", kBlue, "cards/escape", {"brainrots/conelli", "brainrots/welly"}},
    };
    return kLooks[static_cast<size_t>(mode)];
}

}  // namespace content
