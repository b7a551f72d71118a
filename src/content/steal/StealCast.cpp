/*
 * Places the characters and attractions of the steal map. Positions derive from the layout's
 * lines, so they move along when the layout does. AddCast and AddAttractions share nothing but
 * those constants.
 */
#include "content/steal/StealCast.h"

#include "content/steal/StealLayout.h"
#include "content/world/Props.h"
#include "content/world/Rivals.h"
#include "content/world/WishingWell.h"

namespace content::steal {
namespace {

constexpr float kWellLine = kPlayAreaLine + 8;
constexpr float kPavement = kGateLine - 7;
constexpr int kStatueSkin = 7;

}  // namespace

void AddCast() {
    AddBoss(At(0, -58));
    // Ends 3 short of the pavement line on which the rivals are placed.
    AddPatrolArea(At(-170, kWellLine + 14), At(170, kPavement - 3));
    // Rivals stand at one and two base spacings on either side, leaving the middle free.
    AddRival({At(base::kSpacing, kPavement), 1, RivalJob::BaseThief, 15});
    AddRival({At(-base::kSpacing, kPavement), 2, RivalJob::AreaThief, 16});
    AddRival({At(2 * base::kSpacing, kPavement), 3, RivalJob::Chaser, 17});
    AddRival({At(-2 * base::kSpacing, kPavement), 4, RivalJob::AreaThief, 14});
}

void AddAttractions() {
    using game::TypeWish;
    // The wells' mats never change, so they are drawn as one.
    auto& mats = Object::Create("WellMats").Add<Scenery>();
    // Each call receives the same scenery, so it has to exist before the first well. The wells
    // mirror each other at 56 and 88 from the middle.
    AddWishingWell({At(56, kWellLine), TypeWish::Gold, 2, 3}, mats);
    AddWishingWell({At(-56, kWellLine), TypeWish::Diamond, 3, 4}, mats);
    AddWishingWell({At(88, kWellLine), TypeWish::Galaxy, 4, 5}, mats);
    AddWishingWell({At(-88, kWellLine), TypeWish::Rainbow, 5, 6}, mats);

    AddSkinStatue(At(-150, kWellLine + 2), 30, kStatueSkin);
    AddDecorativeCharacter(At(-33, kGateLine + 3), 170);
    AddDecorativeCharacter(At(112, kWellLine - 2), -15);
    AddDecorativeCharacter(At(-165, kWellLine - 2), 40);

    // Kept in a variable so that the marker stays 6 above the pad if it is moved.
    const Vec3 pad = At(146, kWellLine + 2);
    AddBouncePad(pad, 75);
    AddTutorialMarker(pad + kUp * 6.f, "Hop on!");
}

}  // namespace content::steal
