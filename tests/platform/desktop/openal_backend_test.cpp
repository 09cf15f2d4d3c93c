#include "platform/desktop/openal_backend.h"

#include <fstream>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/reopening_backend.h"
#include "support/game_test.h"

namespace {

using Samples = std::vector<float>;

constexpr int frequency = OpenAlBackend::loopbackFrequency;

float Peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float x) { return std::abs(x); }));
}

/// The left channel of a clip from `first` on, wrapping round at its end.
Samples Decode(const AudioClip& clip, int first, int count) {
    const std::vector<std::int16_t> all = ClipReader(clip).Read(0, clip.GetSampleCount());
    Samples left;
    for (int i = first; i < first + count; ++i) left.push_back(all[i % clip.GetSampleCount() * clip.GetChannelCount()]);
    return left;
}

/// 1 for the same wave at any level, allowing for the mixer's short delay.
double Likeness(const Samples& heard, const Samples& expected) {
    constexpr int maxDelay = 128;
    double best = 0;
    for (int delay = 0; delay < maxDelay; ++delay) {
        double product = 0, heardEnergy = 0, expectedEnergy = 0;
        for (std::size_t i = 0; i + maxDelay < heard.size(); i += 13) {
            product += heard[i + delay] * expected[i];
            heardEnergy += heard[i + delay] * heard[i + delay];
            expectedEnergy += expected[i] * expected[i];
        }
        best = std::max(best, product / std::sqrt(heardEnergy * expectedEnergy));
    }
    return best;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool isAddressSanitized = true;
#elif defined(__has_feature)
constexpr bool isAddressSanitized = __has_feature(address_sanitizer);
#else
constexpr bool isAddressSanitized = false;
#endif

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

}  // namespace

// The mixer makes room for hundreds of voices where the game plays a few dozen.
TEST(OpenAlMemoryTest, TheVoicesNeverPlayedAreNotHeldResident) {
    if (isAddressSanitized) GTEST_SKIP() << "a sanitized build leaves the mixer's memory to its own allocator";
    constexpr long mostKiB = 4 * 1024;
    // The library loads its back ends, such as a sound server's client, at the first device it opens.
    ASSERT_TRUE(OpenAlBackend::OpenLoopback());
    const long before = ResidentKiB();
    const Shared<OpenAlBackend> backend = OpenAlBackend::OpenLoopback();
    ASSERT_TRUE(backend);
    EXPECT_LT(ResidentKiB() - before, mostKiB);
}

// The system joins mappings that touch: what follows the mixer's voices in theirs is no voice, and may be in use, so
// that a page of zeros there could be written between the look and the giving back.
TEST(OpenAlMemoryTest, OnlyThePagesOfTheVoicesThatTheTableNamesAreGivenBack) {
    if (isAddressSanitized) GTEST_SKIP() << "a sanitized build leaves the mixer's memory to its own allocator";
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t voiceCount = 64, voicePages = 2, pagesAfter = 32;
    const std::size_t bytes = (1 + voiceCount * voicePages + pagesAfter) * page;
    auto* const guard = static_cast<std::byte*>(
        mmap(nullptr, page + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(guard, MAP_FAILED);
    // The mixer's own table, mapped next, lies below: a page of no access keeps the two mappings apart.
    ASSERT_EQ(mprotect(guard, page, PROT_NONE), 0);
    std::byte* const start = guard + page;
    // A table as the mixer lays it out, its voices from the second page on, with other memory after them.
    auto* const table = reinterpret_cast<std::uintptr_t*>(start + 16);
    for (std::size_t voice = 0; voice < voiceCount; ++voice) {
        table[voice] = reinterpret_cast<std::uintptr_t>(start + (1 + voice * voicePages) * page);
    }
    for (std::size_t offset = page; offset < bytes; offset += page) start[offset] = std::byte{0};
    const auto isResident = [&](std::size_t first, std::size_t count) {
        std::vector<unsigned char> pages(bytes / page);
        mincore(start, bytes, pages.data());
        return std::all_of(pages.begin() + first, pages.begin() + first + count, [](unsigned char p) { return p & 1; });
    };
    ASSERT_TRUE(isResident(1, bytes / page - 1));

    const Shared<OpenAlBackend> backend = OpenAlBackend::OpenLoopback();
    ASSERT_TRUE(backend);
    EXPECT_FALSE(isResident(1, 1)) << "a voice's page of zeros is given back";
    EXPECT_TRUE(isResident(1 + voiceCount * voicePages, pagesAfter)) << "what follows the voices stays";
    munmap(guard, page + bytes);
}

class OpenAlTest : public GameTest {
protected:
    OpenAlTest() { AudioBackend::Install(backend); }
    ~OpenAlTest() override { AudioBackend::Install(nullptr); }

    /// The left channel of so many frames of play.
    Samples Listen(int frames) {
        Samples left;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const Samples mixed = backend->Mix(frequency / Time::framesPerSecond);
            for (std::size_t i = 0; i < mixed.size(); i += 2) left.push_back(mixed[i]);
        }
        return left;
    }

    const Shared<OpenAlBackend> backend = OpenAlBackend::OpenLoopback();
    const Shared<AudioClip> effect = Resources::Load<AudioClip>("impacts/explosion_small");
    const Shared<AudioClip> music = Resources::Load<AudioClip>("music/menu");
    AudioSource& source = Add<AudioSource>();
};

TEST_F(OpenAlTest, AnEffectIsHeardAtTheProductOfItsVolumesUntilItIsStopped) {
    source.PlayOneShot(effect);
    const Samples full = Listen(10);
    EXPECT_GT(Likeness(full, Decode(*effect, 0, frequency)), 0.95);
    source.Stop();
    Listen(30);
    EXPECT_LT(Peak(Listen(2)), 1e-3f);

    source.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    source.PlayOneShot(effect, 0.5f);
    EXPECT_NEAR(Peak(Listen(10)) / Peak(full), 0.125f, 0.02f);
}

TEST_F(OpenAlTest, AnEffectSoundsOnWhenWhatWasDecodedIsForgottenAndIsDecodedAgainWhenNextPlayed) {
    constexpr int perFrame = frequency / Time::framesPerSecond;
    source.PlayOneShot(effect);
    Listen(1);
    backend->ForgetDecoded();
    EXPECT_GT(Likeness(Listen(9), Decode(*effect, perFrame, frequency)), 0.95);
    Listen(60);

    backend->ForgetDecoded();
    source.PlayOneShot(effect);
    EXPECT_GT(Likeness(Listen(10), Decode(*effect, 0, frequency)), 0.95);
}

TEST_F(OpenAlTest, MusicStreamsAcrossItsLoopPointAndResumesWhereItPaused) {
    const int start = music->GetSampleCount() - frequency;
    source.SetClip(music);
    source.SetLoop(true);
    source.SetTimeSamples(start);
    source.Play();
    EXPECT_GT(Likeness(Listen(240), Decode(*music, start, 4 * frequency)), 0.95);

    source.Pause();
    Listen(30);
    EXPECT_LT(Peak(Listen(2)), 1e-3f);
    source.Play();
    EXPECT_GT(Likeness(Listen(60), Decode(*music, 3 * frequency, frequency)), 0.95);
}

TEST_F(OpenAlTest, ANegativePitchPlaysBackwards) {
    source.SetClip(music);
    source.SetTime(5);
    source.SetPitch(-1);
    source.Play();
    Samples expected = Decode(*music, 4 * frequency, frequency);
    std::ranges::reverse(expected);
    EXPECT_GT(Likeness(Listen(60), expected), 0.95);
}

TEST_F(OpenAlTest, AFloodOfEffectsNeitherClipsNorDisplacesTheMusic) {
    for (int i = 0; i < 400; ++i) source.PlayOneShot(effect);
    const float peak = Peak(Listen(10));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.001f);
    source.Stop();
    Listen(300);

    AudioSource& player = Add<AudioSource>();
    player.SetClip(music);
    player.SetVolume(0.1f);
    player.Play();
    for (int i = 0; i < 400; ++i) source.PlayOneShot(AudioClip::CreateSilent(1));
    EXPECT_GT(Likeness(Listen(30), Decode(*music, 0, frequency)), 0.95);
}

// The library cannot be made to lose a device here, so a wrapper says when one is lost.
class OpenAlReopeningTest : public GameTest {
protected:
    struct Pullable : AudioBackend {
        void Play(std::span<const Voice> voices) override { device->Play(voices); }
        bool IsLost() const override { return isLost; }

        const Shared<OpenAlBackend> device = OpenAlBackend::OpenLoopback();
        bool isLost = false;
    };

    OpenAlReopeningTest() { AudioBackend::Install(backend); }
    ~OpenAlReopeningTest() override { AudioBackend::Install(nullptr); }

    /// The left channel of so many frames of play, from the device open at each.
    Samples Listen(int frames) {
        Samples left;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const Samples mixed = current.lock()->device->Mix(frequency / Time::framesPerSecond);
            for (std::size_t i = 0; i < mixed.size(); i += 2) left.push_back(mixed[i]);
        }
        return left;
    }

    /// Held only by the back end, since two devices may not be open at once.
    std::weak_ptr<Pullable> current;
    const Shared<ReopeningBackend> backend = std::make_shared<ReopeningBackend>([this] {
        auto device = std::make_shared<Pullable>();
        current = device;
        return device;
    });
    const Shared<AudioClip> music = Resources::Load<AudioClip>("music/menu");
    AudioSource& source = Add<AudioSource>();
};

TEST_F(OpenAlReopeningTest, MusicComesBackOnTheNewDeviceWhereThePlayHasGotTo) {
    source.SetClip(music);
    source.Play();
    Listen(120);
    EXPECT_GT(Likeness(Listen(60), Decode(*music, 2 * frequency, frequency)), 0.95);

    const std::weak_ptr<Pullable> lost = current;
    current.lock()->isLost = true;
    const int at = source.GetTimeSamples();
    const Samples heard = Listen(60);
    EXPECT_TRUE(lost.expired());
    EXPECT_GT(Likeness(heard, Decode(*music, at, frequency)), 0.95);
    TakeWarnings();
}
