/*
 * Builds the popups of the find mode and registers one builder for each. A builder adds its
 * component to the root, creates the widgets, stores in the component the ones it works with, and
 * connects the buttons to its methods; math answers go through a small component of their own.
 * AddFramed starts every popup here but the reveal, which has no frame and wires its own closing
 * button. AddOffer is the shared body of the free gift and the free skin.
 */
#include "content/popups/FindPopups.h"

#include <fmt/core.h>

#include <numeric>

#include "content/kit/Kit.h"
#include "engine/async/Tween.h"
#include "game/modes/find/GachaBox.h"
#include "game/screens/find/BrainrotQuestNamePopup.h"
#include "game/screens/find/FreeGiftPopup.h"
#include "game/screens/find/FreeSkinPopup.h"
#include "game/screens/find/LuckyBoxPopup.h"
#include "game/screens/find/MathFindPopup.h"
#include "game/screens/find/ShowBrainrotFindPopup.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

constexpr Color kBlackboard = Color::Hex(0x1f7a5c);
constexpr Color kBlackboardFrame = Color::Hex(0xd99a52);

/// Stars that twinkle on an ellipse around the middle of `parent`.
void AddTwinkles(Object& parent, Vec2 radii, int count) {
    // The half step keeps stars off the exact top: with a count of 8 the first sits at 22.5
    // degrees, the next at 67.5. Odd stars are pulled in to 0.84 of the radius. For radii {500,
    // 290} the first lands near (191, 268) and the second near (388, 93).
    const std::array colors{kGoldText, kWhite, kPink, kTeal};
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / count;
        const Vec2 place = Vec2(std::sin(angle), std::cos(angle)) * radii * (i % 2 ? 0.84f : 1);
        // Size, colour, angle and tempo repeat at different intervals, so that neighbours don't
        // pulse alike. Sizes run 64, 84, 104 and start over, while the tween times run 0.5, 0.63,
        // 0.76, 0.89.
        const Box box = Around(kCentre, place, Vec2(64 + i % 3 * 20));
        Object& star = Picture(parent, "star", box, Sprite("fx/star"), colors[i % colors.size()]).GetObject();
        star.SetLocalRotation(Euler(0, 0, i * 23.f));
        tween::Scale(star, 0.45f, 0.5f + i % 4 * 0.13f)
            .Eased(Ease::InOutSine)
            .Looped(kForever, Loop::PingPong)
            .Unscaled();
    }
}

/// A picture that floats before turning rays.
ui::Image& AddShowpiece(Parent parent, const char* name, const Box& box, float size) {
    // The rays and the floating node are siblings, so the rays keep their place while the picture
    // bobs. The rays are half as wide again as the picture and may exceed `box`: a size of 250
    // gives rays of 375 in the math quiz's 290 box.
    Object& stage = Node(parent, "stage", box);
    Rays(stage, "rays", Sized(Vec2(size * 1.5f)));
    Object& floating = Node(stage, "floating");
    tween::LocalMove(floating, {0, 12, 0}, 0.9f).Eased(Ease::InOutSine).Looped(kForever, Loop::PingPong).Unscaled();
    return Picture(floating, name, Sized(Vec2(size)));
}

/// A framed popup whose close button is wired.
template <class Screen>
std::pair<Screen&, PopupFrame> AddFramed(Object& root, const PopupStyle& style) {
    // `Screen` must have an OnHide method. The returned pair holds a reference to the component,
    // so a structured binding of it works on the real popup and not on a copy.
    const PopupFrame frame = Popup(root, style);
    auto& popup = root.Add<Screen>();
    frame.closeButton->onClick.Connect(popup, &Screen::OnHide);
    return {popup, frame};
}

// With no frame there is no ready-made close button, so "Hooray!" is connected to OnHide by hand.
// The name and rarity labels start empty and the icon starts as the question mark; the popup holds
// all three.
void BuildReveal(Object& root) {
    Object& window = *BarePopup(root).window;
    auto& popup = root.Add<ShowBrainrotFindPopup>();
    popup.fanfare = AudioClip("find");

    Object& stage = Node(window, "stage", Around(kCentre, {0, 120}, {600, 600}));
    Rays(stage, "rays", Sized({1150, 1150}));
    popup.glow = Picture(stage, "glow", Sized({860, 860}), Sprite("fx/glow"));
    AddTwinkles(stage, {500, 290}, 8);
    popup.icon = Picture(stage, "icon", Sized({520, 520}), IconSprite("question"));
    Title(window, "title", Around(kCentre, {0, 440}, {760, 140}), "Look who it is!", kPink);

    popup.txtBrainrotName = Label(window, "txtBrainrotName", Around(kCentre, {0, -165}, {1200, 100}), "", {88});
    auto& plate = Plate(window, "plate", Around(kCentre, {0, -252}, {520, 72}), kWhite.WithAlpha(0.22f));
    popup.txtBrainrotRarity = Label(plate, "txtBrainrotRarity", Inset(30, 4, 30, 4), "", {kLargeSize});
    ConfirmButton(window, "closeButton", Around(kCentre, {0, -362}, {380, 116}), "Hooray!")
        .button.onClick.Connect(popup, &ShowBrainrotFindPopup::OnHide);
}

void BuildMathQuiz(Object& root) {
    auto [popup, frame] = AddFramed<MathFindPopup>(root, {.size = {1120, 760}});
    // The style sets no title, and the popup gets the title's text object to write to instead.
    popup.txtTitle = frame.title;
    popup.rightSound = AudioClip("correct");
    popup.wrongSound = AudioClip("wrong");

    auto& board = Card(frame.body, "boardFrame", At(kTopLeft, {0, 0}, {730, 290}), kBlackboardFrame);
    popup.txtCal = Label(Card(board, "board", Inset(18, 18, 18, 26), kBlackboard), "txtCal", Fill(36), "", {140});
    popup.prizeIcon = AddShowpiece(frame.body, "prizeIcon", At(kTopRight, {0, -10}, {290, 290}), 250);
    Label(frame.body, "prizeCaption", At(kTopRight, {0, -305}, {290, 100}), "Get all three right!",
          {.size = 38, .color = kGoldText, .wrap = true});

    Object& marks = Row(frame.body, "marks", At(kTopLeft, {0, -305}, {730, 100}));
    // One socket for each question, holding a right and a wrong disc in the same place. Both lists
    // grow together, so index i in `rightMarks` and in `wrongMarks` means the same socket, and for
    // question i one of the two is the one to show.
    for (int i = 0; i < MathFindPopup::MAX_QUEST; ++i) {
        auto& socket = Disc(marks, "mark", Sized({92, 92}), kInk.WithAlpha(0.45f));
        const auto mark = [&socket](const char* name, Color color, const char* icon) -> Object& {
            auto& disc = Disc(socket, name, Fill(4), color);
            Icon(disc, "icon", Fill(14), icon);
            return disc.GetObject();
        };
        popup.rightMarks.emplace_back(mark("right", kGreen, "tick"));
        popup.wrongMarks.emplace_back(mark("wrong", kRed, "close"));
    }

    Object& answers = Row(frame.body, "answers", BottomStrip(180));
    // One button for each colour, so the length of this list sets how many answers there are. The
    // click goes to the answer's own component, which therefore needs both its label, to know what
    // it shows, and a link back to the popup.
    for (const Color color : {kOrange, kPink, kTeal, kPurple}) {
        const LabelledButton button = Button(answers, "answer", Sized({236, 180}), {"0", "", color, true});
        button.label.size = 100;
        auto& answer = button.button.GetObject().Add<UI_MathFindResult>();
        answer.txtRs = button.label;
        answer.popup = popup;
        button.button.onClick.Connect(answer, &UI_MathFindResult::OnClick);
        popup.uI_MathFindResults.emplace_back(answer);
    }
}

void BuildNameQuiz(Object& root) {
    using Quiz = BrainrotQuestNamePopup;
    auto [popup, frame] = AddFramed<Quiz>(root, {.title = "Who is this?", .size = {1200, 840}});
    popup.rightSound = AudioClip("correct");
    popup.wrongSound = AudioClip("wrong");

    popup.prizeIcon = AddShowpiece(frame.body, "prizeIcon", At(kTopLeft, {0, 0}, {320, 280}), 270);
    Object& form = Node(frame.body, "form", At(kTopRight, {0, 0}, {780, 280}));
    Label(form, "caption", TopStrip(44), "Its statue knows the name!", {.size = 38, .color = kGoldText});
    ui::TextField& field = TextField(form, "txtField", TopStrip(100, 52), "Type its name");
    field.focusOnEnable = true;
    // The event passes the typed text but Submit takes no argument, so the lambda drops it. It
    // keeps the component's address, since the local pair behind `popup` is gone once the builder
    // returns. This way submitting from the field and pressing the button run the same method.
    field.onSubmit.Connect(popup, [quiz = &popup](const std::string&) { quiz->Submit(); });
    popup.txtField = field;

    Object& buttons = Row(form, "buttons", BottomStrip(112), 40);
    AdButton(buttons, "hintButton", Sized({370, 112}), "Hint").button.onClick.Connect(popup, &Quiz::Hint);
    ConfirmButton(buttons, "submitButton", Sized({370, 112}), "Submit").button.onClick.Connect(popup, &Quiz::Submit);
    // The keyboard is given the field it serves, so the field has to be created first.
    Keyboard(frame.body, "keyboard", BottomStrip(400), field);
}

// The share of one weight in the sum of all four, as a whole percentage, so the weights need not
// add up to 1 or 100. Weights 6, 3, 2, 1 sum to 12 and give 50%, 25%, 17% and 8%. Rounding can
// make the four miss 100: 1, 1, 1, 0 gives 33% three times. The sum must not be zero and `place`
// must be below 4, as neither is checked.
std::string OddsText(const std::array<float, 4>& weights, size_t place) {
    return fmt::format("{:.0f}%", 100 * weights[place] / std::accumulate(weights.begin(), weights.end(), 0.f));
}

void BuildLuckyBox(Object& root) {
    auto [popup, frame] = AddFramed<LuckyBoxPopup>(root, {.title = "Lucky Box", .size = {1120, 760}, .color = kPurple});
    Object& prizes = Row(frame.body, "prizes", TopStrip(440), 16);
    // The loop index picks the colour, both odds and the slot in `popup.icons`, so these follow
    // one order. There must be as many colours as weights, or OddsText would be asked for a place
    // past the end.
    const std::array colors{kCard, kTeal, kPink, kYellow};
    for (size_t i = 0; i < colors.size(); ++i) {
        auto& card = Card(prizes, "prize", Sized({248, 440}), colors[i]);
        Rays(card, "rays", Around(kTop, {0, -140}, {240, 240}), kWhite);
        popup.icons.emplace_back(Picture(card, "icon", Around(kTop, {0, -140}, {236, 236})));
        PriceTag(card, "odds", At(kBottom, {6, 108}, {196, 64}), OddsText(GachaBox::kWeights, i), "lucky_box");
        const Tag lucky =
            PriceTag(card, "luckyOdds", At(kBottom, {6, 30}, {196, 64}), OddsText(GachaBox::kLuckyWeights, i), "star");
        lucky.label.color = kGoldText;
    }

    Object& buttons = Row(frame.body, "buttons", BottomStrip(140), 50);
    ui::Button& open = Button(buttons, "btnOpenNormalGacha", Sized({420, 140}), {"Open", "lucky_box"}).button;
    open.onClick.Connect(popup, &LuckyBoxPopup::OpenGacha);
    popup.btnOpenNormalGacha = open.GetObject();

    // Same size as the open button, because it stands in for it in the row. The two are not meant
    // to show together: with the lucky button they would take 420 + 420 + 460 = 1300 of a window
    // 1120 wide. Hence the card starts inactive, once its contents are built.
    auto& cooldown = Card(buttons, "cooldownOpenGacha", Sized({420, 140}), kGrey);
    Icon(cooldown, "clock", Around(kCentre, {-80, 4}, {96, 96}), "clock");
    popup.cooldownText = Label(cooldown, "cooldownText", Around(kCentre, {60, 4}, {160, 96}), "", {kTitleSize});
    popup.cooldownOpenGacha = cooldown.GetObject();
    cooldown.SetActive(false);

    ui::Button& lucky = AdButton(buttons, "luckyButton", Sized({460, 140}), "Lucky Open").button;
    lucky.onClick.Connect(popup, &LuckyBoxPopup::OpenLuckyGacha);
    Icon(lucky, "star", Around(kTopRight, {-14, -8}, {84, 84}), "star");
}

// Holds references to widgets owned by the popup's objects, so it is only a way to hand them back
// to the builder.
struct Offer {
    ui::Image& icon;
    ui::Text& name;
    ui::Button& claimButton;
};

/// The body of a popup that gives one thing for an ad.
Offer AddOffer(Object& body, const char* iconName, const char* textName, float iconSize) {
    // The caller chooses the object names so that they match the fields of its popup. The twinkles
    // get a node over the same strip as the showpiece and so don't float with it. The text's
    // offset of 152 clears the button, which is 136 high.
    ui::Image& icon = AddShowpiece(body, iconName, TopStrip(390), iconSize);
    AddTwinkles(Node(body, "twinkles", TopStrip(390)), {350, 170}, 8);
    return {icon, Label(body, textName, BottomStrip(90, 152), "", {kTitleSize}),
            AdButton(body, "claimButton", At(kBottom, {0, 0}, {420, 136}), "Claim").button};
}

void BuildFreeGift(Object& root) {
    auto [popup, frame] = AddFramed<FreeGiftPopup>(root, {.title = "Free Gift", .size = {900, 780}, .ribbon = kPink});
    const Offer offer = AddOffer(frame.body, "boostIcon", "txtBoostName", 300);
    popup.boostIcon = offer.icon;
    popup.txtBoostName = offer.name;
    // Position matters: the jetpack is at 0 and the hint at 1, so reordering changes which picture
    // an index selects.
    popup.icons = {IconSprite("jetpack"), IconSprite("hint")};
    offer.claimButton.onClick.Connect(popup, &FreeGiftPopup::UsingBoost);
}

void BuildFreeSkin(Object& root) {
    auto [popup, frame] = AddFramed<FreeSkinPopup>(root, {.title = "Free Skin", .size = {900, 780}, .color = kPurple});
    const Offer offer = AddOffer(frame.body, "icon", "nameText", 370);
    popup.icon = offer.icon;
    popup.nameText = offer.name;
    offer.claimButton.onClick.Connect(popup, &FreeSkinPopup::OnClaim);
}

}  // namespace

void RegisterFindPopups() {
    RegisterPopup<ShowBrainrotFindPopup>(BuildReveal);
    RegisterPopup<MathFindPopup>(BuildMathQuiz);
    RegisterPopup<BrainrotQuestNamePopup>(BuildNameQuiz);
    RegisterPopup<LuckyBoxPopup>(BuildLuckyBox);
    RegisterPopup<FreeGiftPopup>(BuildFreeGift);
    RegisterPopup<FreeSkinPopup>(BuildFreeSkin);
}

}  // namespace content
