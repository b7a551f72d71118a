#include <map>

#include "game/core/Popups.h"
#include "game/screens/toast/ToastPopup.h"
#include "game/screens/warning/WarningPopup.h"
#include "harness/World.h"

namespace harness {
namespace {

using namespace game;

template <class Popup>
std::pair<const std::string, std::function<void(PopupBase&)>> Sample(std::function<void(Popup&)> fill) {
    return {Popup::kName, [fill](PopupBase& popup) { fill(dynamic_cast<Popup&>(popup)); }};
}

/// What the opener would fill each popup with. A popup that fills itself needs no row.
const std::map<std::string, std::function<void(PopupBase&)>> kPopupSamples = {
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
