#pragma once

#include <string>
#include <vector>

#include "kit/KitServices.h"
#include "support/EngineTest.h"

namespace orb {

using Log = std::vector<std::string>;

/// Stands in for the application: sounds, downloads and whatever a test notes go into one log, in order.
class KitTest : public EngineTest, private KitServices {
protected:
    KitTest() { setKitServices(this); }
    ~KitTest() override {
        director().closeScenes();
        setKitServices(nullptr);
    }

    std::function<void()> note(std::string entry) {
        return [this, entry] { m_log.push_back(entry); };
    }
    Log takeLog() { return std::exchange(m_log, {}); }

    Log m_log;
    Vec2 m_ratio{1, 1};

private:
    Vec2 layoutRatio() const override { return m_ratio; }
    void playClickSound(std::string_view key) override { m_log.emplace_back(key); }
    void recordDownload(std::string_view fileName) override { m_log.emplace_back(fileName); }
};

}  // namespace orb
