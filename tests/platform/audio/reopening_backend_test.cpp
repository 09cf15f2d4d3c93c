#include "platform/audio/reopening_backend.h"

#include <cmath>
#include <deque>

#include "platform/audio/audio_source.h"
#include "support/game_test.h"

namespace {

/// A device that hears what it is given until it is pulled out.
struct FakeDevice : AudioBackend {
    void Play(std::span<const Voice> voices) override {
        heard.assign(voices.begin(), voices.end());
        ++frames;
    }
    bool IsLost() const override { return isLost; }

    std::vector<Voice> heard;
    int frames = 0;
    bool isLost = false;
};

}  // namespace

class ReopeningBackendTest : public GameTest {
protected:
    ReopeningBackendTest() {
        AudioBackend::Install(backend);
        music.SetClip(AudioClip::CreateSilent(10));
        music.SetLoop(true);
        music.Play();
    }
    ~ReopeningBackendTest() override { AudioBackend::Install(nullptr); }

    /// Pulls out the device that plays, and hands `next` to the next try to open one.
    void Lose(Shared<FakeDevice> next) {
        first->isLost = true;
        if (next) toOpen.push_back(std::move(next));
    }

    const Shared<FakeDevice> first = std::make_shared<FakeDevice>();
    /// The devices there are, one for each try.
    std::deque<Shared<FakeDevice>> toOpen{first};
    int tries = 0;
    const Shared<ReopeningBackend> backend = std::make_shared<ReopeningBackend>([this]() -> Shared<AudioBackend> {
        ++tries;
        if (toOpen.empty()) return nullptr;
        const Shared<FakeDevice> device = toOpen.front();
        toOpen.pop_front();
        return device;
    });
    AudioSource& music = Add<AudioSource>();
};

TEST_F(ReopeningBackendTest, TheSoundCarriesOnFromTheSourcesClocksOnTheDeviceThatIsThereAfterALoss) {
    RunSeconds(3);
    const auto second = std::make_shared<FakeDevice>();
    Lose(second);
    const int framesHeard = first->frames;
    RunFrames(1);

    EXPECT_EQ(first->frames, framesHeard) << "nothing more goes to a lost device";
    EXPECT_EQ(first.use_count(), 1) << "the lost device is closed before another is opened";
    EXPECT_EQ(tries, 2);
    ASSERT_EQ(second->heard.size(), 1u);
    EXPECT_EQ(second->heard[0].clip, music.GetClip());
    EXPECT_NEAR(second->heard[0].time, 3, 0.05);
    EXPECT_EQ(TakeWarnings().Count(), 1);
}

TEST_F(ReopeningBackendTest, PlayGoesOnSilentlyWhileThereIsNoDeviceWhichIsLookedForLessOftenEachTime) {
    constexpr int wait = ReopeningBackend::framesBetweenTries;
    RunSeconds(3);
    Lose(nullptr);
    RunFrames(wait);
    EXPECT_EQ(tries, 2) << "once at the loss";
    EXPECT_FALSE(backend->GetDevice());
    EXPECT_TRUE(music.IsPlaying());
    RunFrames(1);
    EXPECT_EQ(tries, 3);
    RunFrames(2 * wait - 1);
    EXPECT_EQ(tries, 3) << "a try that found nothing waits twice as long for the next";

    // A device that goes away as soon as it is opened is not opened again at every frame.
    const auto flaky = std::make_shared<FakeDevice>();
    flaky->isLost = true;
    toOpen.push_back(flaky);
    RunFrames(1);
    EXPECT_EQ(tries, 4);
    const auto third = std::make_shared<FakeDevice>();
    toOpen.push_back(third);
    RunFrames(4 * wait - 1);
    EXPECT_EQ(tries, 4);
    RunFrames(1);
    EXPECT_EQ(tries, 5);
    ASSERT_EQ(third->heard.size(), 1u);
    // The music loops every 10 s.
    EXPECT_NEAR(third->heard[0].time, std::fmod(3 + 7.0 * wait / Time::framesPerSecond, 10), 0.05);
    TakeWarnings();
}

TEST_F(ReopeningBackendTest, AMachineWithoutSoundIsLookedAtAtMostOnceAMinute) {
    Lose(nullptr);
    RunSeconds(600);
    // Tries after 2, 4, 8, 16, 32 and 60 s, then once a minute.
    EXPECT_LE(tries, 2 + 5 + 10);
    EXPECT_GE(tries, 2 + 5 + 8);
    TakeWarnings();
}
