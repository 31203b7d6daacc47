#pragma once

#include <gmock/gmock.h>

#include "app/config/Settings.h"
#include "app/save/Coding.h"
#include "support/AppTest.h"

namespace orb {

/// The core on stage files that announce 1000 stages and 20 online stages.
class CoreTest : public AppTest {
protected:
    CoreTest() {
        m_assets.write("raw/stage_all.dat", Bytes{0, 0, 0x03, 0xe8});
        m_assets.write("raw/stage_m_all.dat", Bytes{0, 0, 0, 20});
    }

    Json::Value storedRecord(std::string_view file = "vtsave0.sav") const {
        return parseJson(asText(scrambled(asBytes(m_data.read(file)), settings().saveKey))).value_or(Json::Value());
    }

    void storeRecord(std::string_view file, std::string_view text) const {
        m_data.write(file, scrambled(asBytes(text), settings().saveKey));
    }

    /// What the action writes to standard error.
    static std::string errorsOf(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }
};

}  // namespace orb
