/*
 * Assembles a wishing well around a WishController on its root. The controller gets its kind and
 * counts first, then the helpers add the body, the sign and the buttons, and store in it the
 * texts, images and buttons that it works with. One WellLook supplies both the model's finish and
 * the colour shared by glints, mat and sign. The player's side is a trigger over the mat, whose
 * components point back to the well and to the canvas with the offer.
 */
#include "content/world/WishingWell.h"

#include "content/kit/Kit.h"
#include "content/world/Effects.h"
#include "content/world/MapBuilder.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "game/world/base/WishController.h"

namespace content {
namespace {

using namespace game;

/// The mat lies within the reach of a prize, so that whoever is offered its button can take it.
const Vec3 kMat{0, 0, 8.5f};
// The height of 5 is for the trigger alone; the drawn mat takes only the width and depth.
const Vec3 kMatSize{9, 5, 7};
// The mat spans z 5 to 12, so the prize stands above it, 1 nearer to the well than its middle.
const Vec3 kPrizeStand{0, 0.2f, 7.5f};

struct WellLook {
    const char* finish;
    Color color;
};

// Gold has no case of its own: it comes from the default, as would a kind that is added without a
// case here.
WellLook LookOf(TypeWish kind) {
    switch (kind) {
        case TypeWish::Rainbow: return {"rainbow", kit::kPink};
        case TypeWish::Diamond: return {"diamond", kit::kBlue};
        case TypeWish::Galaxy: return {"galaxy", kit::kPurple};
        default: return {"gold", kit::kYellow};
    }
}

void AddWellBody(Object& root, const WellLook& look, Scenery& mats) {
    auto& model =
        root.AddChild("Model").SetLocalScale(Vec3(1.15f, 0.95f, 1.15f)).Add<ModelRenderer>("props/wishing_well");
    model.finish = look.finish;
    model.shadowRadius = 5;
    effects::Add(root, "Glints", effects::Sparkles(look.color, {7, 4, 7}), {0, 4, 0});

    MapBuilder ground(root);
    // The solid block ends at z 3.5 and the mat starts at 5, so the whole mat stays open to walk
    // on.
    ground.Boundary({0, 5, 0}, {7, 10, 7});
    // Both sheets are centred on the same point. The white one is 1 larger each way and tops out
    // at 0.1, the coloured one at 0.18, so white shows only as a rim 0.5 wide.
    ground.Decor({.position = kMat, .size = {kMatSize.x + 1, 0.2f, kMatSize.z + 1}, .color = kWhite, .bevel = 0});
    ground.Decor({.position = kMat,
                  .size = {kMatSize.x, 0.36f, kMatSize.z},
                  .color = look.color,
                  .pattern = Pattern::Studs,
                  .patternSize = 1.5f,
                  .bevel = 0});
    // Comes after both sheets are added, since the builder is local and ends with this function.
    mats.Absorb(ground.scenery);
}

void AddWellSign(WishController& well, Color color) {
    const auto& sign = kit::WorldCanvas(well, "Sign", {0, 13.4f, 1}, {.size = {620, 200}, .width = 13, .range = 170});
    well.titleText = kit::Label(kit::Card(sign, "card", kit::TopStrip(112), color), "titleText",
                                kit::Inset(26, 14, 26, 20), "", {62});
    const auto& groove = kit::Solid(sign, "groove", kit::At(kit::kBottom, {0, 0}, {400, 80}), kit::kInk);
    well.processImage = kit::Solid(groove, "processImage", kit::Fill(8), kit::kGreen);
    well.processImage->fill = ui::Fill::Horizontal;
    well.processText = kit::Label(groove, "processText", kit::Fill(6), "", {60});
}

void AddWellButtons(WishController& well) {
    const Vec2 size{420, 140};
    const auto& canvas = kit::PinnedCanvas(well, "Offer", kMat + Vec3(0, -1.5f, 3), size);
    Object& buttons = kit::Node(canvas, "Buttons");
    well.dropButton = kit::Button(buttons, "dropButton", kit::Fill(), {"Throw In", "well"});
    well.unlockButton = kit::AdButton(buttons, "unlockButton", kit::Fill(), "Unlock");
    // The well reads its count of ads from the text under the button's third child, after its gloss and icon.
    auto& badge = kit::Plate(*well.unlockButton, "badge", kit::Around(kit::kTopRight, {-40, 0}, {130, 66}), kit::kInk);
    kit::Label(badge, "count", kit::Fill(6), "", {48, kit::kGoldText});
    // The index counts from 0, so 2 is the third place.
    badge.GetObject().SetSiblingIndex(2);

    Object& mat = well.GetObject().AddChild("Mat", kMat);
    // Raised by half its height, the box stands on the ground instead of reaching 2.5 below it.
    mat.Add<BoxCollider>(kMatSize, kUp * (kMatSize.y / 2)).AsTrigger();
    mat.Add<WishColliderPlayer>().wishController = well;
    mat.Add<ColliderWithPlayer>().uiCanvas = canvas.GetObject();
}

}  // namespace

void AddWishingWell(const WellSettings& settings, Scenery& mats) {
    Object& root = Object::Create(ToString(SourceOf(settings.kind)) + "Well", settings.position);
    auto& well = root.Add<WishController>();
    well._typeWish = settings.kind;
    well.amountUnlock = settings.ads;
    well.amountProcess = settings.offerings;
    well.brainRootPoition = root.AddChild("Stand", kPrizeStand);
    const WellLook look = LookOf(settings.kind);
    AddWellBody(root, look, mats);
    AddWellSign(well, look.color);
    AddWellButtons(well);
}

}  // namespace content
