/*
 * Builds the game's own advertisements as one template for each ad format. Every template comes
 * from `BuildAd`, which makes the canvas, the panel and one page per entry of `kPitches`, with a
 * page filler chosen by the format. The marks and buttons are then added to the panel and not to
 * the pages, so they are shared by all the pitches. `HouseAdView` receives references to the
 * panel, pages and controls, and drives the ad from there.
 */
#include "content/kit/Kit.h"
#include "content/monetization/Monetization.h"
#include "engine/scene/Prefab.h"
#include "services/AdNetwork.h"
#include "services/local/HouseAdView.h"

namespace content {

using namespace kit;
using services::AdFormat;
using services::HouseAdView;

namespace {

/// One thing that the game advertises about itself.
struct Pitch {
    const char* headline;
    const char* line;
    Color color;
    const char* star;
    const char* finish;
    const char* friends[2];
};

constexpr Pitch kPitches[] = {
    {"Don't wake the boss!",
     "Sneak in, grab a brainrot and run for home.",
     Color::Hex(0x8d55f0),
     "teapotto",
     "",
     {"toasty", "bucketto"}},
    {"Outrun the tsunami!",
     "The rarest brainrots wait behind the waves.",
     Color::Hex(0x1c9be8),
     "rocketti",
     "",
     {"tubbalo", "brolly"}},
    {"Find them all!",
     "Three maps, full of hiding places.",
     Color::Hex(0x23b574),
     "burgurtle",
     "",
     {"donuzzo", "whirly"}},
    {"Go for gold!",
     "Shiny brainrots earn far more coins.",
     Color::Hex(0xf2593f),
     "lavadon",
     "gold",
     {"drummo", "ticka"}},
};

Sprite BrainrotIcon(const char* model, const char* finish = "") {
    return Sprite::FromModel(std::string("brainrots/") + model, finish);
}

void AddAdMark(Parent parent, const Box& box) {
    // The text size follows the mark's height: 76 gives about 47, and 40 gives about 25. This
    // needs a box of fixed size, since in a stretched box `sizeDelta` is a difference from the
    // parent and not a height.
    Label(Plate(parent, "adMark", box, kYellow), "text", Fill(4), "AD", {.size = box.sizeDelta.y * 0.62f});
}

/// The canvas, the ad's rectangle and a page for each pitch.
HouseAdView& BuildAd(Object& root, int order, const Box& box, void (*fillPage)(Object&, const Pitch&)) {
    ScreenCanvas(root, order);
    auto& view = root.Add<HouseAdView>();
    Object& panel = Node(root, "panel", box);
    panel.Add<ui::Widget>();
    view.panel = panel.Require<ui::RectTransform>();
    // The pages all go into the same panel, and `view.pages` keeps them in the order of
    // `kPitches`. A new pitch therefore needs only a new entry in the table.
    for (const Pitch& pitch : kPitches) fillPage(*view.pages.emplace_back(Node(panel, "page")), pitch);
    return view;
}

void FillFullScreenPage(Object& page, const Pitch& pitch) {
    Solid(page, "sky", Fill(), pitch.color);
    Rays(page, "rays", Around(kCentre, {0, -20}, Vec2(2600)), kWhite.WithAlpha(0.35f));
    // The box is anchored from the bottom left corner to the middle of the right side, which is
    // the lower half of the page, and is then made 225 units shorter from the top. On a page 1000
    // high the ground is 500 - 225 = 275 high.
    Solid(page, "ground", Box{kBottomLeft, kRightSide, kBottom, {0, 0}, {0, -225}}, pitch.color.Shaded(0.6f));
    Label(page, "headline", Around(kCentre, {0, 330}, {1500, 150}), pitch.headline, {.size = 128, .color = kGoldText});
    Picture(page, "friend", Around(kCentre, {-520, -70}, Vec2(400)), BrainrotIcon(pitch.friends[0]));
    Picture(page, "friend", Around(kCentre, {520, -70}, Vec2(400)), BrainrotIcon(pitch.friends[1]));
    Picture(page, "star", Around(kCentre, {0, -10}, Vec2(560)), BrainrotIcon(pitch.star, pitch.finish));
    Label(page, "line", Around(kCentre, {0, -330}, {1500, 70}), pitch.line, {.size = kLargeSize});
}

// The common body of the interstitial, app-open and rewarded ads, which differ here in their
// caption. The view is returned so that the rewarded ad can add its countdown to the same panel.
HouseAdView& BuildFullScreenAd(Object& root, const char* caption) {
    HouseAdView& view = BuildAd(root, kFullScreenAdOrder, Fill(), FillFullScreenPage);
    AddAdMark(*view.panel, At(kTopLeft, {36, -46}, {130, 76}));
    // The ad mark covers 36 to 166 from the left edge, so a caption that starts at 186 leaves a
    // gap of 20.
    Label(*view.panel, "caption", At(kTopLeft, {186, -46}, {440, 76}), caption, {.align = ui::Align::Left});
    view.adClick = Button(*view.panel, "adClick", Around(kCentre, {0, -444}, {460, 120}), {.text = "Show me more"});
    view.adClose = CloseButton(*view.panel, "adClose", At(kTopRight, {-30, -24}, Vec2(120)));
    return view;
}

void BuildRewardedAd(Object& root) {
    HouseAdView& view = BuildFullScreenAd(root, "Watch to earn");
    view.countdownBar = ProgressBar(*view.panel, "countdownBar", At(kTop, {0, -44}, {560, 80}));
    // The text is a child of the bar, so it moves and hides together with it. It starts blank, to
    // be written through `view.countdownText`.
    view.countdownText = Label(*view.countdownBar, "countdownText", Fill(10), "");
}

void FillBannerPage(Object& page, const Pitch& pitch) {
    Card(page, "card", Fill(), pitch.color);
    Picture(page, "star", At(kLeft, {14, 3}, Vec2(100)), BrainrotIcon(pitch.star, pitch.finish));
    // The insets fit the text around its neighbours. The star ends at 14 + 100 = 114, and the text
    // starts at 126. The ad mark that `BuildPanelAd` adds reaches 14 + 64 = 78 in from the right,
    // so the headline stops at 90. The line below starts 58 down, under the mark's lower edge at
    // 52, and can run on to 20 from the right.
    Label(page, "headline", Inset(126, 10, 90, 52), pitch.headline, {.color = kGoldText, .align = ui::Align::Left});
    Label(page, "line", Inset(126, 58, 20, 18), pitch.line, {.size = 27, .align = ui::Align::Left});
}

void FillRectanglePage(Object& page, const Pitch& pitch) {
    Card(page, "card", Fill(), pitch.color);
    Rays(page, "rays", Around(kCentre, {0, 26}, Vec2(230)), kWhite);
    Picture(page, "star", Around(kCentre, {0, 30}, Vec2(210)), BrainrotIcon(pitch.star, pitch.finish));
    Label(page, "headline", Inset(16, 226, 16, 22), pitch.headline, {.size = 38, .color = kGoldText});
}

/// An ad that stays on screen beside the game, and is clicked anywhere.
void BuildPanelAd(Object& root, const Box& box, void (*fillPage)(Object&, const Pitch&)) {
    HouseAdView& view = BuildAd(root, kPanelAdOrder, box, fillPage);
    AddAdMark(*view.panel, At(kTopRight, {-14, -12}, {64, 40}));
    // The button fills the panel, so the whole ad is one click target. Unlike the full-screen ads,
    // these set no `adClose`.
    view.adClick = BareButton(*view.panel, "adClick", Fill());
}

void RegisterAd(AdFormat format, std::function<void(Object&)> builder) {
    // The name is the only link between a format and its template, so whoever opens an ad has to
    // form it in the same way, from the same `NameOf`.
    RegisterPrefab(std::string("HouseAd/") + NameOf(format), std::move(builder));
}

}  // namespace

void RegisterHouseAds() {
    // The lambdas bind a caption, or a box and a page filler, so that builders with extra
    // parameters fit the one `void(Object&)` signature. `BuildRewardedAd` already has it.
    RegisterAd(AdFormat::Interstitial, [](Object& root) { BuildFullScreenAd(root, "A short break"); });
    RegisterAd(AdFormat::AppOpen, [](Object& root) { BuildFullScreenAd(root, "Good to see you!"); });
    RegisterAd(AdFormat::Rewarded, BuildRewardedAd);
    RegisterAd(AdFormat::Banner,
               [](Object& root) { BuildPanelAd(root, At(kBottom, {}, kBannerSize), FillBannerPage); });
    RegisterAd(AdFormat::MediumRectangle,
               [](Object& root) { BuildPanelAd(root, At(kTopLeft, {}, kMediumRectangleSize), FillRectanglePage); });
}

}  // namespace content
