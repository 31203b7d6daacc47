/*
 * Writes finished sounds as WAV files and the table of effects as a property list. Both are built
 * completely in memory and then go through one function that makes the folder and writes the
 * bytes. The WAV is nested chunks, so the inner ones are put together first and the outer size
 * follows from them.
 */
#include "sound/Output.h"

#include <cstdint>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace orb::synth {
namespace {

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush belongs to the check: without it, a full disk might show only when the stream
    // closes, where the error would be lost.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

// Keeps the lowest `width` bytes, so 44100 in four bytes becomes 44 AC 00 00. A negative value
// arrives in two's complement, and its low bytes are right too.
void appendLittleEndian(std::string& bytes, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
}

// Adds no padding byte, which RIFF wants after an odd body. The bodies here are even: 16 bytes of
// format, and four for each frame.
std::string chunk(std::string tag, const std::string& body) {
    appendLittleEndian(tag, body.size(), 4);
    return tag + body;
}

}  // namespace

void writeWav(const std::filesystem::path& file, const Signal& signal) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 2;
    constexpr int kSampleBytes = 2;

    std::string format;
    appendLittleEndian(format, kPcm, 2);
    appendLittleEndian(format, kChannels, 2);
    appendLittleEndian(format, kSampleRate, 4);
    appendLittleEndian(format, kSampleRate * kChannels * kSampleBytes, 4);
    appendLittleEndian(format, kChannels * kSampleBytes, 2);
    appendLittleEndian(format, 8 * kSampleBytes, 2);

    std::string samples;
    for (const Frame& frame : signal) {
        // Samples must lie within -1 to 1. Beyond that the upper bytes are cut off and the value
        // wraps: 1.1 gives 36044, which reads back as -29492.
        appendLittleEndian(samples, std::lround(frame.left * INT16_MAX), kSampleBytes);
        appendLittleEndian(samples, std::lround(frame.right * INT16_MAX), kSampleBytes);
    }
    writeFile(file, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)));
}

void writeEffectTable(const std::filesystem::path& file, const std::map<std::string, std::string>& effects) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = list.append_child("dict");
    for (const auto& [key, name] : effects) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child("string").text() = name.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    writeFile(file, text.str());
}

}  // namespace orb::synth
