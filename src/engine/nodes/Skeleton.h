#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace orb {

class JsonView;

/// Bones, the pictures on them and their keyframed animations (docs/asset-formats.md).
class SkeletonData : public Ref {
public:
    /// A missing or damaged file is reported and gives a skeleton that shows nothing.
    SkeletonData(std::string_view jsonFile, std::string_view atlasFile, float scale);
    ~SkeletonData() override;
    static RefPtr<SkeletonData> load(std::string_view jsonFile, std::string_view atlasFile, float scale = 1) {
        return makeRef<SkeletonData>(jsonFile, atlasFile, scale);
    }

    float getScale() const { return m_scale; }

    struct Bone;
    struct Slot;
    struct Animation;

private:
    friend class SkeletonAnimation;

    std::optional<std::size_t> findBone(std::string_view name) const;
    void readBones(JsonView bones);
    bool readSlots(JsonView slots, std::string_view atlasFile);
    void readAnimations(JsonView animations);

    std::string m_file;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<Animation> m_animations;
    float m_scale;
};

/// Plays a skeleton, whose root is at the node's position.
class SkeletonAnimation : public Node {
public:
    explicit SkeletonAnimation(RefPtr<SkeletonData> data) : m_data(std::move(data)) {}
    static RefPtr<SkeletonAnimation> create(RefPtr<SkeletonData> data) {
        return makeRef<SkeletonAnimation>(std::move(data));
    }

    /// An unknown name is reported and leaves the rest pose.
    void setAnimation(std::string_view name, bool loop);
    SkeletonData* getData() const { return m_data; }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SkeletonData> m_data;
    const SkeletonData::Animation* m_animation = nullptr;
    float m_time = 0;
    bool m_loop = false;
};

}  // namespace orb
