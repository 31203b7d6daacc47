#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "engine/scene/Director.h"

namespace orb {

/// A fresh folder that goes with its contents.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }
    /// Also makes the folders that `name` leads through.
    std::filesystem::path write(std::string_view name, ByteView bytes) const;
    std::filesystem::path write(std::string_view name, std::string_view text) const {
        return write(name, asBytes(text));
    }
    /// Empty if there is no such file.
    std::string read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

/// Where the build puts the game's assets and its programs, and where the sources are.
std::filesystem::path builtAssetFolder();
std::filesystem::path builtProgramFolder();
std::filesystem::path sourceFolder();

Image solidImage(int width, int height, Color4 color);
/// The premultiplied pixel at a position counted from the bottom left.
Color4 pixelAt(const Image& image, Vec2 position);

/// The real engine on a stepped clock, with an empty writable folder and `m_assets` searched before the built assets.
/// A bad asset that the test has not taken with takeBadAssets() fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Makes the offscreen GL context, once a process.
    static void needGl();
    /// Runs a new scene that holds the node, through its enter hooks.
    template <class T>
    static T* show(const RefPtr<T>& node) {
        director().runWithScene(Scene::create(node));
        step();
        return node;
    }
    /// Each step first waits for the texture loader.
    static void step(int steps = 1);
    static void wait(float seconds);
    /// False if it has not come true within that much game time.
    static bool runUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Steps until every HTTP request, and every request that those lead to, has called back.
    static void finishRequests();

    static void tap(Vec2 location);
    /// Moves the finger over several steps, and rests it before lifting.
    static void drag(Vec2 from, Vec2 to);
    static void pressBack();
    static Image capture();

    /// Puts a plain picture into the frame cache. An opaque one is listed as such, as the packer lists it.
    void addFrame(std::string_view name, Size size, Color4 color = {255, 255, 255, 255}, bool opaque = false);

    TempFolder m_assets;
    TempFolder m_data;

private:
    int m_frameLists = 0;
};

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, Color4 color);

}  // namespace orb
