/*
 * Brings a test into a find map, either the shipped one with its bots switched off or a yard that
 * the test furnishes, then places the player and reads the reveals.
 */
#include "support/FindTest.h"

#include "content/find/FindKit.h"

namespace test {

using namespace game;

namespace {

GameMode FindMode(int mapIndex) {
    return ParseGameMode("FindTheBrainrot" + std::to_string(mapIndex)).value();
}

}  // namespace

FindTest::FindTest() {
    RestartWithRemoteValues(R"({"time_show_free_gift_popup_find_mode": 3600})");
}

void FindTest::PlayMap(int mapIndex) {
    Play(FindMode(mapIndex));
    for (Object* bot : FindAll("#BotCtrl")) bot->SetActive(false);
}

void FindTest::PlayYard(int mapIndex, const std::function<void(content::FindKit&)>& furnish) {
    // The captures are copies, since the scene may be built after the caller's arguments are gone.
    const auto build = [mapIndex, furnish] {
        content::FindKit kit(mapIndex, {0, 0, 0});
        content::MapBuilder(Object::Create("Yard")).Block({0, -1, 0}, {200, 2, 200});
        furnish(kit);
        kit.Finish({Vec3(-100), Vec3(100)});
    };
    // Takes the map's own scene name, so that Play goes through the usual card and lands in the
    // yard.
    scenes::Register(ToString(FindMode(mapIndex)), {.build = build});
    Play(FindMode(mapIndex));
}

void FindTest::StandOff(Vec3 place, Vec3 side, float distance) {
    Warp(place + side * distance + kUp * 0.5f);
    Look(YawOf(-side), 20);
    Wait(0.5f);
}

std::string FindTest::CloseReveal() {
    UntilPopup(kReveal, 3);
    // Read before the tap, which takes the text away with the popup.
    const std::string name = Texts("txtBrainrotName").at(0);
    Tap("ShowBrainrotFindPopup/closeButton");
    UntilGone(kReveal, 1);
    return name;
}

}  // namespace test
