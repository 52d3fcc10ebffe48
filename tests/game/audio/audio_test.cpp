/*
 * Plays game audio into a loopback device and judges it by measured loudness. Listen runs the game
 * and the mixer in step, one frame of samples for each frame of game time, so fades and mutes
 * advance while they are measured. Every measurement therefore also moves time on, and the order
 * of the Listen and Loudness calls is part of each test.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/input/input.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

// Listens to the game through the loopback device.
class AudioTest : public TablesTest {
protected:
    AudioTest() { Core::Audio->Init(); }

    // The loudness of the left and the right channel over the next seconds.
    Vec2 Listen(float seconds) {
        constexpr int kSamplesPerFrame = SoundDevice::kLoopbackRate / 60;
        const int frames = RoundToInt(seconds / kFrame);
        Vec2 energy(0);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            device.Update();
            const std::vector<float> samples = device.Mix(kSamplesPerFrame);
            // Samples are interleaved, with even indices left and odd ones right.
            for (size_t i = 0; i < samples.size(); ++i) energy[int(i % 2)] += samples[i] * samples[i];
        }
        // The root mean square of each channel, so the result does not grow with the listening
        // time.
        return glm::sqrt(energy / float(frames * kSamplesPerFrame));
    }
    float Loudness(float seconds) { return glm::length(Listen(seconds)); }

    static constexpr float kSilence = 1e-4f;
    SoundDevice device{SoundDevice::Output::Loopback};
};

TEST_F(AudioTest, MusicFadesInAndOut) {
    Core::Audio->PlayLobbyTheme();
    const float start = Loudness(0.1f);
    Listen(1);
    const float full = Loudness(2);
    EXPECT_GT(full, 0.02f);
    EXPECT_LT(start, full / 3);

    Core::Audio->PauseLobbyTheme();
    EXPECT_GT(Loudness(0.5f), full / 4) << "it does not break off";
    Listen(1);
    EXPECT_LT(Loudness(0.5f), kSilence);
}

TEST_F(AudioTest, EachSwitchSilencesItsOwnGroup) {
    Core::LocalSettings->SetMusic(false);
    Core::Audio->PlayBattleTheme();
    EXPECT_LT(Loudness(2), kSilence);
    Core::Audio->PlayUI(AudioManager::UISoundType::Reward);
    EXPECT_GT(Loudness(3), 0.005f);

    Core::LocalSettings->SetSound(false);
    Core::Audio->PlayUI(AudioManager::UISoundType::Reward);
    EXPECT_LT(Loudness(1), kSilence);
    Core::LocalSettings->SetMusic(true);
    // The battle theme was started while music was off and is not started again, so the switch
    // must mute it rather than cancel it.
    EXPECT_GT(Loudness(1), 0.02f);
}

TEST_F(AudioTest, DistanceFadesAWorldSound) {
    Build(R"({"at": [100, 0, 0], "turn": 180, "AudioListener": {}})");
    const auto hear = [&](Vec3 offset) {
        Core::Audio->PlayWorldAudio("battle/explosion", Vec3(100, 0, 0) + offset);
        return Listen(3);
    };
    const float close = glm::length(hear({0, 0, 1}));
    // Loudness is full up to 5 units, half at 10 and gone at 15, as on a straight line between 5
    // and 15.
    EXPECT_NEAR(glm::length(hear({0, 0, 5})) / close, 1, 0.05f);
    EXPECT_NEAR(glm::length(hear({0, 0, -10})) / close, 0.5f, 0.05f);
    EXPECT_LT(glm::length(hear({0, 0, 15})), kSilence);
    const Vec2 fromTheRight = hear({4, 0, 0});
    // The listener is turned by 180 degrees, yet positive x still sounds on the right.
    EXPECT_GT(fromTheRight.y, fromTheRight.x * 1.2f) << "whichever way the hero faces";
}

TEST_F(AudioTest, OnlyALateTouchEndsAMute) {
    Core::Audio->PlayLobbyTheme();
    Core::Audio->Mute();
    // The finger goes down right after the mute and stays down, so this early touch must not bring
    // the sound back during the first 0.9 seconds.
    InputFeed::Press(0, {1, 1});
    EXPECT_LT(Loudness(0.9f), kSilence);
    EXPECT_GT(Loudness(1), 0.02f);
}

}  // namespace
}  // namespace ferro
