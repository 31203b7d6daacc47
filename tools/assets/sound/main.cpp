/*
 * Reads every score into one Score before it renders the first sound, so a sound may use an
 * instrument that a later file brings; each sound then becomes a WAV file, and the effect table is
 * written last.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "sound/Mix.h"
#include "sound/Output.h"

namespace orb::synth {
namespace {

void synthesise(const std::vector<std::string>& files, const std::filesystem::path& assets) {
    Score score;
    for (const std::string& file : files) readScore(file, score);

    std::map<std::string, std::string> effects;
    for (const Sound& sound : score.sounds) {
        const std::string name = sound.name + ".wav";
        writeWav(assets / "mfx" / name, mix(sound, score));
        // Loops get their WAV file but stay out of the table, which maps a sound's name to its
        // file, such as "tap" to "tap.wav".
        if (!sound.isLoop()) effects[sound.name] = name;
    }
    writeEffectTable(assets / "raw" / "SoundEffects.plist", effects);
}

}  // namespace
}  // namespace orb::synth

int main(int argc, char** argv) {
    CLI::App options("Renders the game's sound effects and music from their scores");
    std::vector<std::string> files;
    std::string assets;
    options.add_option("scores", files, "Instruments and sounds, in any order")->required();
    options.add_option("--out", assets, "The asset folder to fill")->required();
    CLI11_PARSE(options, argc, argv);
    try {
        orb::synth::synthesise(files, assets);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
