#pragma once

#include <cstdint>
#include <limits>

namespace orb {

/// The groups of a slot record's application data.
enum class AppDataGroup { Wallet, Tutorial, ItemUnlock, Achievement };

/// The slots of AppDataGroup::Wallet.
enum class WalletSlot { Gold = 1, Hand, Touch, Rainbow, NextShow, AutoPlay, Color };

/// The slots of AppDataGroup::ItemUnlock.
enum class UnlockSlot { Hand = 1, Touch, Rainbow, Color };

/// The slots of AppDataGroup::Achievement.
enum class AchievementCounter {
    StripeFired,
    BombFired,
    ColorBombFired,
    StripeStripe,
    BombStripe,
    ColorBombStripe,
    BombBomb,
    ColorBombBomb,
    ColorBombColorBomb,
    LongCombo,
    ThreeStars,
};

/// The groups of the application data that all slots share.
enum class SaveInfoGroup { Slots, LoginDays, Attendance, SecondMarks };

inline constexpr int kTutorialFlagCount = 5;
inline constexpr int kAttendanceDays = 28;
inline constexpr int kMaxAchievementCount = 32767;

/// Application data is stored in hundredths, in 32 bits.
inline constexpr int kAppDataScale = 100;
inline constexpr int kMaxAmount = std::numeric_limits<std::int32_t>::max() / kAppDataScale;

/// The stored form of a value. Whole amounts are exact and stop at kMaxAmount either side of zero.
std::int32_t toStoredAppData(double value);
double fromStoredAppData(std::int32_t stored);

}  // namespace orb
