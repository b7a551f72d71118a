/*
 * Opens a popup by name and fills it with sample content, so that it can be looked at without
 * playing up to it. A table leads from the popup's name to the function that fills it, and a popup
 * without a row stays as it opened. The prizes are taken from the game's data, so the game must be
 * running.
 */
#include <map>

#include "game/core/Popups.h"
#include "game/core/ServiceLocator.h"
#include "game/data/BrainRootDataController.h"
#include "game/screens/defence/DefencePopups.h"
#include "game/screens/find/BrainrotQuestNamePopup.h"
#include "game/screens/find/FreeGiftPopup.h"
#include "game/screens/find/FreeSkinPopup.h"
#include "game/screens/find/LuckyBoxPopup.h"
#include "game/screens/find/MathFindPopup.h"
#include "game/screens/find/ShowBrainrotFindPopup.h"
#include "game/screens/speed/SpeedUpgradesPopup.h"
#include "game/screens/toast/ToastPopup.h"
#include "game/screens/warning/WarningPopup.h"
#include "harness/World.h"

namespace harness {
namespace {

using namespace game;

// Makes a table row under the class's own kName. The cast throws std::bad_cast if the popup that
// opens under that name is of another class.
template <class Popup>
std::pair<const std::string, std::function<void(PopupBase&)>> Sample(std::function<void(Popup&)> fill) {
    return {Popup::kName, [fill](PopupBase& popup) { fill(dynamic_cast<Popup&>(popup)); }};
}

// Called by the fillers when they run, not while the table is built, since that global is set up
// at program start, before there is a game to ask. The at calls throw if the data lacks one of
// these entries.
PrizePool SamplePrizes() {
    const auto& table = ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfigsBySource({});
    return {&table.at(30), &table.at(35), &table.at(40), &table.at(41)};
}

/// What the opener would fill each popup with. A popup that fills itself needs no row.
const std::map<std::string, std::function<void(PopupBase&)>> kPopupSamples = {
    Sample<BrainrotQuestNamePopup>([](auto& popup) {
        popup.UpdateContent({SamplePrizes(), SamplePrizes()[0]->Name});
    }),
    Sample<FreeGiftPopup>([](auto& popup) { popup.UpdateContent({}); }),
    Sample<FreeSkinPopup>([](auto& popup) { popup.UpdateContent(7); }),
    Sample<LuckyBoxPopup>([](auto& popup) { popup.UpdateContent({.prizes = SamplePrizes()}); }),
    Sample<MathFindPopup>([](auto& popup) { popup.UpdateContent(SamplePrizes()); }),
    Sample<ShowBrainrotFindPopup>([](auto& popup) { popup.UpdateContent(SamplePrizes()[1]); }),
    Sample<SpeedUpgradesPopup>([](auto& popup) { popup.UpdateContent({}); }),
    Sample<LockBasePopup>([](auto& popup) { popup.SetTime(2); }),
    Sample<ProtectPopup>([](auto& popup) { popup.SetTime(15); }),
    Sample<ToastPopup>([](auto& popup) { popup.SetText("Your brainroot was stolen!"); }),
    Sample<WarningPopup>([](auto& popup) { popup.SetDiscription("Do you want to unlock it for ", 200'000, 1); }),
};

}  // namespace

void OpenSamplePopup(const std::string& name) {
    PopupBase* popup = OpenPopup(name);
    if (!popup) throw Failure("the popup " + name + " is unknown, or on top already");
    if (const auto sample = kPopupSamples.find(name); sample != kPopupSamples.end()) sample->second(*popup);
}

}  // namespace harness
