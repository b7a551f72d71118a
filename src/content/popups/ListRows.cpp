#include "content/popups/ListRows.h"

#include "content/home/HomeView.h"
#include "game/data/PlayerDataController.h"

namespace content {

using namespace game;
using namespace kit;

Sprite SpentCoin() {
    const GameMode mode = ServiceLocator::Resolve<PlayerDataController>().LiveMode();
    return Currencies()[mode == GameMode::EscapeTsunamiForBrainrots ? 1 : 0];
}

Object& TickBadge(Parent parent, std::string name, const Box& box) {
    const ui::Image& rim = Disc(parent, std::move(name), box, kInk);
    Icon(Disc(rim, "face", Fill(5), kGreen), "icon", Fill(7), "tick");
    return rim.GetObject();
}

}  // namespace content
