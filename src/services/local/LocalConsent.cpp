/*
 * Answers consent questions from a stored preference, and puts up the form when consent is
 * required and no answer is stored. Callbacks are scheduled with After rather than called
 * directly.
 */
#include "services/local/LocalConsent.h"

#include "engine/scene/Prefab.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

namespace services {
namespace {

constexpr const char* kConsentKey = "ADS_CONSENT";

}  // namespace

void LocalConsent::Update(const Referable& caller, Done done) {
    After(caller, 0, [this, done] { done(updateError); });
}

bool LocalConsent::CanRequestAds() const {
    return !_required || Preferences::GetInt(kConsentKey) == 1;
}

void LocalConsent::ShowFormIfRequired(const Referable& caller, Done done) {
    const auto finish = [caller = Ref<const Referable>(caller), done] {
        if (caller) After(*caller, 0, std::bind(done, std::nullopt), Clock::Real);
    };
    // A stored refusal counts as an answer too, so the player is not asked again.
    if (!_required || Preferences::HasKey(kConsentKey)) return finish();

    Object& root = Instantiate(Prefab("ConsentForm"));
    root.KeepAcrossScenes();
    ui::CancelAll();
    const auto answer = [&root, finish](bool accepted) {
        // Stored before finish(), so that CanRequestAds already reflects the answer when `done`
        // runs.
        Preferences::SetInt(kConsentKey, accepted ? 1 : 0);
        root.SetActive(false);
        root.Destroy();
        finish();
    };
    const auto& form = root.Require<ConsentForm>();
    // The handlers are connected on behalf of the form, not the caller, so an answer is recorded
    // even if the caller has gone.
    form.acceptButton->onClick.Connect(form, [answer] { answer(true); });
    form.declineButton->onClick.Connect(form, [answer] { answer(false); });
}

}  // namespace services
