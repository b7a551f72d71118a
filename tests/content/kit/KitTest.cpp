/*
 * Builds popups, toggles, progress bars and text fields, drives them with simulated touches and
 * keys, and checks the layout and values that result. The tests share one screen canvas, which is
 * the parent of most controls and the owner of the signal connections.
 */
#include "content/kit/Kit.h"

#include <gmock/gmock.h>

#include "engine/audio/SoundManager.h"
#include "support/TouchTest.h"

namespace content::kit {
namespace {

class Kit : public test::TouchTest {
protected:
    Object& screen = ScreenCanvas(Object::Create("screen")).GetObject();
};

TEST_F(Kit, PopupsStayOnScreenAndClearOfTheAds) {
    for (const Vec2 size : {Vec2(800, 500), Vec2(1120, 840), Vec2(1480, 840)}) {
        const PopupFrame frame = Popup(Object::Create("popup"), {.title = "Title", .size = size});
        frame.popup.Show();
        RunFor(0.5f);
        for (const Vec2 pixels : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}) {
            SCOPED_TRACE(testing::Message() << size.x << " wide on " << pixels.x);
            // The open popup is measured at three screen sizes, so its layout has to follow
            // screenSize without being rebuilt.
            App().screenSize = pixels;
            const Rect banner = *ui::ScreenRect(Node(screen, "banner", At(kBottom, {0, 0}, kBannerSize)));
            const Rect medium = *ui::ScreenRect(Node(screen, "medium", At(kTopLeft, {0, 0}, kMediumRectangleSize)));
            const Rect whole{{0, 0}, pixels};
            for (const Object* part : frame.popup.window->Children()) {
                const Rect rect = ui::ScreenRect(*part).value();
                EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max)) << part->name;
                EXPECT_FALSE(rect.Overlaps(banner) || rect.Overlaps(medium)) << part->name;
            }
        }
    }
}

TEST_F(Kit, AToggleFlipsAndClicksUnlessItIsNotInteractable) {
    ui::Toggle& toggle = Toggle(screen, "toggle", Sized({200, 96}));
    std::vector<bool> values;
    int clicks = 0;
    toggle.onValueChanged.Connect(screen, [&](bool on) { values.push_back(on); });
    Sounds().onPlay.Connect(screen, [&](const Voice&) { ++clicks; });
    Tap(toggle);
    Tap(toggle);
    toggle.interactable = false;
    Tap(toggle);
    // The toggle starts on, so two taps report false and then true; the third, made while it is
    // not interactable, adds neither a value nor a click.
    EXPECT_THAT(values, testing::ElementsAre(false, true));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Kit, AProgressBarFillsToItsValueKeepsItsEndsRoundAndTakesNoFinger) {
    ui::Slider& bar = ProgressBar(screen, "bar", Sized({600, 50}));
    bar.maxValue = 8;
    const auto fillWidth = [&] {
        Step();
        return ui::SizeOf(bar.fill->GetObject()).x / ui::SizeOf(bar.GetObject()).x;
    };
    EXPECT_EQ(fillWidth(), 0);
    bar.SetValue(6);
    EXPECT_NEAR(fillWidth(), 0.75f, 0.05f);
    // In proportion, 0.01 of 8 would fill less than 1 unit of the 600, yet more than 12 are
    // expected.
    bar.SetValue(0.01f);
    EXPECT_GT(fillWidth(), 0.02f);  // Never shorter than its ends.
    bar.SetValue(20);
    EXPECT_EQ(bar.value, 8);
    // The finger lands 50 units inside the left end of the 600-unit bar, where a slider that took
    // it would drop far below 8.
    Down(0, Centre(bar) - Vec2(250 * ui::ScreenScale(), 0));
    Move(0, {0, 0});
    EXPECT_EQ(bar.value, 8);
}

TEST_F(Kit, AFieldTakesOnScreenKeysAndTheKeyboardOnceFocused) {
    ui::TextField& field = TextField(screen, "field", TopStrip(100), "Name");
    field.characterLimit = 6;
    const Object& keys = Keyboard(screen, "keys", Sized({1100, 400}), field);
    input::PostText("ignored");
    // Z is typed and erased again, which leaves Q and a space.
    for (const char* key : {"keyQ", "keyZ", "keyBackspace", "keySpace"}) Tap(ui::ScreenCentre(*keys.Find(key)));
    Tap(field);
    // The limit counts UTF-8 bytes: Q, space and a take 3, the first é makes 5, and the second
    // would make 7, so it is dropped whole.
    input::PostText("aéé");  // The limit falls inside the last letter.
    Step();
    EXPECT_EQ(field.text, "Q aé");
    input::PostKey(input::Key::Backspace, true);
    Step();
    EXPECT_EQ(field.text, "Q a");

    field.SetActive(false);
    EXPECT_FALSE(input::IsTextInputRequested());
}

}  // namespace
}  // namespace content::kit
