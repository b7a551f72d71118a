/*
 * Carries out the moves of a round of stealing: a brainrot is put on the ground or into a slot,
 * the player walks up and takes it, then carries it through the gate to a slot. The waits between
 * the steps fail the test if the game does not follow.
 */
#include "support/StealTest.h"

#include "engine/ui/Button.h"
#include "game/data/BrainRootDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/world/brainrot/BrainRootRolls.h"

namespace test {

using namespace game;

void StealTest::PlayAlone(GameMode mode) {
    Play(mode);
    for (const char* kind : {"#NpcController", "#BossController"}) {
        for (Object* opponent : FindAll(kind)) opponent->SetActive(false);
    }
}

void StealTest::WaitPastOffers(float seconds) {
    const double end = Time::Now() + seconds;
    while (Time::Now() < end) {
        // A time scale of zero is taken for an open offer. Going back closes it, so that game time
        // can run on to the end.
        if (Time::Scale() == 0) Back();
        Step();
    }
}

BrainRootController& StealTest::SpawnBrainrot(Vec3 place, RarityBrainRoot rarity) {
    const auto& tables = ServiceLocator::Resolve<BrainRootDataController>();
    // Throws if the normal source has no kind of this rarity.
    const BrainRootConfig& config = *tables.GetBrainRootConfigsByRare(BrainRootSource::Normal, rarity).at(0);
    BrainRootController& brainrot = TakeFromPool(config, {.position = place});
    brainrot.Init(config, BrainRootSpawnType::PlayArea);
    return brainrot;
}

BrainRootController& StealTest::Stock(SlotController& slot) {
    BrainRootController& brainrot = SpawnBrainrot(slot.Position());
    // SpawnBrainrot has set it up for the play area, so it is set up again for a base before the
    // slot takes it.
    brainrot.Init(brainrot.Config(), BrainRootSpawnType::BaseArea);
    slot.SetUp(brainrot);
    return brainrot;
}

void StealTest::Steal(BrainRootController& brainrot) {
    Walk(brainrot.GetObject());
    Until([&] { return IsVisible(brainrot.stealButton->GetObject()); }, 1, "the steal button");
    Tap(brainrot.stealButton->GetObject());
    Until([] { return RequirePlayer().IsCarrying(); }, 1, "the catch");
}

SlotController& StealTest::CarryHome() {
    // Kept from before the walk, because the player no longer carries it once it is placed, and
    // the slot is found through it.
    const Ref<BrainRootController> brainrot = RequirePlayer().CarriedBrainRoot();
    Walk(Find("@GateBase").Position() - kUp * 6.f);
    Until([] { return !RequirePlayer().IsCarrying(); }, 1, "the placing");
    return *brainrot->slotTemp;
}

SlotController& StealTest::PlayerSlot(size_t index) {
    return *StealModeManager::Current()->playerSlotBase.at(index);
}

}  // namespace test
