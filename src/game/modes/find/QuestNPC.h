#pragma once

#include "game/data/BrainRootSource.h"
#include "game/world/Fwd.h"

namespace game {

enum class NPCType { Teacher, Worker, Teleport, GachaBox };

/// Names one prize.
struct BrainrotEntry {
    int ID = 0;
    BrainRootSource Source = BrainRootSource::Normal;
};

using PrizePool = std::vector<const BrainRootConfig*>;

/// Someone or something that the player taps, even through what stands in front of it. By itself it is the teacher.
class QuestNPC : public Component {
public:
    static constexpr float kTapReach = 30;   ///< From the camera.
    static constexpr float kTapBoxSize = 2;  ///< Of its box collider each way, before the object's scale.

    NPCType _NPCType = NPCType::Teacher;
    std::vector<BrainrotEntry> brainrotEntries;
    PrizePool brainrotConfigPool;  ///< The configs of the entries; only shown, and kept off this map.

    virtual void OnClick();
    /// Does nothing outside a find map.
    void BuildBrainrotPoolFromEntries();
    static bool IsPointerOverBlockingUI(Vec2 pointer);

protected:
    void OnCreate() override;
    /// Sizes the box collider, if there is one, and builds the prize pool.
    void Start() override;
    /// A finger has gone down on this pixel. One that is not to be tapped overrides this with nothing.
    virtual void CheckTap(Vec2 pointer);
    virtual void WorkerQuest() {}
};

/// Asks for the name of a brainrot.
class Worker : public QuestNPC {
public:
    Worker() { _NPCType = NPCType::Worker; }

    std::string result;  ///< The name.

protected:
    void WorkerQuest() override;
};

/// Takes the player to a hidden place, which is named by its parent.
class Teleport : public QuestNPC {
public:
    Teleport() { _NPCType = NPCType::Teleport; }

    Ref<Object> telePos;

    void OnClick() override;
};

}  // namespace game
