#pragma once

#include <string>
#include <string_view>

namespace orb {

/// The settings and counters that belong to the device rather than to a save slot. Every setter writes through to disk.
class DevicePreferences {
public:
    bool getMusicOn() const;
    void setMusicOn(bool on);
    bool getSoundOn() const;
    void setSoundOn(bool on);
    bool getAgree() const;
    void setAgree(bool agreed);
    bool getReviewOk() const;
    void setReviewOk(bool accepted);
    bool getCloudRest() const;
    void setCloudRest(bool reset);
    /// Which of two buttons the side menu shows in one place: the video channel's, or else the social page's.
    bool getYoutubeShowOn() const;
    void setYoutubeShowOn(bool on);
    bool getVerIng() const;
    void setVerIng(bool verifying);
    bool getTutorLocalEnd(int tutorial) const;
    void setTutorLocalEnd(int tutorial, bool done);
    bool getAchivRegistered(int achievement) const;
    void setAchivRegistered(int achievement, bool done);
    bool getStageOpenOn() const;
    void setStageOpenOn(bool on);
    /// The question about signing in to keep the saved data is settled.
    bool getSavedPopEnd() const;
    void setSavedPopEnd(bool settled);

    /// Launches so far, this one included.
    int getPlayCnt() const;
    void setPlayCnt(int count);
    int getTutorPlayCnt(int tutorial) const;
    void setTutorPlayCnt(int tutorial, int count);
    int getTutorTotalPlayCnt() const { return getTutorPlayCnt(0); }
    int getReviewPlayCnt() const;
    void setReviewPlayCnt(int count);
    int getFullAdPoint() const;
    void setFullAdPoint(int points);
    int getGameSpeed() const;
    void setGameSpeed(int index);

    std::string getUUID() const;
    void setUUID(std::string_view id);
};

}  // namespace orb
