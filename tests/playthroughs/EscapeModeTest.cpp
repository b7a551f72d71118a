/*
 * Plays the wave mode from theft to delivery, along with its shop, gates, thieves and separate
 * savings. The lane runs from the beach toward lower z, zone after zone, while waves travel the
 * other way. Tests about chance and timing use the real waves and wait for gaps; the others call
 * PlayCalm, which empties the wave table but keeps a copy, and then send single waves from that
 * copy where they want them.
 */
#include "content/escape/EscapeLayout.h"
#include "engine/audio/SoundManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Layers.h"
#include "game/data/BrainRootDataController.h"
#include "game/modes/escape/BrainrotPool.h"
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"
#include "game/modes/escape/TsunamiModel.h"
#include "game/world/npc/NpcController.h"
#include "game/world/tutorial/LineDirectionSystem.h"
#include "support/Files.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using content::escape::ZoneStart;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr GameMode kEscape = GameMode::EscapeTsunamiForBrainrots;
constexpr GameMode kMainMode = GameMode::DontWakeBrainrot;

class EscapeMode : public StealTest {
protected:
    // Puts the online reward popup off to 999 seconds, so that it does not open in the middle of a
    // test.
    EscapeMode() { RestartWithRemoteValues(R"({"time_show_online_time_reward_popup": 999})"); }

    static EscapeTsunamiForBrainrotsManager& Manager() { return *EscapeTsunamiForBrainrotsManager::Instance(); }
    // A pool's stock is the child list of its object, so its size drops when a brainrot is taken
    // and grows again on a refill. The returned reference follows those changes; compare sizes
    // saved beforehand.
    static const std::vector<Object*>& Stock(int zone) { return Manager().brainrotPools[zone]->GetObject().Children(); }
    /// The one with the most time left, which will still be there on arrival.
    static BrainRootController& Freshest(int zone) {
        const auto timeLeft = [](const Object* brainrot) {
            return brainrot->Require<BrainRootController>().TimeExist();
        };
        return std::ranges::max(Stock(zone), {}, timeLeft)->Require<BrainRootController>();
    }
    // Takes z first and x second, the reverse of At, because most places here are in the middle of
    // the lane.
    static Vec3 OnLane(float z, float x = 0) { return content::escape::At(x, z); }
    static bool IsAtStart() { return Distance(RequirePlayer().Position(), Manager().beginPos->Position()) < 1; }

    /// Alone, and with no waves but those of `SendWave`.
    void PlayCalm() {
        // The scene has to be running before the waves are stopped, since StopWaves works on the
        // manager's instance.
        PlayAlone(kEscape);
        StopWaves();
    }

    void StopWaves() {
        // Moves the wave table out and leaves an empty one, then hides the waves already under
        // way. Call it once per scene: a second call would overwrite the saved copy with the empty
        // table, and SendWave would find no entry.
        _waves = std::exchange(Manager().waveConfigs.waveConfigs, {});
        for (const auto& wave : Manager().waveObjs) wave->SetActive(false);
    }

    /// Starts a slow wave a little way before a place.
    Ref<TsunamiModel> SendWave(Vec3 toward = RequirePlayer().Position()) {
        auto& wave = Instantiate(_waves.at(0).prefab).Require<TsunamiModel>();
        // Waves move toward higher z, so a start 40 lower lies before the place and the wave rolls
        // over it. The default place is read at each call, so it is where the player stands at
        // that moment.
        Object& start = Object::Create("start", OnLane(toward.z - 40));
        wave.Initializing(_waves[0], 42, start, Manager().waveEndPos);
        return wave;
    }

    /// The one on the beach side of a zone.
    static Vec3 Shelter(int zone = 1) { return OnLane(ZoneStart(zone) + 12, content::escape::kLaneHalfWidth + 5); }

    /// No wave will be in the zone for that long.
    static bool IsGap(int zone, float seconds) {
        // A wave matters if it has not yet passed 40 beyond the zone's beach side and would reach
        // the zone's far edge in time. For instance, one that is 100 short of that edge at speed
        // 20 covers 80 in 4 seconds and is no threat, but in 6 seconds it covers 120 and is.
        const auto threatens = [&](const Ref<TsunamiModel>& wave) {
            const float z = wave->Position().z;
            return wave->IsActive() && z < ZoneStart(zone) + 40 && z + wave->speed * seconds > ZoneStart(zone + 1);
        };
        return std::ranges::none_of(Manager().waveObjs, threatens);
    }

    /// Waits as a careful player does, a minute at most, for such a gap.
    void WaitForGap(int zone, float seconds) {
        Until([&] { return IsGap(zone, seconds); }, kPatience, "a gap between the waves");
    }

    /// Plays at that speed number as a careful player does: from shelter to shelter in gaps, and at the shelter before
    /// the zone waits a minute at most for a gap long enough to fetch one of its brainrots and reach the next shelter.
    bool FetchesCarefully(int zone, int speedNumber) {
        PlayAlone(kEscape);
        const UpgradeSpeedEntity& gainOne = Manager().upgradeConfigs.upgradeSpeeds.at(0);
        // Derives the bonus per speed number from the first upgrade and scales it by the numbers
        // above 1, so number 1 has none and number 11 has ten times that amount.
        const float bonus = gainOne.speedMultiply / gainOne.speedGain * static_cast<float>(speedNumber - 1);
        // Both arguments are differences from the present values, so the call lands on the wanted
        // number and bonus whatever the player had before.
        Manager().UpdatePlayerUpgradeSpeedNbr(speedNumber - EscapeTsunamiForBrainrotsManager::PlayerUpgradeSpeedNbr(),
                                              bonus - Manager().PlayerSpeedBonus());
        const float speed = RequirePlayer().moveSpeed + Manager().PlayerSpeedBonus();
        // Seconds to cross a zone at the current speed, with 2 to spare: a zone of 120 at speed 30
        // would need a gap of 4 + 2 = 6 seconds.
        const auto dash = [speed](int to) { return content::escape::kZoneLengths[to] / speed + 2; };
        Walk(OnLane(8));
        // Shelter n lies just before zone n, so crossing zone 0 leads to shelter 1, and so on. For
        // zone 2 the loop waits for gaps in zones 0 and 1 and ends at shelter 2.
        for (int passed = 0; passed < zone; ++passed) {
            WaitForGap(passed, dash(passed));
            Walk(Shelter(passed + 1));
        }
        // Unlike WaitForGap, this gives up with false when the minute is over, as finding no gap
        // is a result the caller counts.
        const double end = Time::Now() + kPatience;
        while (!IsGap(zone, dash(zone))) {
            if (Time::Now() > end) return false;
            // A popup may have stopped the game's time, and no wave would move on until it is
            // closed.
            if (Time::Scale() == 0) Back();
            Step();
        }
        Steal(Freshest(zone));
        Walk(Shelter(zone + 1));
        // A wave that caught the player on the way has cost the loot, so carrying it at the next
        // shelter is the proof of success.
        return RequirePlayer().IsCarrying();
    }

    void EnterShop() {
        // A failed ASSERT leaves just this helper and not the calling test, which goes on with its
        // next line.
        ASSERT_EQ(Walk("#SpeedUpgradesNPC"), WalkEnd::Popup);
        UntilPopup("SpeedUpgradesPopup");
    }

    /// Units a second, over the beach.
    float MeasureSpeed() {
        Warp(OnLane(40, -110));
        Look(180, 14);
        Stick({-1, 0});
        // The first second brings the player up to full speed. Only the second one is measured, so
        // the distance covered equals units a second.
        Wait(1);
        const Vec3 from = RequirePlayer().Position();
        Wait(1);
        const float speed = Distance(from, RequirePlayer().Position());
        Stick({0, 0});
        return speed;
    }

    void PassGateTo(GameMode mode) {
        const Object& gate = Find("#GateModel");
        // Both points are in the gate's own space: 10 in front of it, then 5 behind it. The walk
        // thus crosses the gate squarely wherever it stands, and must be cut short by the change
        // of scene.
        Walk(gate.ToWorld({0, 0, 10}));
        ASSERT_EQ(Walk(gate.ToWorld({0, 0, -5})), WalkEnd::SceneChanged);
        UntilScene(ToString(mode));
    }

private:
    // The table taken by StopWaves, from which SendWave draws its first entry; empty before that.
    std::vector<WaveEntity> _waves;
};

TEST_F(EscapeMode, ACarefulPlayerFetchesFromTheFirstTwoPoolsWhichRefill) {
    PlayAlone(kEscape);
    Wait(2.5f);
    EXPECT_THAT(Stock(0), Contains(LineDirectionSystem::Instance()->Target().Get()));
    WaitPastOffers(20);

    for (const int zone : {0, 1}) {
        Walk(OnLane(8));
        WaitForGap(0, 4.5f);
        if (zone == 1) {
            Walk(Shelter());
            WaitForGap(1, 5.5f);
        }
        // Taken before the theft, because the pool shrinks at once and is expected to be back at
        // this size after the delivery.
        const size_t stocked = Stock(zone).size();
        BrainRootController& brainrot = Freshest(zone);
        Steal(brainrot);
        EXPECT_EQ(Stock(zone).size(), stocked - 1);
        EXPECT_FLOAT_EQ(RequirePlayer().moveSpeed, 30);
        if (zone == 1) {
            Walk(Shelter());
            WaitForGap(0, 4);
        }
        CarryHome();
        EXPECT_EQ(brainrot.Config().RarityBrainRoot, ConvertRarityBrainRoot(zone));
        EXPECT_EQ(Stock(zone).size(), stocked);
    }
    EXPECT_EQ(FilledSlots().size(), 2u);
}

TEST_F(EscapeMode, TheThirdPoolIsTooFarForTheFirstSpeedButNotForOneThatWasBought) {
    constexpr int kRuns = 6, kBought = 11;
    std::array<int, 3> fetched{};
    for (int run = 1; run <= kRuns; ++run) {
        // All three cases of a run share one seed and each begins with a restart, so no speed or
        // loot carries over from the case before.
        settings.seed = run;
        for (const auto& [zone, speedNumber, count] :
             {std::tuple(1, 1, &fetched[0]), {2, 1, &fetched[1]}, {2, kBought, &fetched[2]}}) {
            Restart();
            *count += FetchesCarefully(zone, speedNumber);
        }
    }
    // Of six runs, all must succeed in zone 1, at most 3 in zone 2 at the first speed, and at
    // least 5 there at speed number 11.
    EXPECT_EQ(fetched[0], kRuns);
    EXPECT_LE(fetched[1], kRuns / 2);
    EXPECT_GE(fetched[2], kRuns - 1);
}

TEST_F(EscapeMode, AWaveCostsTheBrainrotWhichIsReplacedWhenItsLifeEnds) {
    PlayCalm();
    int hits = 0;
    // Counts the hit sound, so that a wave striking the same player twice shows up as 2.
    Sounds().onPlay.Connect(Manager(), [&hits](const Voice& voice) { hits += voice.clip.key == "hit"; });
    const size_t stocked = Stock(1).size();
    BrainRootController& brainrot = Freshest(1);
    Steal(brainrot);
    // In the middle of the lane the player is thrown straight ahead of the wave, which then catches up.
    Warp(OnLane(ZoneStart(2)));
    SendWave();
    Until([] { return RequirePlayer().IsStunned(); }, 2, "the hit");
    EXPECT_FALSE(RequirePlayer().IsCarrying());
    EXPECT_FALSE(brainrot.IsKidNapped());
    Until(IsAtStart, 1.2f, "the return");
    Until([] { return !RequirePlayer().IsStunned(); }, 5, "the end of the stun");
    Wait(1);
    EXPECT_TRUE(IsAtStart());
    EXPECT_EQ(hits, 1);

    // Losing the loot does not refill the pool as a delivery does: it stays one short until the
    // brainrot's own time has run out.
    EXPECT_EQ(Stock(1).size(), stocked - 1);
    WaitPastOffers(90);
    EXPECT_EQ(Stock(1).size(), stocked);
}

TEST_F(EscapeMode, SheltersAndTheBeachAreOutOfTheWavesReach) {
    PlayCalm();
    Walk(Shelter());
    Wait(0.5f);
    for (const Vec3 refuge : {RequirePlayer().Position(), OnLane(1)}) {
        Warp(refuge);
        const Ref<TsunamiModel> wave = SendWave();
        Until([&] { return !wave->IsActive(); }, 5, "the end of the wave");
        EXPECT_LT(Distance(RequirePlayer().Position(), refuge), 0.5f);
    }
}

TEST_F(EscapeMode, AWaveIsSeenThroughWhileAnyOfItWashesOverTheCamera) {
    PlayCalm();
    Warp(OnLane(ZoneStart(1)));
    Look(0, 14);
    const Ref<TsunamiModel> wave = SendWave();
    const auto& water = wave->GetObject().Find("Look")->Require<ModelRenderer>();
    int inside = 0;
    while (wave->IsActive() && wave->Position().z < Camera::Main()->Position().z + 80) {
        Step();
        // A distance above zero means the camera is outside the water's bounds, where the tint
        // does not matter.
        if (water.WorldBounds().DistanceTo(Camera::Main()->Position()) > 0) continue;
        ++inside;
        EXPECT_LE(water.material.tint.a, 0.25f) << "at " << wave->Position().z;
    }
    // Without this the test would also pass if the water never reached the camera.
    EXPECT_GT(inside, 0);
}

TEST_F(EscapeMode, TheShieldThatIsOfferedAtTheHitSavesPlayerAndBrainrot) {
    PlayCalm();
    Wait(36);
    Steal(Freshest(0));
    const Vec3 place = RequirePlayer().Position();
    SendWave();
    UntilPopup("ProtectPopup", 3);
    Wait(2);
    Tap("ProtectPopup/freeButton");
    WatchAd();
    Wait(3);
    EXPECT_GT(RequirePlayer().TimeUseShield(), 0);
    EXPECT_TRUE(RequirePlayer().IsCarrying());
    // Still near the place of the theft: the player was neither thrown ahead nor sent back to the
    // start.
    EXPECT_LT(Distance(RequirePlayer().Position(), place), 2);
}

TEST_F(EscapeMode, WavesComeByWeightAtTheirClassSpeedAndAreReused) {
    PlayAlone(kEscape);
    WaveEscapeConfigs& table = Manager().waveConfigs;
    // The comparison gives 1 for fast waves and 0 for the rest, so from here on just fast ones can
    // be drawn.
    for (WaveEntity& entry : table.waveConfigs) entry.spawnRate = entry.level == HardLevel::Fast;
    Wait(100);
    // No more fast waves than can be under way at once, and the scene's first, which was drawn from the shipped
    // weights.
    const float fastSpeed = table.speedBase * table.waveConfigs[3].multiplier;
    const float journey = Distance(Manager().waveStartPos->Position(), Manager().waveEndPos->Position()) / fastSpeed;
    // A journey of 40 seconds with a wave every 12 would allow ceil(3.33) = 4 at once, plus the
    // first, so 5. Without reuse, the 100 seconds above would create more than that.
    EXPECT_LE(Manager().waveObjs.size(), 1 + std::ceil(journey / table.spawnPerTime));

    const Ref<TsunamiModel> wave = Manager().waveObjs.back();
    // Far enough out that the wave cannot reach its end during the second that is measured.
    Until([&] { return wave->IsActive() && wave->Position().z < -1000; });
    const float from = wave->Position().z;
    Wait(1);
    EXPECT_NEAR(wave->Position().z - from, table.speedBase * table.waveConfigs[3].multiplier, 0.1f);
    EXPECT_EQ(wave->configs.name, "Fast");

    wave->isAutoMove = true;
    Until([&] { return wave->Position() == Manager().waveEndPos->Position(); });
    Wait(1);
    // Having reached the end, the wave must be active again and back on the lane, which shows that
    // the same object was sent out anew.
    EXPECT_TRUE(wave->IsActive());
    EXPECT_LT(wave->Position().z, -100);

    // An empty table sends none.
    StopWaves();
    const size_t made = Manager().waveObjs.size();
    Wait(3 * table.spawnPerTime);
    EXPECT_EQ(Manager().waveObjs.size(), made);
    EXPECT_TRUE(std::ranges::none_of(Manager().waveObjs, [](const auto& each) { return each->IsActive(); }));
}

TEST_F(EscapeMode, TheSlotGuideLeadsToTheFreeSlotNearestThePlayer) {
    PlayCalm();
    SlotController& left = PlayerSlot(0);
    SlotController& right = PlayerSlot(7);
    // Fills slots 1 to 6, leaving just 0 and 7 free. The qualified name is needed because this
    // fixture's own Stock, which takes a zone, hides the inherited one.
    for (size_t slot = 1; slot < 7; ++slot) StealTest::Stock(PlayerSlot(slot));
    Steal(Freshest(0));
    const Vec3 gate = Find("@GateBase").Position();
    // Returning to the left slot at last shows that the guide follows the player back and does not
    // stick to its latest choice.
    for (const SlotController* nearest : {&left, &right, &left}) {
        // Far enough for the line to show.
        Warp(Lerp(nearest->Position(), gate, 0.4f));
        Wait(5.2f);
        EXPECT_EQ(LineDirectionSystem::Instance()->Target().Get(), &nearest->GetObject());
    }
}

TEST_F(EscapeMode, AThiefRaidsThePoolsOfItsSpeedWhichRefillAndAWaveSendsItHome) {
    Play(kEscape);
    StopWaves();
    NpcController& thief = Find("#NpcController").Require<NpcController>();
    for (Object* rival : FindAll("#NpcController")) rival->SetActive(rival == &thief.GetObject());
    const Vec3 home = thief.Position();

    thief.agent->speed = 25;
    Warp(OnLane(40, -110));
    const auto carries = [&] { return static_cast<bool>(thief.brainRootController); };
    // The two pools are counted together, as the thief may pick from either at this speed.
    const auto stocked = [] { return Stock(2).size() + Stock(3).size(); };
    const size_t full = stocked();
    Until(carries, 60, "the theft");
    EXPECT_EQ(stocked(), full - 1);
    Until(std::not_fn(carries), 40, "the delivery");
    EXPECT_EQ(stocked(), full);

    // The thief has to be well out on the lane first, or the wave would find it where none can
    // strike.
    Until([&] { return thief.Position().z < -60; }, 40, "the next raid");
    SendWave(thief.Position());
    Until([&] { return Distance(thief.Position(), home) < 10; }, 3, "the thief's return");
}

TEST_F(EscapeMode, SpeedBoughtWithCoinsAndAnAdIsFeltAndSurvivesACrash) {
    PlayCalm();
    EXPECT_THAT(Texts("txtSpeed"), ElementsAre("Speed:1"));
    EXPECT_NEAR(MeasureSpeed(), 30, 0.5f);
    EnterShop();
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Gain1/coinButton");
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), Contains("No Have Coins to Upgrade"));

    AddCoins(50);
    Tap("Gain1/coinButton");
    EXPECT_EQ(Coins(), 0);
    Tap("Gain10/adButton");
    WatchAd();
    // Speed number 1 plus 1 for coins plus 10 for the ad makes 12, so the next offer reads 12 to
    // 17.
    EXPECT_THAT(Texts("Gain5"), ElementsAre("Gain5 Speed", "12", "17", "18000", "Free"));
    EXPECT_THAT(ReadFile(DataFolder() + "/analytics.jsonl"), HasSubstr(R"("gain_10_speed":"10")"));

    KillAndRestart();
    PlayCalm();
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Texts("txtSpeed"), ElementsAre("Speed:12"));
    // Eleven numbers above the first add 22 to the 30 measured before, which is 2 for each number.
    EXPECT_NEAR(MeasureSpeed(), 52, 0.5f);
}

TEST_F(EscapeMode, TheGuideLeadsToTheShopWhichOpensOnceAVisit) {
    PlayCalm();
    Steal(Freshest(0));
    SlotController& slot = CarryHome();
    // Enough for the first upgrade, which is what turns the guide toward the shop.
    AddCoins(50);
    Wait(1.5f);
    Walk(slot.GetObject());
    Wait(2.2f);
    EXPECT_EQ(LineDirectionSystem::Instance()->Target(), Manager().shopPos);

    EnterShop();
    Back();
    // The player is still standing at the shop, and the popup must not open again until they have
    // left and come back.
    Wait(3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Stock(0), Contains(LineDirectionSystem::Instance()->Target().Get()));

    Walk(Manager().beginPos->Position());
    EnterShop();
    Tap("SpeedUpgradesPopup/closeButton");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EscapeMode, AGateCannotBePassedUntilAnAdOpensItForGood) {
    // Starts 10 before the zone and pushes forward through three jumps, so that a gate which can
    // be jumped over is found out too. Being 2 beyond the zone's start counts as passed.
    const auto passes = [this](int zone, float x) {
        Warp(OnLane(ZoneStart(zone) + 10, x));
        Stick({0, 1});
        for (int jump = 0; jump < 3; ++jump) {
            Tap("jumpButton");
            Wait(0.6f);
        }
        Stick({0, 0});
        Wait(1);
        return RequirePlayer().Position().z < ZoneStart(zone) - 2;
    };
    PlayCalm();
    for (const float x : {-50.f, 29.f, 0.f}) EXPECT_FALSE(passes(3, x)) << x;
    Tap("GateEPIC/unlockButton");
    WatchAd();
    EXPECT_TRUE(passes(3, 0));

    Restart();
    PlayCalm();
    // The restart shows that the unlocking was saved, and the next gate that it covered one zone
    // alone.
    EXPECT_TRUE(passes(3, 0));
    EXPECT_FALSE(passes(4, 0));
}

TEST_F(EscapeMode, EachModeKeepsItsOwnCoinsSlotsAndCollection) {
    const auto expectHoldings = [](int64_t coins, int brainrots) {
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(std::ssize(FilledSlots()), brainrots);
        EXPECT_EQ(ServiceLocator::Resolve<BrainRootDataController>().CountBrainRotIsCollected(BrainRootSource::Normal),
                  brainrots);
    };
    PlayCalm();
    for (const int zone : {0, 1}) {
        Steal(Freshest(zone));
        CarryHome();
    }
    // Adding the difference sets an exact total whatever the deliveries have earned. The amounts
    // differ between the modes, so a mix-up would show.
    AddCoins(1000 - Coins());
    PassGateTo(kMainMode);
    expectHoldings(200, 0);

    Steal(SpawnBrainrot(OnLane(35), RarityBrainRoot::RARE));
    CarryHome();
    AddCoins(77 - Coins());
    PassGateTo(kEscape);
    expectHoldings(1000, 2);

    KillAndRestart();
    Play(kMainMode);
    expectHoldings(77, 1);
    UntilVisible("homeButton");
    Tap("homeButton");
    Play(kEscape);
    expectHoldings(1000, 2);
    PassGateTo(kMainMode);
    expectHoldings(77, 1);
}

TEST_F(EscapeMode, ABrainrotReachedWithFullHandsIsOfferedOnceTheyAreFree) {
    PlayCalm();
    BrainRootController& first = SpawnBrainrot(OnLane(10));
    BrainRootController& second = SpawnBrainrot(OnLane(30));
    Steal(first);
    Walk(second.GetObject());
    Tap("dropButton");
    Until([&] { return IsVisible(second.stealButton->GetObject()); }, 1, "the steal button of the one beside");
    Tap(second.stealButton->GetObject());
    // The first brainrot was dropped close by as well, so this makes sure that the button belonged
    // to the second.
    EXPECT_EQ(RequirePlayer().CarriedBrainRoot().Get(), &second);
}

TEST_F(EscapeMode, TheFrameOfTheModeGateIsSolid) {
    PlayCalm();
    const Object& gate = Find("#GateModel");
    Warp(gate.ToWorld({12, 0, 0}));
    Look(YawOf(gate.Position() - RequirePlayer().Position()), 14);
    Stick({0, 1});
    // At speed 30 the player could cover 12 in this time, just the distance to the gate's centre.
    // Stopping between 5 and 8 shows that they did run and that the frame held them.
    Wait(0.4f);
    EXPECT_GT(Distance(RequirePlayer().Position(), gate.Position()), 5);
    EXPECT_LT(Distance(RequirePlayer().Position(), gate.Position()), 8);
}

TEST_F(EscapeMode, TheCameraNeitherLooksThroughTheModeGatesSwirlNorComesDownInThePlayersHead) {
    PlayCalm();
    const Object& gate = Find("#GateModel");
    for (const float side : {-1.f, 1.f}) {
        Warp(gate.ToWorld({0, 0, 3 * side}));
        // Faces the player away from the gate, which puts the camera behind them on the gate's
        // side, where it might pass through the swirl.
        Look(YawOf(RequirePlayer().Position() - gate.Position()), 10);
        Wait(1);
        const Vec3 eye = Camera::Main()->Position(), focus = Camera::Main()->focus.value();
        // Multiplying by the side makes one test serve both: a local z of -2 on side -1 gives 2,
        // so the camera is on the player's side.
        const bool onTheSide = gate.ToLocal(eye).z * side > 0;
        const bool throughTheSwirl =
            physics::Raycast({eye, Normalized(focus - eye)}, Distance(eye, focus), {{layers::kCrown}}).has_value();
        EXPECT_TRUE(onTheSide || !throughTheSwirl) << "on the side of " << side;
        EXPECT_GT(Distance(eye, focus), 4.5f) << "on the side of " << side;
    }
}

TEST_F(EscapeMode, EveryPriceShowsTheModesOwnCoin) {
    PlayCalm();
    for (const char* popup : {"ProtectPopup", "LockBasePopup", "WarningPopup", "SpeedUpgradesPopup", "SkinShopPopup",
                              "GearPopup", "RebuildPopup", "AdBonusTimePopup"}) {
        OpenSamplePopup(popup);
        UntilPopup(popup);
        std::vector<std::string> sprites;
        // Collects the sprites of the whole popup, nested images included, so that one coin of the
        // other mode anywhere in it fails the check.
        for (const auto& image : Find(popup).GetAllInChildren<ui::Image>()) sprites.push_back(image->sprite.key);
        EXPECT_THAT(sprites, testing::Not(Contains("icons/coin"))) << popup;
        Back();
        UntilGone(popup);
    }
}

}  // namespace
}  // namespace test
