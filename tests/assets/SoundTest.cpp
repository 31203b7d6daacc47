/*
 * Tests the sounds in two ways: by measuring the built wave files and by running the synthesiser
 * on short scores. Both go through decode(), which turns a file into numbers between -1 and 1, and
 * the small functions after it measure loudness, likeness and clicks. Scores and their output live
 * in m_data, so the built assets stay untouched.
 */
#include <SDL_audio.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <set>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

constexpr std::size_t kSampleRate = 44100;

/// The left channel, full scale being 1.
using Samples = std::vector<double>;

Samples decode(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // These are EXPECT checks because ASSERT cannot be used in a function that returns a value.
    // After a failed load the size stays 0, and the callers get no samples.
    EXPECT_TRUE(SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) << file << ": " << SDL_GetError();
    EXPECT_EQ(format.freq, static_cast<int>(kSampleRate));
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    const std::span interleaved(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16));
    // The parameter is an int, so the absolute value of -32768 does not overflow.
    EXPECT_TRUE(std::ranges::all_of(interleaved, [](int sample) { return std::abs(sample) < 30000; })) << "it clips";

    Samples samples;
    // Channels alternate, so stepping by their number picks the left one.
    for (std::size_t i = 0; i < interleaved.size(); i += format.channels) samples.push_back(interleaved[i] / 32768.0);
    SDL_FreeWAV(bytes);
    return samples;
}

Samples decodeAsset(std::string_view name) {
    return decode(builtAssetFolder() / "mfx" / name);
}

double dot(std::span<const double> a, std::span<const double> b) {
    // Stops at the end of the shorter sound.
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.0);
}

double decibelsOf(std::span<const double> samples) {
    // The mean power in decibels: a steady 1 gives 0 and a steady 0.01 gives -40. Silence gives
    // minus infinity, which fails any lower limit, but the samples must not be empty.
    return 10 * std::log10(dot(samples, samples) / static_cast<double>(samples.size()));
}

/// A click is a sharp bend in the wave.
double sharpestBend(std::span<const double> samples) {
    double sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // The second difference: 0 along a straight line, and 0.5 where 0, 0 is followed by 0.5.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

class SoundTest : public EngineTest {
protected:
    /// Runs the synthesiser, whose output goes to `m_data`. Returns its complaint.
    std::string synthesise(std::string_view score) const {
        // The shell sends the complaints to a file in m_data and empties it on each run, so an old
        // complaint cannot be read again.
        const std::string command =
            fmt::format("'{0}' --out '{1}' '{2}' 2> '{1}/errors'", (builtProgramFolder() / "orbvale-synth").string(),
                        m_data.path().string(), m_data.write("test.score", score).string());
        const bool succeeded = std::system(command.c_str()) == 0;
        // Failure and a complaint must come together; neither may occur alone.
        EXPECT_EQ(succeeded, m_data.read("errors").empty());
        return m_data.read("errors");
    }
};

TEST_F(SoundTest, TheTableHasEveryKeyThatTheGamePlays) {
    std::set<std::string> expected{"BTN_CLICK", "POP_WARN"};
    for (const char* name :
         {"BLOCK_SWAP",     "BLOCK_SWAP_FAIL", "BLOCK_REMOVE",   "BLOCK_MOVEEND",       "SHUFFLE",
          "FINDMINI",       "OUTMIRROR",       "WARPOUT",        "NORMALOUT",           "SPECIAL_MAKE",
          "SPECIAL_BOMB",   "SPECIAL_COPY",    "SPECIAL_STRIPE", "SPECIAL_STRIPE_BOMB", "CLONE_SWAMP",
          "CLONE_ICE",      "ITEM_HAMMER",     "ITEM_DYNAMITE",  "ITEM_BTNCLICK",       "STAR_GAGE",
          "COMBO",          "MESSAGEOUT",      "RESULT_SUCCESS", "RESULT_FAIL",         "RESULT_STAR",
          "RESULT_STAR_END"}) {
        expected.insert(fmt::format("SND_GAME_{}", name));
    }
    for (const char* name :
         {"TREASURE_POP", "STAGE_SHOP_OPEN", "SIDE_MENU_OPEN", "SIDE_MENU_CLOSE", "DAY_GIFT", "DAY_GIFT_RUN"}) {
        expected.insert(fmt::format("SND_MENU_{}", name));
    }

    // Must be set before open(), so that the test needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().open());
    std::set<std::string> playable;
    for (const auto& [key, file] : readDictionary("raw/SoundEffects.plist")) {
        // A key counts only if its file really plays; 0 stands for failure. Comparing whole sets
        // then catches missing and surplus keys alike.
        if (audio().playEffect("mfx/" + file) != 0) playable.insert(key);
    }
    EXPECT_EQ(playable, expected);
    audio().end();
}

TEST_F(SoundTest, EffectsAreAudibleCleanAtBothEndsAndUnlikeEachOther) {
    std::vector<std::pair<std::string, Samples>> heard;
    for (const auto& [key, file] : readDictionary("raw/SoundEffects.plist")) {
        SCOPED_TRACE(key);
        const Samples samples = decodeAsset(file);
        ASSERT_FALSE(samples.empty());
        EXPECT_GT(decibelsOf(samples), -40);
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.001);
        for (const auto& [otherKey, other] : heard) {
            // The correlation does not depend on volume: the same sound at half strength still
            // gives 1. The absolute value below also catches a copy turned upside down.
            const double likeness = dot(samples, other) / std::sqrt(dot(samples, samples) * dot(other, other));
            EXPECT_LT(std::abs(likeness), 0.8) << otherKey;
        }
        heard.emplace_back(key, samples);
    }
    EXPECT_FALSE(heard.empty());
}

TEST_F(SoundTest, LoopsAreLongNeverSilentAndJoinWithoutAClick) {
    for (const char* name : {"snd01.wav", "snd02.wav"}) {
        SCOPED_TRACE(name);
        const Samples samples = decodeAsset(name);
        ASSERT_GE(samples.size(), 30 * kSampleRate);
        for (std::size_t start = 0; start + kSampleRate <= samples.size(); start += kSampleRate) {
            EXPECT_GT(decibelsOf(std::span(samples).subspan(start, kSampleRate)), -40) << start / kSampleRate << " s";
        }
        // The last two samples followed by the first two, as heard when the loop starts over. The
        // bend there may be at most twice the sharpest one in the last tenth of a second.
        const Samples join{samples.end()[-2], samples.back(), samples[0], samples[1]};
        EXPECT_LE(sharpestBend(join), 2 * sharpestBend(std::span(samples).last(kSampleRate / 10)));
        audio().playMusic(fmt::format("mfx/{}", name), true);
        EXPECT_TRUE(audio().isMusicPlaying());
    }
}

TEST_F(SoundTest, ANoteHasItsPitchAndLevelAndRingsOverTheEndOfALoop) {
    // Four beats at tempo 120 last two seconds. A4 starts on the fourth beat, at 1.5 s, and is
    // held for three beats up to 3 s, so its last second has to sound at the start of the loop.
    ASSERT_EQ(synthesise("instrument sine\n tone\n"
                         "sound loop bars=1 tempo=120 reverb=0 loudness=-20\n play sine step=1 : . . . A4 - -\n"),
              "");
    const Samples samples = decode(m_data.path() / "mfx/loop.wav");
    ASSERT_EQ(samples.size(), 2 * kSampleRate);

    int cycles = 0;
    // Counts the upward zero crossings in one second, which is the frequency in hertz.
    for (std::size_t i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(decibelsOf(std::span(samples).first(kSampleRate)), -20, 0.1);
    // At 1.25 s the held note has ended and the next has not begun; with no reverb the value is
    // exactly 0.
    EXPECT_EQ(samples[kSampleRate * 5 / 4], 0);
}

TEST_F(SoundTest, AMistakeInAScoreIsNamedWithItsLine) {
    // Two lines are put before each score, so its own first line is number 3. Faults of a whole
    // sound, such as silence, are reported at the line that starts it.
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\n play sine : H4", "test.score:4: not a note"},
        {"sound a\n play oboe : C4", "test.score:4: unknown instrument"},
        {"sound a volume=3", "test.score:3: unknown setting"},
        {"sound a loudness=high", "test.score:3: not a number"},
        {"sound a bars=2\n play sine step=1 : C4 D4 E4\n | F4", "test.score:5: too many or too few beats"},
        {"sound a\n play sine : . .", "test.score:3: a is silent"},
        {"sound a loudness=-1\n play sine : C4", "test.score:3: a is too loud"},
        {"sound a\nsound a", "test.score:4: sound defined twice"},
    };
    for (const auto& [score, complaint] : cases) {
        EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint,
                            synthesise(fmt::format("instrument sine\n tone\n{}", score)));
    }
    // None of the failed runs may leave a sound table behind.
    EXPECT_FALSE(readFile(m_data.path() / "raw/SoundEffects.plist"));
}

}  // namespace
}  // namespace orb
