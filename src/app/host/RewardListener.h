#pragma once

namespace orb {

/// Receives the events of rewarded videos.
class RewardListener {
public:
    virtual void onChangeState(bool available) = 0;
    virtual void onReward(int amount) = 0;

protected:
    ~RewardListener() = default;
};

}  // namespace orb
