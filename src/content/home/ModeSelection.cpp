/*
 * Builds the screen on which a mode is picked, as a tree of objects whose parts are stored in the
 * fields of UiPreGamePlay and of one UIGameMode per card. The loading cover is made before the
 * cards, because each card hangs a hidden briefing on it. A tap on a card's face passes the mode's
 * name to the screen and turns on that card's briefing, while a tap on the lock above the face
 * goes to the card's Unlock. Titles, colours and figures come from LookOf.
 */
#include "content/home/ModeSelection.h"

#include "content/home/HomeView.h"
#include "content/home/Logo.h"
#include "content/home/ModeLooks.h"
#include "content/kit/Kit.h"
#include "content/loading/LoadingScene.h"
#include "engine/async/Tween.h"
#include "game/modes/selection/UIGameMode.h"
#include "game/modes/selection/UiPreGamePlay.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

// Five cards with kCardGap between them take 5 * 340 + 4 * 26 = 1804 units of width; a sixth would
// raise that to 2170.
const Vec2 kCardSize{340, 390};
// The middle is 8 above the card's lower edge and the box is 96 high, so it reaches 40 below that
// edge. The 46 in kCardsAboveBottom thus leaves 6 units over the banner.
const Box kCardButton = Around(kBottom, {0, 8}, {230, 96});
constexpr float kCardGap = 26;
/// The cards' buttons hang below them, and must stay clear of the banner.
const float kCardsAboveBottom = kBannerSize.y + 46;

/// The order of the cards until the remote settings give another.
constexpr GameMode kCardOrder[] = {GameMode::DontWakeBrainrot, GameMode::EscapeTsunamiForBrainrots,
                                   GameMode::FindTheBrainrot1, GameMode::FindTheBrainrot2, GameMode::FindTheBrainrot3};

// The object is first turned to one extreme, so that the ping-pong runs between both: 4 degrees
// gives a swing from -4 to 4. Starting upright, it would lean to one side only.
void Sway(Object& object, float degrees, float seconds) {
    object.SetLocalRotation(Euler(0, 0, -degrees));
    tween::LocalRotate(object, Euler(0, 0, degrees), seconds).Eased(Ease::InOutSine).Looped(kForever, Loop::PingPong);
}

ui::Image& AddThumb(ui::Button& face, const ModeLook& look, float swaySeconds) {
    ui::Image& thumb = Picture(face, "thumb", Inset(14, 14, 14, 30), Sprite(look.backdrop));
    // Picture keeps a sprite's proportions; without that the backdrop fills its whole box.
    thumb.preserveAspect = false;
    Picture(thumb, "back", Around(kCentre, {62, 30}, Vec2(190)), Sprite::FromModel(look.cast[0]));
    ui::Image& star = Picture(thumb, "front", Around(kCentre, {-56, 8}, Vec2(200)), Sprite::FromModel(look.cast[1]));
    Sway(star.GetObject(), 4, swaySeconds);
    return thumb;
}

// Must be called after the face is added, since the lock takes the taps by lying over it.
void AddLock(UIGameMode& card) {
    // The whole card is the offer, so that no tap on it goes unanswered.
    ui::Button& lock = BareButton(card, "btnUnlock", Fill());
    lock.onClick.Connect(card, &UIGameMode::Unlock);
    Icon(lock, "lock", Around(kCentre, {0, 50}, Vec2(170)), "lock");
    // This button is there for its look: it is switched off, and the handler sits on the lock that
    // fills the card.
    AdButton(lock, "offer", kCardButton, "Unlock").button.SetEnabled(false);
    card.lockObj = lock.GetObject();
}

/// Says what the mode is about while it loads; inactive until then.
Object& AddBriefing(Object& loading, const ModeLook& look) {
    Object& briefing = Node(loading, "briefing", Around(kCentre, {0, 140}, {1240, 640}));
    Rays(briefing, "rays", Around(kTop, {0, -110}, Vec2(620)), kWhite.WithAlpha(0.6f));
    Sway(Icon(briefing, "emblem", At(kTop, {0, 0}, Vec2(220)), look.emblem).GetObject(), 6, 0.5f);
    Label(briefing, "title", TopStrip(170, 230), look.title, {.size = 150});
    Label(briefing, "subtitle", TopStrip(120, 385), look.subtitle, {.size = 104, .color = kGoldText});
    Label(Plate(briefing, "plate", BottomStrip(96)), "goal", Inset(40, 0, 40, 0), look.goal);
    briefing.SetActive(false);
    return briefing;
}

// The mode's name serves both as the card's object name and as the argument of OnClickPlay.
// Children are added from back to front: face, lock, then the badge.
UIGameMode& AddCard(UiPreGamePlay& screen, GameMode mode) {
    const ModeLook& look = LookOf(mode);
    // Each mode gets its own tempo, so that the cards do not swing in step: a mode with the value
    // 2 takes 1.1 + 0.26 = 1.36 seconds per swing.
    const float swaySeconds = 1.1f + 0.13f * static_cast<float>(mode);
    auto& card = Node(*screen.btns, ToString(mode), Sized(kCardSize)).Add<UIGameMode>();
    card.gameMode = mode;

    ui::Button& face = BareButton(card, "btnSelect", Fill());
    // The briefing is built here, while the handler is being made, and not at the tap. The handler
    // keeps a Ref to it, so each card turns on its own.
    face.onClick.Connect(screen, [&screen, mode, briefing = Ref(AddBriefing(*screen.progressBar, look))] {
        screen.OnClickPlay(ToString(mode));
        briefing->SetActive(true);
    });
    card.btnSelect = face;
    Object& reviewFace = Node(face, "reviewFace", Fill());
    Picture(reviewFace, "back", Fill(), Sprite("home/card_back"), look.color.Shaded(0.75f));
    Icon(reviewFace, "emblem", Around(kCentre, {0, 56}, Vec2(160)), look.emblem);
    card.reviewFace = reviewFace;
    // Added after reviewFace, so the thumb lies over it while both are active.
    card.thumb = AddThumb(face, look, swaySeconds);
    Picture(face, "frame", Fill(), Sprite("home/card_frame"), look.color);
    Label(face, "title", At(kBottom, {0, 94}, {300, 64}), look.title, {.size = 52});
    Label(face, "subtitle", At(kBottom, {0, 56}, {300, 48}), look.subtitle, {.size = 38, .color = kGoldText});
    ConfirmButton(face, "play", kCardButton, "PLAY").button.SetEnabled(false);

    AddLock(card);
    card.popularStates = {Sprite("badges/new"), Sprite("badges/hot"), Sprite("badges/most_played")};
    card.iconPopular = Picture(card, "iconPopular", Around(kTopLeft, {36, -30}, Vec2(116)));
    Sway(card.iconPopular->GetObject(), 7, swaySeconds);
    return card;
}

/// It covers the button bar too, and keeps fingers from it.
void AddLoadingScreen(UiPreGamePlay& screen) {
    Object& cover = Object::Create("ModeLoading");
    ScreenCanvas(cover, kMainCanvasOrder + 2);
    screen.progressBar = Node(cover, "progressBar");
    screen.progressBar->Add<ui::Widget>();
    // Shows in review mode, where the picture is off.
    Solid(*screen.progressBar, "backdrop", Fill(), kPanel);
    screen.bg = Picture(*screen.progressBar, "bg", Fill());
    screen.bg->preserveAspect = false;
    screen.bgSprts = {Sprite("backgrounds/escape"), Sprite("backgrounds/steal"), Sprite("backgrounds/find")};
    // The node's lower edge is 40 units below the top of the banner's box.
    screen.imageProgress = AddLoadingBar(Node(*screen.progressBar, "aboveBanner", Inset(0, 0, 0, kBannerSize.y - 40)));
}

}  // namespace

// The order of the steps matters: AddCard dereferences both screen.progressBar, set by
// AddLoadingScreen, and screen.btns, so both must be filled before the loop. The list minigames
// ends up in the order of kCardOrder.
void AddModeSelection() {
    Object& root = Object::Create("UiPreGamePlay");
    ScreenCanvas(root);
    auto& screen = root.Add<UiPreGamePlay>();
    screen.view = Node(root, "view");
    AddLogo(*screen.view, kTop, {-470, -150}, 0.5f);
    AddLoadingScreen(screen);
    screen.btns = Row(*screen.view, "btns", BottomStrip(kCardSize.y, kCardsAboveBottom), kCardGap);
    for (const GameMode mode : kCardOrder) screen.minigames.emplace_back(AddCard(screen, mode));
}

}  // namespace content
