#include <benchmark/benchmark.h>
#include <time.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>
#include <vector>

/// The bare engine on a made-up map as large as the largest that ships.
namespace {

using namespace engine;

const Vec3 kMapSize{600, 0, 500};
constexpr int kSolids = 1500;

Vec3 Anywhere() {
    const float x = Rng().Float(-0.48f, 0.48f);
    return kMapSize * Vec3(x, 0, Rng().Float(-0.48f, 0.48f));
}

Collider& AddBox(Vec3 foot, Vec3 size) {
    return Object::Create("Box", foot).Add<BoxCollider>(size, kUp * size.y / 2.f);
}

/// Three storeys and their stairs. Returns the number of colliders.
int AddHouse(Vec3 foot) {
    constexpr int kSteps = 12;
    for (int storey = 0; storey < 2; ++storey) {
        const Vec3 floor = foot + kUp * static_cast<float>(storey * kSteps);
        AddBox(floor + Vec3(0, kSteps - 1, 0), {40, 1, 50});
        for (int step = 0; step < kSteps; ++step) AddBox(floor + Vec3(24, step, step * 2 - 20), {8, 1, 2});
    }
    return 2 * (kSteps + 1);
}

void BuildMap() {
    AddBox(-kUp, kMapSize + kUp);
    int solids = 1;
    for (int i = 0; i < 8; ++i) solids += AddHouse({i * 70 - 250, 0, 200});
    for (; solids < kSolids; ++solids) AddBox(Anywhere(), {3, 8, 4}).GetObject().SetYaw(solids % 2 * solids);
}

/// What the moving things did, so that a fast frame can be told from an idle one.
struct Travel {
    double hero = 0, agents = 0, bodies = 0;
    int triggers = 0;
};

/// Adds up how far its object goes from one update to the next.
class Tracker : public Component {
public:
    double* total = nullptr;

protected:
    void Update() override {
        const Vec3 now = GetObject().Position();
        if (_last) *total += Distance(now, *_last);
        _last = now;
    }

private:
    std::optional<Vec3> _last;
};

class Runner : public Component {
public:
    int* triggers = nullptr;

protected:
    void Update() override {
        const Vec3 velocity = YawDirection(static_cast<float>(Time::Now()) * 20) * 30.f - kUp * 10.f;
        Require<CharacterController>().Move(velocity * Time::Delta());
    }
    void OnTriggerEnter(Collider&) override { ++*triggers; }
};

class Wanderer : public Component {
    void Update() override {
        if (NavAgent& agent = Require<NavAgent>(); !agent.HasPath()) agent.SetDestination(Anywhere());
    }
};

/// Keeps its body from falling asleep.
class Hopper : public Component {
    void Start() override {
        Repeat(0, 1, [this] { Require<RigidBody>().velocity = {0, 15, 0}; });
    }
};

/// This thread's processor time, in milliseconds.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Track(Object& object, double& total) {
    object.Add<Tracker>().total = &total;
}

class Spinner : public Component {
    void Update() override { GetObject().SetYaw(static_cast<float>(Time::Now()) * 90); }
};

/// 2,000 objects: the map, 200 triggers, 30 loose bodies, 10 agents, a moving character and things that spin.
void BusyFrame(benchmark::State& state) {
    Engine run({});
    BuildMap();
    nav::AddData(nav::Bake());
    Travel travel;
    for (int i = 0; i < 200; ++i) AddBox(Anywhere(), {9, 5, 9}).AsTrigger();
    for (int i = 0; i < 30; ++i) {
        Object& crate = AddBox(Anywhere() + kUp * 10.f, Vec3(2)).GetObject();
        crate.Add<RigidBody>();
        crate.Add<Hopper>();
        Track(crate, travel.bodies);
    }
    for (int i = 0; i < 10; ++i) {
        Object& walker = Object::Create("Agent", Anywhere());
        walker.Add<CapsuleCollider>(1, 5, kUp * 2.5f);
        walker.Add<NavAgent>();
        walker.Add<Wanderer>();
        Track(walker, travel.agents);
    }
    Object& hero = Object::Create("Hero");
    hero.Add<CharacterController>();
    hero.Add<Runner>().triggers = &travel.triggers;
    Track(hero, travel.hero);
    for (int i = 0; i < 259; ++i) Object::Create("Coin", Anywhere()).Add<Spinner>();

    run.Step(Time::kFixedStep);
    std::vector<double> frames;
    frames.reserve(1 << 16);
    for (auto _ : state) {
        const double start = ThreadMs();
        run.Step(Time::kFixedStep);
        frames.push_back(ThreadMs() - start);
    }

    // A rebuilt tile or a new path may make one frame slower than the rest. Processor time, so that a frame in which
    // another program had the core does not count as slow.
    std::ranges::sort(frames);
    state.counters["p99Ms"] = frames[frames.size() * 99 / 100];
    state.counters["slowestMs"] = frames.back();
    // Speeds in units per simulated second, and triggers met per simulated minute.
    const double seconds = static_cast<double>(state.iterations()) * Time::kFixedStep;
    state.counters["objects"] = static_cast<double>(scenes::Roots().size());
    state.counters["heroSpeed"] = travel.hero / seconds;
    state.counters["agentSpeed"] = travel.agents / seconds / 10;
    state.counters["bodySpeed"] = travel.bodies / seconds / 30;
    state.counters["triggersPerMin"] = travel.triggers / seconds * 60;
}

void StillFrame(benchmark::State& state) {
    Engine run({});
    BuildMap();
    run.Step(Time::kFixedStep);
    for (auto _ : state) run.Step(Time::kFixedStep);
}

void BakeNavMesh(benchmark::State& state) {
    Engine run({});
    BuildMap();
    for (auto _ : state) nav::AddData(nav::Bake());
}

void FindPathAcrossMap(benchmark::State& state) {
    Engine run({});
    BuildMap();
    nav::AddData(nav::Bake());
    for (auto _ : state) benchmark::DoNotOptimize(nav::FindPath(kMapSize * -0.45f, Anywhere()));
}

BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BakeNavMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(FindPathAcrossMap)->Unit(benchmark::kMillisecond);

}  // namespace
