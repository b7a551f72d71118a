#include "content/find/FindKit.h"
#include "content/kit/Kit.h"
#include "content/world/Buildings.h"
#include "content/world/Effects.h"
#include "engine/async/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/physics/Collider.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/modes/find/PasswordMachine.h"

// The kit's conveyor, keypad and clue sign.
namespace content {
namespace {

using namespace game;

constexpr Color kSteel = Color::Hex(0x6d7bb0);
constexpr Color kDarkSteel = Color::Hex(0x2b2f55);

constexpr float kBeltSpeed = 10;
constexpr float kBeltItemGap = 17;
constexpr float kBeltWidth = 8.4f;
constexpr float kChevronGap = 6;

constexpr float kKeyRange = 110;
const Vec2 kKeyPitch{2.45f, 1.6f};
const Vec3 kKeySize{2.25f, 1.45f, 0.7f};

/// A housing that hides the end of the belt; `site` faces along the belt, out of it. It is seen through, with its
/// signs, while it hides a player beside it.
void AddBeltHood(MapBuilder& map, const Site& site, Color color, const char* sign) {
    map.Together([&] {
        // Seen through, so the camera may look through it from beyond at a player backed onto it.
        map.Solid(site.Place({.position = {0, 6, 0}, .size = {14, 12, 12}, .color = color})).tag =
            game::tags::kSeenThrough;
        map.Decor(site.Place({.position = {0, 5, 6}, .size = {11, 10, 0.6f}, .color = kit::kYellow}));
        map.Decor(site.Place({.position = {0, 4.7f, 6.1f}, .size = {9, 9, 0.6f}, .color = kDarkSteel, .bevel = 0}));
        for (const float side : {-90.f, 90.f}) {
            AddSignboard(map, site.Moved({}, side).Moved({0, 7.5f, 7}), sign, 10.5f, kDarkSteel);
        }
    });
}

/// Arrows that run along the belt by moving one gap and starting over.
void AddBeltChevrons(const Site& start, float length) {
    Object& belt = Object::Create("Belt", start.origin).SetYaw(start.yaw).AddChild("Chevrons");
    auto& chevrons = belt.Add<Scenery>();
    for (float z = -kChevronGap / 2; z < length - kChevronGap / 2; z += kChevronGap) {
        for (const float side : {-1.f, 1.f}) {
            chevrons.Add({.position = {side * 1.4f, 1, z},
                          .size = {3.8f, 0.12f, 0.8f},
                          .color = kit::kYellow,
                          .rotation = {0, side * 35, 0},
                          .bevel = 0});
        }
    }
    tween::LocalMove(belt, kForward * kChevronGap, kChevronGap / kBeltSpeed).Eased(Ease::Linear).Looped();
}

/// Text that lies on the -z side of its parent, on a thing that is seen through while in the way if `onSeenThrough`.
ui::Text& AddLettering(Object& parent, const char* name, Vec3 position, Vec2 size, const std::string& text,
                       bool onSeenThrough = false) {
    constexpr float kUnitsPerWorldUnit = 100;
    const kit::WorldCanvasStyle style{.size = size * kUnitsPerWorldUnit,
                                      .width = size.x,
                                      .range = kKeyRange,
                                      .faceCamera = false,
                                      .onSeenThrough = onSeenThrough};
    ui::Text& label = kit::Sign(parent, name, position, text, kClear, style);
    label.size = size.y * kUnitsPerWorldUnit * 0.8f;
    return label;
}

void AddKeypadKey(PasswordMachine& machine, KeypadKey type, Vec3 position) {
    const bool isOk = type == KeypadKey::OK, isClear = type == KeypadKey::Clear;
    const std::string text = isOk ? "OK" : isClear ? "C" : std::to_string(static_cast<int>(type));
    Object& key = machine.GetObject().AddChild("Key" + text, position);
    auto& cap = key.Add<Scenery>();
    cap.Add({.size = kKeySize, .color = isOk ? kit::kGreen : isClear ? kit::kRed : kit::kCard});
    cap.drawDistance = kKeyRange;
    // Solid, so that a slanting tap stops at the first key, and without gaps between keys.
    key.Add<BoxCollider>(Vec3(kKeyPitch, kKeySize.z));
    AddLettering(key, "label", {0, 0, -kKeySize.z / 2 - 0.05f}, Vec2(kKeySize), text);
    auto& model = key.Add<NumberModel>();
    model.machine = machine;
    model.keyType = type;
}

Object& AddVaultDoor(const Vault& vault) {
    MapBuilder door(Object::Create("VaultDoor", vault.door).SetYaw(vault.yaw));
    // As the vault's walls: whoever backs onto it is looked at from inside, through it, not from over their head.
    door.scenery.seenThroughInSight = true;
    const Vec2 size = vault.doorSize;
    const Vec3 middle{0, size.y / 2, 0};
    const float wheel = std::min(size.x, size.y) * 0.7f;
    door.Solid(
            {.position = middle, .size = {size, 1.2f}, .color = kSteel, .pattern = Pattern::Tiles, .patternSize = 2.5f})
        .tag = game::tags::kSeenThrough;
    door.Decor({Form::Cylinder, middle, {wheel, 1.8f, wheel}, kit::kYellow, {90, 0, 0}});
    door.scenery.AddModel("props/padlock", {.position = middle + Vec3(0, -2, 1.2f), .tint = kit::kRed});
    return door.root;
}

}  // namespace

void FindKit::Conveyor(Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    const Site start{from, YawOf(to - from)};
    _fittings.Solid(start.Place(
        {.position = {0, 0.5f, length / 2}, .size = {kBeltWidth, 1, length}, .color = kDarkSteel, .bevel = 0}));
    for (const float side : {-1.f, 1.f}) {
        const Vec3 middle{side * (kBeltWidth / 2 + 0.4f), 0.55f, length / 2};
        _fittings.Solid(start.Place({.position = middle, .size = {0.8f, 1.1f, length}, .color = kit::kOrange}));
    }
    AddBeltChevrons(start, length);
    AddBeltHood(_fittings, start, kit::kTeal, "NEW TOYS");
    AddBeltHood(_fittings, start.Moved({0, 0, length}, 180), kit::kPink, "BYE BYE");

    _manager.pointA = Object::Create("pointA", from + kUp);
    _manager.pointB = Object::Create("pointB", to + kUp);
    _manager.moveDuration = length / kBeltSpeed;
    _manager.spawnInterval = kBeltItemGap / kBeltSpeed;
}

void FindKit::Keypad(const Vault& vault) {
    // Turned to face away, so that its x runs to the right of whoever reads it.
    MapBuilder stand(Object::Create("Keypad", vault.keypad).SetYaw(vault.yaw + 180));
    // Seen through while it stands in the way, so that whoever backs onto it is not looked at from over their head.
    stand.scenery.seenThroughInSight = true;
    // The keys stand at the height of a reader's head, so that the one who types is not in front of them.
    constexpr float kLift = 3.5f;
    constexpr Vec3 kStandSize{8.2f, 11 + kLift, 1.4f};
    constexpr float kStandBack = 0.2f + kStandSize.z / 2;
    stand.Solid({.position = {0, kStandSize.y / 2, 0.2f}, .size = kStandSize, .color = kSteel});
    // Nobody squeezes in between the stand and the wall of the vault, where the camera would come down on them.
    const float wall = stand.root.ToLocal(vault.door).z;
    if (wall > kStandBack) {
        stand.Block({0, kStandSize.y / 2, (kStandBack + wall) / 2}, {kStandSize.x, kStandSize.y, wall - kStandBack});
    }
    stand.Decor({.position = {0, 0.25f, 0}, .size = {9, 0.5f, 2.4f}, .color = kit::kYellow});
    // A counter keeps whoever types a step back, where their head hides less of the keys.
    constexpr Vec3 kCounter{kStandSize.x, 2.4f, 5.5f};
    const float counterMiddle = -kStandSize.z / 2 + 0.2f - kCounter.z / 2;
    stand.Solid({.position = {0, kCounter.y / 2, counterMiddle}, .size = kCounter, .color = kSteel});
    stand.Decor({.position = {0, kCounter.y, counterMiddle},
                 .size = {kCounter.x + 0.3f, 0.3f, kCounter.z + 0.3f},
                 .color = kit::kYellow});
    stand.Decor({.position = {0, 9.6f + kLift, -0.5f}, .size = {7.2f, 1.9f, 0.4f}, .color = kit::kInk});

    auto& machine = stand.root.Add<PasswordMachine>();
    machine.correctPassword = vault.code;
    for (const auto& piece : stand.root.GetAllInChildren<Collider>()) piece->GetObject().tag = game::tags::kSeenThrough;
    machine.displayText =
        AddLettering(stand.root, "displayText", {0, 9.6f + kLift, -0.75f}, {6.4f, 2}, "", stand.LaysSeenThrough());
    machine.displayText->color = kit::kGreenText;
    machine.model = AddVaultDoor(vault);

    using enum KeypadKey;
    constexpr std::array kLayout{Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Clear, Num0, OK};
    for (int i = 0; i < static_cast<int>(kLayout.size()); ++i) {
        AddKeypadKey(machine, kLayout[i], {(i % 3 - 1) * kKeyPitch.x, 7.5f + kLift - i / 3 * kKeyPitch.y, -0.7f});
    }

    const Ref<ParticleSystem> confetti = effects::Add(Object::Create("VaultSill", vault.door), "confetti",
                                                      effects::Confetti(), kUp * (vault.doorSize.y / 2));
    machine.onCorrectPassword.Connect(machine, [confetti] {
        confetti->Play();
        Sounds().PlaySound(AudioClip("unlock"));
    });
    machine.onWrongPassword.Connect(machine, [] { Sounds().PlaySound(AudioClip("keypad_wrong")); });
}

void FindKit::ClueSign(Vec3 position, float yaw, const std::string& text) {
    const Site site{position, yaw};
    const Color wood = Color::Hex(0x9a6238);
    // As high as a player, it hides one who reads it from a camera behind it.
    _fittings.Together([&] {
        for (const float x : {-3.8f, 3.8f}) {
            _fittings.Solid(site.Place({.position = {x, 2, 0}, .size = {0.7f, 4, 0.6f}, .color = wood, .bevel = 0}));
        }
        // The camera may look through the board from beyond at a player backed onto it.
        _fittings.Solid(site.Place({.position = {0, 6.2f, 0}, .size = {10, 5.6f, 0.7f}, .color = wood})).tag =
            game::tags::kSeenThrough;
        _fittings.Decor(site.Place({.position = {0, 6.2f, 0.15f}, .size = {9.2f, 4.8f, 0.6f}, .color = kit::kPanel}));
    });
    Object& sign = Object::Create("ClueSign", position).SetYaw(yaw + 180);
    AddLettering(sign, "clue", {0, 6.2f, -0.52f}, {8.8f, 4.5f}, text, true).size = 150;
}

}  // namespace content
