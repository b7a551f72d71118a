/*
 * Puts together what a mode's scene needs around its map and wires the pieces to each other.
 * AddPlayRig makes the game controller first, then one canvas that carries the drag area, the
 * joystick and the buttons, and stores their components in the controller's fields. Input travels
 * from a widget's event into UICanvasControllerInput, while the camera is handed the drag area's
 * FixedTouchField. AddGameController also works alone, for a scene without this camera and these
 * controls.
 */
#include "content/world/PlayScene.h"

#include "content/home/HomeView.h"
#include "content/kit/Kit.h"
#include "content/world/PlayerTemplates.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/WorldCover.h"
#include "game/world/GameController.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/controls/CameraLook.h"
#include "game/world/controls/FixedTouchField.h"
#include "game/world/controls/UICanvasControllerInput.h"
#include "game/world/pet/PetManager.h"
#include "game/world/tutorial/LineDirectionSystem.h"
#include "game/world/tutorial/TutorialController.h"

namespace content {
namespace {

using namespace game;

FixedTouchField& AddDragArea(Object& canvas) {
    Object& area = kit::Node(canvas, "DragArea");
    area.layer = kDefaultLayer;
    area.Add<ui::TouchZone>().letsWorldThrough = true;

    // The icon's strip of 115 and the label's of 50 take 165 of the hint's height of 170, which
    // leaves 5 between them.
    Object& hint = kit::Node(area, "rotateTUT", kit::At(kit::kRightSide, {-70, 15}, {300, 170}));
    kit::Icon(hint, "icon", kit::TopStrip(115), "rotate");
    kit::Label(hint, "label", kit::BottomStrip(50), "Drag to look", {.size = 38});
    hint.Add<ui::WorldCover>();
    auto& field = area.Add<FixedTouchField>();
    field.rotateTUT = hint;
    return field;
}

UICanvasControllerInput& AddControls(Object& canvas) {
    using Controls = UICanvasControllerInput;
    auto& controls = canvas.Add<Controls>();
    auto& stick = kit::Joystick(canvas, "joystick", kit::At(kit::kBottomLeft, {90, 90}, {340, 340}));
    stick.onValueChanged.Connect(controls, &Controls::VirtualMoveInput);
    controls.moveControllerObj = stick.GetObject();

    // Connects a round button's held event to one handler, which takes a bool, and returns the
    // button's object so that the caller can store it. It captures by reference, so it must not
    // outlive this call.
    const auto button = [&](const char* name, Vec2 centre, float size, const char* icon, Color color,
                            void (Controls::*held)(bool)) -> Object& {
        const kit::Box box = kit::Around(kit::kBottomRight, centre, Vec2(size));
        ui::Button& widget = kit::RoundButton(canvas, name, box, {.icon = icon, .color = color, .silent = true}).button;
        widget.onHeld.Connect(controls, held);
        return widget.GetObject();
    };
    button("attackButton", {-450, 150}, 190, "attack", kit::kOrange, &Controls::VirtualSprintInput);
    // Jump covers heights 75 to 305 in its corner, up 255 to 445 and down 55 to 245. Up and down
    // clear each other by 10, but both overlap jump, so jump cannot be shown with either without
    // covering part of it.
    controls.jumpObj = button("jumpButton", {-190, 190}, 230, "jump", kit::kTeal, &Controls::VirtualJumpInput);
    controls.moveUpObj = button("upButton", {-190, 350}, 190, "up", kit::kTeal, &Controls::VirtualJetpackUpInput);
    controls.moveDownObj =
        button("downButton", {-190, 150}, 190, "down", kit::kTeal, &Controls::VirtualJetpackDownInput);
    return controls;
}

CameraLook& AddOrbitCamera() {
    Object& object = Object::Create("MainCamera");
    object.tag = tags::kMainCamera;
    // What lies on the preview layer stays out of this camera's picture.
    object.Add<Camera>().cullingMask = LayerMask::AllBut({layers::kPreview});
    auto& look = object.Add<CameraLook>();
    look.offset = {0, 0, -23};
    look.sensitivity = 0.22f;
    look.minY = -8;
    look.collisionOffset = 0.8f;
    look.startPitch = 23;
    return look;
}

void AddGuideLine() {
    Object& object = Object::Create("GuideLine");
    auto& guide = object.Add<LineDirectionSystem>();
    guide.scrollSpeed = 2.5f;
    guide.line = object.AddChild("Line").Add<LineRenderer>();
    guide.line->width = 2.2f;
    guide.line->tileLength = 3;
    guide.line->color = Color::Hex(0xffe23a);
    guide.arrowHead = object.AddChild("ArrowHead");
    guide.arrowHead->Add<ModelRenderer>("props/arrow_head");
}

}  // namespace

GameController& AddGameController(const std::string& music) {
    auto& controller = Object::Create("GameController").Add<GameController>();
    controller.originPlayer = Prefab(kPlayerPrefab);
    controller.soundBG = AudioClip(music);
    Object::Create("PetManager", GameController::playerPositionBegin).Add<PetManager>();
    return controller;
}

void AddPlayRig(ModeManager& manager, Vec3 start, const std::string& music) {
    GameController& controller = AddGameController(music);
    Object& canvas = Object::Create("Controls");
    kit::ScreenCanvas(canvas);
    // Stored first, since the next line reaches the camera through this field to give it the drag
    // field.
    controller.cameraLook = AddOrbitCamera();
    controller.cameraLook->fixedTouchField = AddDragArea(canvas);
    controller.uiCanvasControllerInput = AddControls(canvas);
    controller.mobileDisableAutoSwitchControls = canvas.Add<MobileDisableAutoSwitchControls>();
    AddHomeView();
    AddGuideLine();
    manager.beginPos = Object::Create("beginPos", start);
    manager._tutorial = Object::Create("Tutorial").Add<TutorialController>();
}

void AddQuietPlayArea() {
    // No field is set, so the controller runs on its own defaults.
    Object::Create("PlayArea").Add<PlayAreaController>();
}

}  // namespace content
