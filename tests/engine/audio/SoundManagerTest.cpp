/*
 * Mirrors the sound manager in a map from clip key to volume, kept up to date by its play, volume
 * and stop signals, and compares that map after each change. A muted voice stays in the map at
 * volume 0, while a stopped one leaves it.
 */
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Follows the sound manager as a mixer does.
class SoundManagerTest : public test::EngineTest, public Referable {
protected:
    using Volumes = std::map<std::string, float>;

    SoundManagerTest() {
        const auto set = [this](const Voice& voice) { playing[voice.clip.key] = voice.volume; };
        Sounds().onPlay.Connect(*this, set);
        Sounds().onVolume.Connect(*this, set);
        Sounds().onStop.Connect(*this, [this](const Voice& voice) { playing.erase(voice.clip.key); });
    }

    Volumes playing;
};

TEST_F(SoundManagerTest, EachSwitchMutesOnlyItsOwnKind) {
    Sounds().SetMusicMuted(true);
    Sounds().PlayMusic(AudioClip("music_home"));
    Sounds().PlaySound(AudioClip("click"), 0.5f);
    Sounds().PlaySound({});
    // Music started while muted still plays, at 0, which lets the later unmuting raise it to 1.
    EXPECT_EQ(playing, (Volumes{{"music_home", 0}, {"click", 0.5f}}));

    Sounds().SetMusicMuted(false);
    Sounds().SetEffectsMuted(true);
    Sounds().PlaySound(AudioClip("hit"));
    // An effect started while effects are muted does not enter the map, and the click already
    // begun keeps its 0.5.
    EXPECT_EQ(playing, (Volumes{{"music_home", 1}, {"click", 0.5f}}));
}

TEST_F(SoundManagerTest, OneTunePlaysAtATimeAndEndsWithItsScene) {
    Sounds().PlayMusic(AudioClip("music_home"));
    Sounds().PlayMusic(AudioClip("music_find"));
    EXPECT_EQ(playing, (Volumes{{"music_find", 1}}));

    scenes::Register("Quiet", {.build = [] {}});
    scenes::Load("Quiet");
    Step();
    EXPECT_TRUE(playing.empty());
}

TEST_F(SoundManagerTest, ClipWithoutARecipeIsAFaultAndIsNotPlayed) {
    ExpectFaults(1);
    Sounds().PlaySound(AudioClip("no_such_sound"));
    EXPECT_TRUE(playing.empty());
}

TEST_F(SoundManagerTest, SourceFollowsDistanceMuteAndItsObject) {
    Object& player = Object::Create("Player");
    player.tag = "Player";
    auto& source = Object::Create("Sleeper").Add<AudioSource>();
    source.fullDistance = 10;
    source.silentDistance = 30;
    source.Play(AudioClip("boss_sleep"), true);

    // Full up to 10 and silent from 30, the volume at 20 is the square of the remaining half,
    // 0.25. Going to 50 before 20 shows that a silent source keeps its voice.
    for (const auto& [distance, volume] : {std::pair{5.f, 1.f}, {50.f, 0.f}, {20.f, 0.25f}}) {
        player.SetPosition({distance, 0, 0});
        Step();
        EXPECT_EQ(playing, (Volumes{{"boss_sleep", volume}})) << distance;
    }
    Sounds().SetEffectsMuted(true);
    Step();
    EXPECT_EQ(playing, (Volumes{{"boss_sleep", 0}}));

    source.GetObject().Destroy();
    Step();
    EXPECT_TRUE(playing.empty());
}

}  // namespace
}  // namespace engine
