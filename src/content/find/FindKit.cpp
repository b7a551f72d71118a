#include "content/find/FindKit.h"

#include "content/kit/Kit.h"
#include "content/world/Buildings.h"
#include "content/world/Effects.h"
#include "content/world/Figures.h"
#include "content/world/ModeGate.h"
#include "content/world/PlayScene.h"
#include "content/world/Props.h"
#include "engine/audio/SoundManager.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/data/BrainRootDataController.h"
#include "game/modes/find/BotCtrl.h"
#include "game/modes/find/GachaBox.h"
#include "game/world/controls/CameraLook.h"

namespace content {
namespace {

using namespace game;
using enum BrainRootSource;

constexpr float kFindCameraDistance = 18;  ///< Leaves 12 of a tap's reach for what is ahead of the player.
/// What is tapped: a teleport's pad, and a figure with room for a finger around it, but no more, since a drag that
/// begins over it opens its quiz.
constexpr Vec3 kPadTapSize{8, 8, 8}, kFigureTapSize{4.5f, 7.5f, 4.5f};
constexpr float kFittingRange = 220;

/// What a map gives away. A prize stands only on the other maps, and maps 2 and 3 have room for just the rarest kinds:
/// so map 1's prizes are gods and secrets of the first three tables.
struct MapPrizes {
    BrainrotEntry teacher, worker;
    std::array<std::array<BrainrotEntry, 4>, FindKit::kMostGachaBoxes> boxes;
    int skinId;
};

constexpr std::array<BrainrotEntry, 4> BoxOf(BrainRootSource source, std::array<int, 4> ids) {
    return {{{ids[0], source}, {ids[1], source}, {ids[2], source}, {ids[3], source}}};
}

constexpr std::array<MapPrizes, 3> kMapPrizes{{
    {.teacher = {41, Normal},
     .worker = {39, Normal},
     .boxes = {BoxOf(Normal, {38, 40, 42, 43}), BoxOf(Gold, {39, 41, 43, 44}), BoxOf(Rainbow, {38, 41, 44, 42})},
     .skinId = 4},
    {.teacher = {32, Gold},
     .worker = {37, Normal},
     .boxes = {BoxOf(Normal, {18, 26, 33, 44}), BoxOf(Gold, {19, 23, 35, 42}), BoxOf(Diamond, {20, 25, 28, 36})},
     .skinId = 7},
    {.teacher = {36, Rainbow},
     .worker = {31, Normal},
     .boxes = {BoxOf(Normal, {16, 24, 29, 34}), BoxOf(Rainbow, {17, 22, 30, 43}), BoxOf(Galaxy, {21, 27, 33, 44})},
     .skinId = 9},
}};

const MapPrizes& PrizesOf(const FindTheBrainrotManager& manager) {
    return kMapPrizes.at(manager.mapIdx - 1);
}

const BrainRootConfig& ConfigOf(BrainrotEntry entry) {
    return ServiceLocator::Resolve<BrainRootDataController>()
        .GetBrainRootConfigsBySource(entry.Source)
        .at(entry.ID - 1);
}

ModelRenderer& AddFittingModel(Object& object, const std::string& key, float shadowRadius) {
    auto& model = object.Add<ModelRenderer>(key);
    model.shadowRadius = shadowRadius;
    model.drawDistance = kFittingRange;
    return model;
}

void AddNameplate(Object& stand, float height, const std::string& text, Color color) {
    kit::Sign(stand, "nameplate", {0, height, 0}, text, color, {.size = {440, 120}, .width = 8, .range = 150});
}

/// Gives `stand` the volume that is tapped, and the hint that shows to a player who is close: it is gone a little
/// beyond the reach of a tap, so that it does not stand faint and out of reach where each map begins, and it has come
/// whole a little within it.
template <class Npc>
Npc& AddTapTarget(Object& stand, const char* name, Vec3 size) {
    Object& target = stand.AddChild(name, kUp * (size.y / 2 - 1));
    target.SetLocalScale(size / QuestNPC::kTapBoxSize).Add<BoxCollider>().AsTrigger();
    const auto& hint = kit::WorldCanvas(stand, "tapHint", {0, 7.2f, 0}, {{320, 100}, 6, QuestNPC::kTapReach + 2});
    kit::PriceTag(hint, "caption", kit::Sized({280, 80}), "Tap me!", "hand");
    return target.Add<Npc>();
}

template <class Npc>
Npc& AddQuestGiver(Site site, const char* name, const char* model, const char* quiz, Color color) {
    Object& stand = Object::Create(std::string(name) + "Stand", site.origin).SetYaw(site.yaw);
    AddFittingModel(stand, model, 1.9f);
    stand.Add<Animator>("quest");
    Object& body = stand.AddChild("Body");
    body.layer = layers::kBoundary;
    // As wide as the figure with its arms out, so that a player who walks into it does not stand inside it.
    body.Add<CapsuleCollider>(1.9f, 5, Vec3(0, 2.5f, 0));
    AddNameplate(stand, 9.4f, quiz, color);
    AddFittingModel(stand.AddChild("Mark", {0, 11, 0}), "props/exclamation", 0);
    return AddTapTarget<Npc>(stand, name, kFigureTapSize);
}

}  // namespace

FindKit::FindKit(int mapIndex, Vec3 start)
    : _manager(Object::Create("FindTheBrainrotManager").Add<FindTheBrainrotManager>()),
      _markers(Object::Create("Markers")),
      _fittings(Object::Create("Fittings")) {
    _fittings.scenery.drawDistance = kFittingRange;
    _manager.mapIdx = mapIndex;
    for (const BrainRootSource source : kTabledSources) {
        const auto& table = ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfigsBySource(source);
        _manager.allBrainrotDatas.push_back(&table);
    }
    // The keypad plays this one too, so it is a blip; the reveal has a fanfare of its own.
    _manager.findSound = AudioClip("keypad_press");
    _manager.collectCoinSound = AudioClip("collect_coin");
    _manager.starEffectSound = AudioClip("star");
    _manager.OnTeleport.Connect(_manager, [](const Ref<Object>&) { Sounds().PlaySound(AudioClip("teleport")); });
    AddPlayRig(_manager, start, "music_find");
    AddQuietPlayArea();
    scenes::Find<CameraLook>()->offset.z = -kFindCameraDistance;
}

void FindKit::LookUpAtStart(float pitch) {
    scenes::Find<CameraLook>()->startPitch = pitch;
}

void FindKit::Marker(Vec3 position, float yaw) {
    _markers.AddChild("Main", position).SetYaw(yaw).AddChild("Rotate");
}

void FindKit::Teacher(Vec3 position, float yaw) {
    auto& teacher = AddQuestGiver<QuestNPC>({position, yaw}, "Teacher", "characters/teacher", "Math Quiz", kit::kGreen);
    teacher.brainrotEntries = {PrizesOf(_manager).teacher};
    _manager.npcs.emplace_back(teacher);
}

void FindKit::Worker(Vec3 position, float yaw) {
    auto& worker =
        AddQuestGiver<game::Worker>({position, yaw}, "Worker", "characters/worker", "Name Quiz", kit::kOrange);
    worker.brainrotEntries = {PrizesOf(_manager).worker};
    worker.result = ConfigOf(PrizesOf(_manager).worker).Name;
    _manager.npcs.emplace_back(worker);
}

void FindKit::Exhibit(Vec3 position, float yaw) {
    const BrainRootConfig& subject = ConfigOf(PrizesOf(_manager).worker);
    Object& exhibit = Object::Create("Exhibit", position).SetYaw(yaw);
    _fittings.Block(position + kUp * 1.5f, {6, 3, 6}, {0, yaw, 0});
    _fittings.Boundary(position + kUp * 6.f, {3, 6, 3});
    // The camera passes it on the way to the quizzes, so it is seen through while it is in the way.
    auto& pedestal = exhibit.Add<Scenery>();
    pedestal.AddModel("props/statue_pedestal", {.shadowRadius = 4.6f});
    pedestal.drawDistance = kFittingRange;
    pedestal.seenThroughInSight = true;
    pedestal.inSightByParts = true;  // It hides the body under the line of sight, not the head.
    // As scenery it stands still, and in stone it is not taken for one that can be found.
    auto& statue = exhibit.AddChild("Statue", {0, 3, 0}).Add<Scenery>();
    statue.AddModel(subject.model, {.scale = Vec3(1.2f)});
    statue.seenThroughInSight = true;
    statue.material.coat = Color::Hex(0xe9e4da, 0.45f);
    kit::Sign(exhibit, "plaque", {0, 12.6f, 0}, subject.Name, kit::kOrange, {.size = {620, 130}, .width = 12});
}

void FindKit::GachaBox(Vec3 position, float yaw) {
    Object& stand = Object::Create("GachaBox", position).SetYaw(yaw);
    stand.Add<BoxCollider>(Vec3(9, 7, 9), Vec3(0, 3.5f, 0)).AsTrigger();
    auto& box = stand.Add<game::GachaBox>();
    const auto& prizes = PrizesOf(_manager).boxes.at(_gachaBoxes);
    box.brainrotEntries.assign(prizes.begin(), prizes.end());
    box.boxType = static_cast<GachaBoxType>(_gachaBoxes++);
    _manager.npcs.emplace_back(box);

    _fittings.Decor({Form::Cylinder, position + kUp * 0.15f, {9, 0.3f, 9}, kit::kYellow});
    _fittings.Decor({Form::Cylinder, position + kUp * 0.2f, {7.4f, 0.3f, 7.4f}, kit::kPink});
    _fittings.Boundary(position + kUp * 2.f, {4, 4, 4}).SetYaw(yaw);
    box.body = stand.AddChild("Body", {0, 0.3f, 0});
    AddFittingModel(*box.body, "props/lucky_box", 0).finish = ConfigOf(prizes.front()).finish;
    AddNameplate(stand, 9, "Lucky Box", kit::kPurple);
    effects::Add(stand, "Glints", effects::Sparkles(kit::kGoldText, {7, 5, 7}), {0, 3, 0});
    box.luckyVfx = effects::Add(stand, "luckyVfx", effects::Upgrade());
    box.luckyVfx->settings.duration = 1.4f;
    box.openLuckyVfx = effects::Add(stand, "openLuckyVfx", effects::Confetti(), {0, 4, 0});
}

void FindKit::Teleport(const HiddenPlace& place) {
    Object& stand = Object::Create(place.name, place.pad);
    AddFittingModel(stand, "props/teleport_pad", 0);
    AddNameplate(stand, 9.4f, place.name, kit::kTeal);
    AddTapTarget<game::Teleport>(stand, "Teleport", kPadTapSize).telePos = Object::Create("telePos", place.destination);
    _fittings.Zone(tags::kHideBox, place.room.Centre(), place.room.Size());
}

void FindKit::Bot(const std::vector<Vec3>& waypoints) {
    Object& route = Object::Create("BotRoute");
    auto& bot = Object::Create("Bot", waypoints.at(0)).Add<BotCtrl>();
    for (const Vec3& waypoint : waypoints) bot.waypoints.emplace_back(route.AddChild("Waypoint", waypoint));
    const char* model = _bots++ % 2 ? "characters/bot_2" : "characters/bot_1";
    AddOpponentFigure(bot, model, bot.moveSpeed[0]).stoppingDistance = 0.9f;
}

void FindKit::SkinStatue(Vec3 position, float yaw) {
    AddSkinStatue(position, yaw, PrizesOf(_manager).skinId);
}

void FindKit::ModeGate(Vec3 position, float yaw, int mapIndex) {
    constexpr std::array kMaps{GameMode::FindTheBrainrot1, GameMode::FindTheBrainrot2, GameMode::FindTheBrainrot3};
    AddModeGate(position, yaw, kMaps.at(mapIndex - 1));
}

void FindKit::Finish(const Bounds& room) {
    _manager.FindSpecialPosRecursive(&_markers);
    BakeNavigation(room);
}

}  // namespace content
