#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

/// The ad facade: the only way in which screens and gameplay ask for ads. It applies the no-ads setting and leaves
/// the remote gates to the ad manager. The actions of a request are dropped once `caller` has been destroyed.
namespace game::Extensions {

using Action = std::function<void()>;

bool IsRemoveAds();
void SetRemoveAds(bool removed);

/// `OnClose` is the reward: it runs when that is earned, and at once under the no-ads setting. With no ad ready the
/// player gets a toast and `OnFail` runs.
void ShowRewardVideo(const engine::Referable& caller, const std::string& placementName, Action OnClose,
                     Action OnFail = {});
/// Says whether the request went to the ad manager, not whether an ad shows.
bool ShowInterstitial(const engine::Referable& caller, const std::string& placementName, Action OnClose = {},
                      Action OnFail = {});
/// As `ShowInterstitial`, but gated by readiness alone.
bool QuickShowInterstitial(const engine::Referable& caller, const std::string& placementName, Action OnClose = {},
                           Action OnFail = {});

void ShowBanner();
void HideBanner();
void ShowMREC();
void HideMREC();
void ShowAOA();
/// As `ShowAOA`, but gated by readiness alone.
void QuickShowAOA();

}  // namespace game::Extensions
