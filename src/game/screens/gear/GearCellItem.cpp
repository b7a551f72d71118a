/*
 * Shows one gear config and carries out the clicks on its buttons. Each change of gear goes
 * through UseGear, which stores the selected id and then publishes events; the cells listen for
 * the equip event and redraw themselves from the stored data. A cell therefore needs no link to
 * the others to drop its tick when another piece is put on.
 */
#include "game/screens/gear/GearCellItem.h"

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/Popups.h"
#include "game/core/Utilities.h"
#include "game/data/OwnedItemServices.h"
#include "game/monetization/Extensions.h"
#include "game/world/GameController.h"

namespace game {
namespace {

constexpr int kNoGear = -1;

GearDataController& OwnedGear() {
    return ServiceLocator::Resolve<GearDataController>();
}

// The id is stored before anything is published, since the cells read it back while they handle
// the event. Taking gear off passes kNoGear, which sends no equip event.
void UseGear(int idGear) {
    OwnedGear().SetIdSelectedGear(idGear);
    if (idGear != kNoGear) bus::Publish(Events::GearEquipEvent{});
    bus::Publish(Events::UseGearEvent{});
    bus::Publish(Events::UseGearSpingModuleEvent{idGear});
}

}  // namespace

void GearCellItem::Start() {
    equipButton->onClick.Connect(*this, &GearCellItem::EquipButton);
    quitButton->onClick.Connect(*this, &GearCellItem::QuitButton);
    freeButton->onClick.Connect(*this, &GearCellItem::FreeButton);
    coinButton->onClick.Connect(*this, &GearCellItem::CoinButton);
    Subscribe<Events::GearEquipEvent>([this] { Refresh(); });
}

void GearCellItem::SetData(const GearConfig* config) {
    _config = config;
    content->SetActive(config != nullptr);
    if (!config) return;
    visual->sprite = config->icon;
    visual->SetNativeSize();
    name->text = config->name;
    discription->text = config->discription;
    priceCoin->text = Utilities::Format(config->price);
    Refresh();
}

void GearCellItem::Refresh() {
    // The equip event also reaches cells that hold no config.
    if (!_config) return;
    const bool owned = OwnedGear().IsGearUnlocked(_config->ID);
    const bool equipped = OwnedGear().GetIdSelectedGear() == _config->ID;
    tick->SetActive(equipped);
    notUseGear->SetActive(!equipped);
    // Exactly one of free, equip and quit shows: free while the gear is locked, then equip or quit
    // by whether it is selected.
    freeButton->SetActive(!owned);
    equipButton->SetActive(owned && !equipped);
    quitButton->SetActive(owned && equipped);
    coinButton->SetActive(false);
}

void GearCellItem::EquipButton() {
    UseGear(_config->ID);
    Sounds().PlaySound(soundClick);
}

void GearCellItem::QuitButton() {
    UseGear(kNoGear);
    // Needed here because taking gear off publishes no equip event, so the subscription does not
    // redraw the cell.
    Refresh();
    Sounds().PlaySound(soundClick);
}

void GearCellItem::FreeButton() {
    // The id is kept, since the list may hand this cell another item while the ad runs.
    Extensions::ShowRewardVideo(*this, "gear_popup", [this, idGear = _config->ID] { Grant(idGear); });
    Sounds().PlaySound(soundClick);
}

void GearCellItem::CoinButton() {
    GameController& game = *GameController::Instance();
    if (!game.TrySpend(_config->price, "No Have Coins to Buy Gear")) return;
    Grant(_config->ID);
    game.SaveGame();
    Sounds().PlaySound(soundClick);
}

void GearCellItem::Grant(int idGear) const {
    // Unlocking comes before use: UseGear makes the cells redraw, and one whose gear still counted
    // as locked would go on showing the free button.
    OwnedGear().OnUnlockNewGear(idGear);
    UseGear(idGear);
    Sounds().PlaySound(soundPurchase);
}

}  // namespace game
