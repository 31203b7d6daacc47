#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/save/AppData.h"

namespace orb {

class UVarEncrypt;

/// The login name of a player who has not signed in.
inline constexpr std::string_view kLocalUserName = "local";

/// The record that all save slots share.
class SaveInfoData {
public:
    SaveInfoData();
    ~SaveInfoData();

    std::string toJsonStr() const;
    /// False, and nothing changes, if the text is no JSON object.
    bool setfromJsonString(std::string_view text);

    int slotCount() const;
    void setSlotCount(int count);
    int currentSlot() const;
    void setCurrentSlot(int slot);
    std::string getUserName(int slot) const;
    void setUserIndexName(int slot, std::string_view name);

    int loginDays() const;
    void setLoginDays(int days);
    /// Clears both rows of marks of the attendance cycle.
    void clearAttendance();

    double getAppData(SaveInfoGroup group, int slot) const;
    void setAppData(SaveInfoGroup group, int slot, double value);

private:
    std::unique_ptr<UVarEncrypt> m_store;
};

}  // namespace orb
