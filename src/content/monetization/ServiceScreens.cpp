/*
 * Builds the consent question and two developer tools, a cheat drawer and a log console, as
 * templates. Each builder puts a canvas on the root, adds the component that runs the screen, and
 * hands it the widgets it works with. The tools share the right edge of the screen through
 * `ToolButtonBox`, and their canvases sort above the popups but below the ads and the consent
 * form.
 */
#include "content/kit/Kit.h"
#include "content/monetization/Monetization.h"
#include "engine/scene/Prefab.h"
#include "game/monetization/CheatManager.h"
#include "game/monetization/DebugConsole.h"
#include "services/local/LocalConsent.h"

namespace content {

using namespace kit;
using game::CheatManager;

namespace {

constexpr int kConsoleRows = 18;
constexpr float kConsoleRowHeight = 36;

/// The two tools' buttons sit side by side on the right edge, between the top bar and the action buttons.
Box ToolButtonBox(int place) {
    // A step of 116 with buttons 104 wide leaves 12 between them. Place 0 starts 16 from the edge
    // and place 1 starts 132 from it, so together they reach 236 in. The drawer and the console
    // panel start at 260 to stay clear of them.
    return At(kRightSide, {-16 - 116.f * static_cast<float>(place), 150}, Vec2(104));
}

void BuildConsentForm(Object& root) {
    ScreenCanvas(root, kConsentOrder);
    Solid(root, "backdrop", Fill(), kInk.WithAlpha(0.75f)).GetObject().Add<ui::Widget>();
    const ui::Image& panel = Panel(root, "panel", Sized({1120, 640}));
    Title(panel, "title", Around(kTop, {0, -10}, {640, 130}), "Your privacy");
    // The bottom inset of 220 keeps the text above the buttons, whose strip is 130 high and 60 up,
    // so its top is at 190.
    Label(panel, "question", Inset(80, 100, 80, 220),
          "This game shows ads. May they be chosen by the way you play?\n\n"
          "The game is the same either way, and your answer stays on this device.",
          {.wrap = true});
    Object& buttons = Row(panel, "buttons", BottomStrip(130, 60), 60);
    auto& form = root.Add<services::ConsentForm>();
    form.declineButton = Button(buttons, "declineButton", Sized({380, 130}), {.text = "No, thanks", .color = kRed});
    form.acceptButton = ConfirmButton(buttons, "acceptButton", Sized({380, 130}), "I agree");
}

void BuildCheatPanel(Object& root) {
    struct Cheat {
        const char* name;
        const char* text;
        Color color;
        // A member function pointer, so each row of the table can be connected to the
        // `CheatManager` made below. A new cheat needs a handler with no arguments and no result.
        void (CheatManager::*handler)();
    };
    constexpr Cheat kCheats[] = {
        {"addCoinButton", "+10M coins", kYellow, &CheatManager::AddMoreCoin},
        {"removeAdsButton", "Remove ads", kBlue, &CheatManager::RemoveAds},
        {"restoreAdsButton", "Restore ads", kBlue, &CheatManager::RestorePurchases},
        {"hideUiButton", "Hide UI", kPurple, &CheatManager::HideUI},
        {"showUiButton", "Show UI", kPurple, &CheatManager::ShowUI},
    };

    ScreenCanvas(root, kToolOrder);
    auto& cheats = root.Add<CheatManager>();
    // `cheatObj` holds both the drawer and the button that opens it, so switching it off hides the
    // whole tool.
    cheats.cheatObj = Node(root, "cheatObj");
    Object& drawer = Panel(*cheats.cheatObj, "drawer", At(kRightSide, {-260, 60}, {400, 640}), kGrey).GetObject();
    drawer.Add<ui::Widget>();
    // The five buttons take 5 * 100 + 4 * 14 = 556 of the 628 units inside the drawer. A sixth
    // would need 670, and so a taller drawer.
    Object& column = Column(drawer, "buttons", Inset(0, 0, 0, 12), 14);
    for (const Cheat& cheat : kCheats) {
        Button(column, cheat.name, Sized({330, 100}), {.text = cheat.text, .color = cheat.color})
            .button.onClick.Connect(cheats, cheat.handler);
    }
    drawer.SetActive(false);
    // The button sits beside the drawer and not in it, or it would vanish with the drawer and
    // could not open it again. The lambda refers to the drawer object itself and not to a local of
    // this function, so it stays valid after the builder returns, for as long as the drawer
    // exists.
    Button(*cheats.cheatObj, "cheatButton", ToolButtonBox(0), {.text = "DEV", .color = kPink})
        .button.onClick.Connect(cheats, [&drawer] { drawer.SetActive(!drawer.IsActiveSelf()); });
}

void BuildDebugConsole(Object& root) {
    // One above the cheat panel, so the console has a definite place where the two overlap.
    ScreenCanvas(root, kToolOrder + 1);
    auto& console = root.Add<game::DebugConsole>();
    // The height is 18 * 36 = 648 for the rows and 100 for the panel's border, 748 in all.
    // Changing either constant resizes the panel with it.
    const Vec2 size{1280, kConsoleRows * kConsoleRowHeight + 100};
    console.panel = Panel(root, "panel", At(kRightSide, {-260, 0}, size), kInk).GetObject();
    console.panel->Add<ui::Widget>();
    Object& column = Column(*console.panel, "rows", Inset(0, 0, 0, 20), 0);
    // The rows are made once, blank, and stored from top to bottom, so an index in `console.rows`
    // is also a position on the panel.
    for (int row = 0; row < kConsoleRows; ++row) {
        console.rows.emplace_back(
            Label(column, "row", Sized({size.x - 80, kConsoleRowHeight}), "", {.size = 28, .align = ui::Align::Left}));
    }
    console.consoleButton = Button(root, "consoleButton", ToolButtonBox(1), {.text = "LOG", .color = kTeal});
}

}  // namespace

void RegisterServiceScreens() {
    RegisterPrefab("ConsentForm", BuildConsentForm);
    RegisterPrefab("CheatPanel", BuildCheatPanel);
    RegisterPrefab("DebugConsole", BuildDebugConsole);
}

}  // namespace content
