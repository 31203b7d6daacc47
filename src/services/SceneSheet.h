#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"

namespace orb {

/// A sprite sheet that only one scene shows: loaded for as long as this member lives.
class SceneSheet {
public:
    explicit SceneSheet(std::string frameList) : m_frameList(std::move(frameList)) {
        spriteFrames().addSheet(m_frameList);
    }
    SceneSheet(const SceneSheet&) = delete;
    SceneSheet& operator=(const SceneSheet&) = delete;
    ~SceneSheet() { spriteFrames().removeSheet(m_frameList); }

private:
    std::string m_frameList;
};

}  // namespace orb
