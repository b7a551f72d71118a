/*
 * Holds the texts, colour and picture names for each game mode in one constant table, and hands
 * out a row by the mode's number.
 */
#include "content/home/ModeLooks.h"

#include "content/kit/Theme.h"

namespace content {

// The table is static, so the returned reference stays valid for the whole run.
const ModeLook& LookOf(game::GameMode mode) {
    using namespace kit;
    constexpr const char* kFindGoal = "Search high and low for every hidden brainrot!";
    // In the order of `GameMode`.
    static constexpr ModeLook kLooks[] = {
        {"Don't Wake",
         "the Boss!",
         "Steal brainrots and carry them home to earn coins!",
         kPurple,
         "steal",
         "cards/steal",
         {"characters/boss", "brainrots/teapotto"}},
        {"Find Them", "Toy Town", kFindGoal, kYellow, "hint", "cards/find1", {"brainrots/posty", "brainrots/toasty"}},
        {"Find Them",
         "Dusty Canyon",
         kFindGoal,
         kOrange,
         "hint",
         "cards/find2",
         {"brainrots/laddy", "brainrots/lavadon"}},
        {"Find Them",
         "Candy Peaks",
         kFindGoal,
         kPink,
         "hint",
         "cards/find3",
         {"brainrots/scoopy", "brainrots/donuzzo"}},
        {"Escape",
         "the Tsunami!",
         "Grab brainrots and get back before the wave hits!",
         kBlue,
         "speed",
         "cards/escape",
         {"brainrots/conelli", "brainrots/welly"}},
    };
    // The index is not checked. There are five rows, for the values 0 to 4, so a new mode needs
    // its row at the matching place.
    return kLooks[static_cast<size_t>(mode)];
}

}  // namespace content
