#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sound/Signal.h"

/// Both make the file's folder, and throw std::runtime_error if the file cannot be written.
namespace orb::synth {

/// 16-bit stereo.
void writeWav(const std::filesystem::path& file, const Signal& signal);
/// A property list of each effect's file name by its key.
void writeEffectTable(const std::filesystem::path& file, const std::map<std::string, std::string>& effects);

}  // namespace orb::synth
