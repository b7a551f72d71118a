/*
 * Shows one brainrot with the name, colours and fanfare that go with it. Reveal opens the popup
 * and passes it the config; UpdateContent fills the widgets and starts the pop animation. When
 * hiding starts, an interstitial is requested and the progress on the home bar is brought up to
 * date.
 */
#include "game/screens/find/ShowBrainrotFindPopup.h"

#include "engine/async/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSingleton.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/monetization/Extensions.h"
#include "game/screens/home/HomeViewController.h"

namespace game {
namespace {

constexpr float kPopRise = 40;  ///< Canvas units.

}  // namespace

void ShowBrainrotFindPopup::Reveal(const BrainRootConfig* config) {
    if (auto* popup = OpenPopup<ShowBrainrotFindPopup>()) popup->UpdateContent(config);
}

void ShowBrainrotFindPopup::UpdateContent(const BrainRootConfig* config) {
    data = config;
    if (!config) return;
    const RarityStyle& style = StyleOf(config->RarityBrainRoot);
    icon->sprite = config->visual;
    glow->color = style.color;
    txtBrainrotName->text = config->Name;
    txtBrainrotRarity->text = ToString(config->RarityBrainRoot);
    txtBrainrotRarity->color = style.color;
    txtBrainrotRarity->outlineColor = style.outline;
    Sounds().PlaySound(fanfare);
    PlayPopEffect();
}

void ShowBrainrotFindPopup::PlayPopEffect() {
    Object& picture = icon->GetObject();
    // Starts at no size and 40 units below its resting place, which is the local origin that the
    // move below ends on.
    picture.SetLocalScale(0).SetLocalRotation(kNoRotation).SetLocalPosition(-kUp * kPopRise);
    // Swells to 1.2 while rising and tilting by 15 degrees, then settles upright at full size,
    // half a second in all.
    _pop.Replace(tween::Sequence(*this)
                     .Add(tween::Scale(picture, 1.2f, 0.35f).Eased(Ease::OutBack))
                     .With(tween::LocalMove(picture, {}, 0.35f).Eased(Ease::OutBack))
                     .With(tween::LocalRotate(picture, Euler(0, 0, 15), 0.25f))
                     .Add(tween::Scale(picture, 1, 0.15f))
                     .With(tween::LocalRotate(picture, kNoRotation, 0.15f))
                     .Unscaled());
}

void ShowBrainrotFindPopup::OnHideStart() {
    Extensions::ShowInterstitial(*this, "show_brainrot_find_popup");
    const auto hud = GameSingleton::Instance()->homeViewController;
    // The manager is tested here because UpdateProgressFindMode uses it without a check.
    if (hud && FindTheBrainrotManager::Instance()) hud->UpdateProgressFindMode();
}

}  // namespace game
