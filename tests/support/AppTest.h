#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "app/Core.h"
#include "engine/base/Json.h"
#include "engine/files/Preferences.h"
#include "engine/host/HostBridge.h"
#include "support/EngineTest.h"

namespace orb {

/// A host that notes every call and gives prepared answers.
struct RecordingHost final : HostBridge {
    struct Call {
        std::string method;
        std::vector<HostValue> arguments;
    };

    RecordingHost() { setHostBridge(this); }
    ~RecordingHost() override { setHostBridge(nullptr); }

    HostValue call(const HostMethod& method, std::span<const HostValue> arguments) override {
        calls.push_back({std::string(method.name), {arguments.begin(), arguments.end()}});
        return answers[calls.back().method];
    }

    /// The first argument of each call of a method that takes a text.
    std::vector<std::string> texts(std::string_view method) const {
        std::vector<std::string> found;
        for (const Call& made : calls) {
            if (made.method == method) found.push_back(std::get<std::string>(made.arguments.at(0)));
        }
        return found;
    }

    /// The online-play commands of that name.
    std::vector<Json::Value> commands(std::string_view name) const {
        std::vector<Json::Value> found;
        for (const std::string& text : texts("vtPlayGameMessage")) {
            const Json::Value command = parseJson(text).value();
            if (command["cmd"].asString() == name) found.push_back(command);
        }
        return found;
    }

    std::vector<Call> calls;
    /// By method name.
    std::map<std::string, HostValue> answers;
};

/// The engine with the application core on top, on the built assets, but no scene. Prepare the files and the host's
/// answers, then launch(). Only for test programs that link the core.
class AppTest : public EngineTest {
protected:
    ~AppTest() override { stopCore(); }

    /// A second call is a relaunch: nothing but the files survives it.
    static void launch() {
        if (AppManager::existing()) stopCore();
        preferences().unload();
        startCore();
    }

    static void loadSheets(SheetGroup group) {
        app().loadResource(group);
        ASSERT_TRUE(runUntil([] { return app().checkLoadResourceEnd(); }, 1));
    }

    RecordingHost m_host;
};

}  // namespace orb
