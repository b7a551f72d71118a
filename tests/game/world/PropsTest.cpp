/*
 * Visits the props placed around the map and checks what the player gets to see or feel there: a
 * statue that offers a skin, bystanders dressed from several sets of models, and a bounce pad with
 * its marker.
 */
#include "game/world/props/SceneProps.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;

class Props : public StealTest {};

TEST_F(Props, TheStatueOffersItsSkinExceptInReviewMode) {
    PlayAlone();
    EXPECT_TRUE(Find("#SkinPlaced").Require<SkinPlaced>().root->Child(0).IsActive());
    ASSERT_EQ(Walk("#SkinPlaced"), WalkEnd::Popup);
    UntilPopup("FreeSkinPopup");
    EXPECT_THAT(Texts("FreeSkinPopup"), testing::Contains(testing::HasSubstr("Dino Dash")));

    // Starts the game again with the remote value in place from the beginning; this time the
    // statue must not show at all.
    RestartWithRemoteValues(R"({"disable_ads_for_review_app_version": "1.0.0"})");
    PlayAlone();
    EXPECT_FALSE(IsVisible("#SkinPlaced"));
}

TEST_F(Props, ABystanderShowsOneModelOfEachKind) {
    PlayAlone();
    const auto& deco = Find("#CharacterDeco").Require<CharacterDeco>();
    for (const auto* models : {&deco.characters, &deco.wings, &deco.pets}) {
        // Counted for each set separately, so two hats of one kind cannot make up for a missing
        // pet.
        EXPECT_EQ(std::ranges::count_if(*models, [](const auto& model) { return model->IsActive(); }), 1);
    }
}

TEST_F(Props, TheMarkerShowsNearTheBouncePadWhichThrowsThePlayerUp) {
    PlayAlone();
    const Vec3 pad = Find("#BounceModel").Position();
    // At 21 units the hint is still hidden and at 12 it shows, so its range ends somewhere between
    // the two.
    Warp(pad + kForward * 21.f);
    Step(2);
    EXPECT_FALSE(IsVisible("TutorialMarker/Hint"));
    Walk(pad + kForward * 12.f);
    EXPECT_TRUE(IsVisible("TutorialMarker/Hint"));
    Stick({0, 1});
    Until([&] { return RequirePlayer().Position().y > pad.y + 25; }, 2, "the bounce");
}

}  // namespace
}  // namespace test
