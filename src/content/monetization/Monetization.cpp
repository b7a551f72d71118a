/*
 * Starts the ads, analytics, attribution, consent and remote values of a run. `ChooseProviders`
 * fills the shared `TheProviders()` with local implementations, and `BuildManagers` then creates
 * the managers, copying the ad settings from there into `MAXManager`. Templates are registered
 * before either, because building the managers already instantiates one of them.
 */
#include "content/monetization/Monetization.h"

#include "content/Game.h"
#include "engine/core/App.h"
#include "engine/scene/Prefab.h"
#include "game/monetization/AttributionHelpers.h"
#include "game/monetization/ConsentControllers.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/monetization/MAXManager.h"
#include "game/monetization/MonetizeManager.h"
#include "services/Providers.h"
#include "services/local/EventFiles.h"
#include "services/local/HouseAdNetwork.h"
#include "services/local/JsonRemoteValues.h"
#include "services/local/LocalConsent.h"

namespace content {

using namespace game;
using namespace services;

namespace {

void ChooseProviders(const GameOptions& options) {
    Providers& providers = TheProviders();
    providers.appVersion = options.appVersion;
    // The settings have to be loaded before the consent provider is made, as it reads
    // `consentRequired` from them. The option can only add the requirement: when the settings ask
    // for consent, `requireConsent` being false does not lift it.
    providers.settings = ServiceSettings::Load(App().AssetPath("services.json"));
    providers.ads = std::make_unique<HouseAdNetwork>();
    providers.analytics = std::make_unique<FileAnalytics>();
    providers.attribution = std::make_unique<FileAttribution>();
    providers.consent = std::make_unique<LocalConsent>(providers.settings.consentRequired || options.requireConsent);
    providers.remoteValues = std::make_unique<JsonRemoteValues>(
        options.remoteConfig.empty() ? App().AssetPath("remote-config.json") : options.remoteConfig,
        options.makeHttp ? options.makeHttp() : nullptr);
}

template <class Manager>
Manager& AddManager() {
    // The object is named after its manager's type and kept across scenes, so a manager added this
    // way outlives the scene that was current when it was made.
    Object& object = Object::Create(ShortTypeName(typeid(Manager)));
    object.KeepAcrossScenes();
    return object.Add<Manager>();
}

void BuildManagers() {
    const ServiceSettings& settings = TheProviders().settings;
    Instantiate(Prefab("DebugConsole")).KeepAcrossScenes();
    AddManager<FireBaseHandle>();

    auto& ads = AddManager<MAXManager>();
    ads.sdkKey = settings.sdkKey;
    ads.InterstitialAdUnitId = settings.adUnitIds[AdFormat::Interstitial];
    ads.RewardedAdUnitId = settings.adUnitIds[AdFormat::Rewarded];
    ads.BannerAdUnitId = settings.adUnitIds[AdFormat::Banner];
    ads.MRecAdUnitId = settings.adUnitIds[AdFormat::MediumRectangle];
    ads.AppOpenId = settings.adUnitIds[AdFormat::AppOpen];

    auto& monetize = AddManager<MonetizeManager>();
    monetize.screenSize_Android = {{1080, 1920}, {1600, 2560}};
    monetize.screenSize_IOS = {{1290, 2796}, {2048, 2732}};
    monetize.isLandscape = true;
    // The cheat panel is not kept across scenes as the console is. A new one is instantiated each
    // time a scene change is announced, and the loading scene's parade relies on the
    // `CheatManager` that comes with it.
    scenes::OnChanging().Connect(monetize, [] { Instantiate(Prefab("CheatPanel")); });

    AddManager<MMPHelper>();
    AddManager<GoogleMobileAdsConsentController>();
    AddManager<AppTrackingTransparencyController>();
}

}  // namespace

// The order matters. `BuildManagers` instantiates "DebugConsole", which `RegisterServiceScreens`
// provides, and reads the settings that `ChooseProviders` loads.
void StartMonetization(const GameOptions& options) {
    RegisterHouseAds();
    RegisterServiceScreens();
    ChooseProviders(options);
    Build(BuildManagers);
}

}  // namespace content
