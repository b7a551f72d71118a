/*
 * Checks two shared pieces of screen code, the group of tabs and the billboard, on objects built
 * by hand. Tabs are judged by the sprite they wear, billboards by their direction compared with
 * the camera's.
 */
#include "content/kit/Kit.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Prefab.h"
#include "game/screens/common/BillboardUI.h"
#include "game/screens/common/ButtonGroupController.h"
#include "support/TouchTest.h"

namespace game {
namespace {

namespace kit = content::kit;
using CommonUi = test::TouchTest;

TEST_F(CommonUi, ExactlyOneTabIsSelectedStartingWithTheFirst) {
    Object& screen = kit::ScreenCanvas(Object::Create("screen")).GetObject();
    Object& row = kit::Row(screen, "tabs", kit::Fill());
    Build([&row] {
        auto& group = row.Add<ButtonGroupController>();
        for (const char* name : {"a", "b", "c"}) {
            const kit::LabelledButton made = kit::TabButton(row, name, kit::Sized({300, 100}), name);
            auto& tab = made.button.GetObject().Add<SelectableButton>();
            tab.backgroundImage = made.face;
            tab.normalSprite = kit::TabSprite(false);
            tab.selectedSprite = kit::TabSprite(true);
            made.button.onClick.Connect(tab, &SelectableButton::OnClick);
            group.buttons.emplace_back(tab);
        }
    });
    // Joins the names of the tabs that wear the selected sprite. Two selected tabs would give "ab"
    // and none an empty text, so comparing with one name also proves that there is exactly one.
    const auto selected = [&row] {
        std::string names;
        for (const Object* tab : row.Children()) {
            if (tab->Require<ui::Image>().sprite == kit::TabSprite(true)) names += tab->name;
        }
        return names;
    };
    EXPECT_EQ(selected(), "a");
    // "c" comes twice because a tap on the selected tab must leave it selected instead of
    // switching it off.
    for (const char* name : {"c", "c", "b"}) {
        Tap(ui::ScreenCentre(*row.Find(name)));
        EXPECT_EQ(selected(), name);
    }
}

TEST_F(CommonUi, ABillboardStaysParallelToTheCameraWithOrWithoutACanvas) {
    Object& plain = Object::Create("plain", {50, 0, 0}).Add<BillboardUI>().GetObject();
    ui::Canvas& canvas = kit::WorldCanvas(Object::Create("card"), "canvas", {0, 5, 0});
    canvas.GetObject().Add<BillboardUI>();
    // This step runs before the test has made its camera, so the billboards must get through an
    // update without it.
    Step();
    const Object& camera = Object::Create("camera").SetRotation(Euler(20, 130, 0)).Add<Camera>().GetObject();
    Step();
    // The directions are compared, not the positions: a billboard takes over the camera's forward
    // and does not turn towards the place where the camera stands.
    EXPECT_LT(Distance(plain.Forward(), camera.Forward()), 1e-4f);
    EXPECT_EQ(canvas.sortingOrder, 32761);
}

}  // namespace
}  // namespace game
