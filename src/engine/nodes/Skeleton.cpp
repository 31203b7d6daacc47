/*
 * Loads a skeleton of bones, pictures and keyed animations from JSON, and plays it on a node.
 * SkeletonData resolves names to indices once, while loading; bones come first, because animations
 * and slots refer to them. SkeletonAnimation only keeps a time and a chosen animation: each draw
 * computes the pose of every bone from them, parents before children, and then draws the slots'
 * pictures on the posed bones.
 */
#include "engine/nodes/Skeleton.h"

#include "engine/actions/Actions.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace orb {
namespace {

// One property of a bone over time, from keys that are pairs of time and value. With no keys, it
// stays at the rest value.
class Track {
public:
    Track(JsonView keys, float rest) : m_rest(rest) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            m_keys.push_back({keys[i][0].asFloat(), keys[i][1].asFloat(rest)});
        }
        // Stable, so keys of equal time stay in file order and at() lets the last of them win.
        std::ranges::stable_sort(m_keys, {}, &Key::time);
    }

    float length() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    float at(float time) const {
        if (m_keys.empty()) return m_rest;
        // The first key later than the time, so the key before it is at or before the time and the
        // two times differ: the division below is never by zero. Before the first key and after
        // the last, the nearest key's value holds. Between keys at 1 and 3, time 2 gives the
        // easing a fraction of 0.5.
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
        if (next == m_keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == m_keys.end()) return last.value;
        return std::lerp(last.value, next->value, ease::sineInOut((time - last.time) / (next->time - last.time)));
    }

private:
    struct Key {
        float time;
        float value;
    };

    std::vector<Key> m_keys;
    float m_rest;
};

// Changes relative to the bone's own placement: position and rotation are added, scale and alpha
// multiplied. The rest values of 0 and 1 therefore leave a bone without tracks as it was set up.
struct Motion {
    explicit Motion(JsonView tracks)
        : x(tracks["x"], 0),
          y(tracks["y"], 0),
          rotation(tracks["rotation"], 0),
          scaleX(tracks["scaleX"], 1),
          scaleY(tracks["scaleY"], 1),
          alpha(tracks["alpha"], 1) {}

    float length() const {
        return std::max({x.length(), y.length(), rotation.length(), scaleX.length(), scaleY.length(), alpha.length()});
    }

    Track x, y, rotation, scaleX, scaleY, alpha;
};

struct Pose {
    Affine toWorld;
    float alpha;
};

}  // namespace

struct SkeletonData::Bone {
    // Transform and alpha both build on the parent's, so a bone at alpha 0.5 under another at 0.5
    // ends at 0.25.
    Pose pose(const Pose& above, const Motion& motion, float time) const {
        const Affine local =
            Affine::place(position + Vec2(motion.x.at(time), motion.y.at(time)), rotation + motion.rotation.at(time),
                          {scale.x * motion.scaleX.at(time), scale.y * motion.scaleY.at(time)});
        return {above.toWorld * local, above.alpha * motion.alpha.at(time)};
    }

    std::string name;
    std::optional<std::size_t> parent;
    Vec2 position;
    float rotation;
    Vec2 scale;
};

struct SkeletonData::Slot {
    std::size_t bone;
    RefPtr<SpriteFrame> picture;
};

struct SkeletonData::Animation {
    std::string name;
    /// One for each bone.
    std::vector<Motion> motions;
    // The time of the latest key among all bones, at which a loop starts over.
    float length = 0;
};

SkeletonData::SkeletonData(std::string_view jsonFile, std::string_view atlasFile, float scale)
    : m_file(jsonFile), m_scale(scale) {
    const auto file = files().read(jsonFile);
    // A file that cannot be read or parsed becomes a null value, which yields no slots and so ends
    // in the report below.
    const Json::Value root = file ? parseJson(asText(*file)).value_or(Json::Value()) : Json::Value();
    readBones(JsonView(root)["bones"]);
    readAnimations(JsonView(root)["animations"]);
    if (!readSlots(JsonView(root)["slots"], atlasFile)) {
        reportBadAsset(jsonFile, "is not a sound skeleton");
        // One bad slot discards them all, so the skeleton draws nothing rather than a part of
        // itself.
        m_slots.clear();
    }
}

SkeletonData::~SkeletonData() = default;

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    const auto found = std::ranges::find(m_bones, name, &Bone::name);
    return found != m_bones.end() ? std::optional<std::size_t>(found - m_bones.begin()) : std::nullopt;
}

void SkeletonData::readBones(JsonView bones) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const JsonView bone = bones[i];
        m_bones.push_back({.name = bone["name"].asString(),
                           .parent = findBone(bone["parent"].asString()),
                           .position = {bone["x"].asFloat(), bone["y"].asFloat()},
                           .rotation = bone["rotation"].asFloat(),
                           .scale = {bone["scaleX"].asFloat(1), bone["scaleY"].asFloat(1)}});
    }
}

bool SkeletonData::readSlots(JsonView slots, std::string_view atlasFile) {
    const SpriteFrameList pictures = readFrameList(atlasFile);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto bone = findBone(slots[i]["bone"].asString());
        const auto picture = std::ranges::find(pictures, slots[i]["image"].asString(), &SpriteFrame::name);
        if (!bone || picture == pictures.end()) return false;
        m_slots.push_back({*bone, *picture});
    }
    return !m_slots.empty();
}

void SkeletonData::readAnimations(JsonView animations) {
    if (!animations.value().isObject()) return;
    for (const std::string& name : animations.value().getMemberNames()) {
        Animation& animation = m_animations.emplace_back(Animation{name});
        for (const Bone& bone : m_bones) {
            // Added for every bone, even one that the animation does not mention, because draw()
            // finds motions by bone index.
            const Motion& motion = animation.motions.emplace_back(animations[name][bone.name]);
            animation.length = std::max(animation.length, motion.length());
        }
    }
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    const auto found = std::ranges::find(m_data->m_animations, name, &SkeletonData::Animation::name);
    // Points into the data's list, which must not change while this plays. An unknown name also
    // ends the current animation and leaves the skeleton in its set-up pose.
    m_animation = found != m_data->m_animations.end() ? &*found : nullptr;
    if (!m_animation) reportBadAsset(m_data->m_file, "has no animation " + std::string(name));
    m_loop = loop;
    m_time = 0;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    m_time += dt;
    // With a length of 1, a time of 1.25 becomes 0.25. A length of zero is left out because fmod
    // would give NaN. Without looping the time runs on and the tracks hold their last values.
    if (m_loop && m_animation && m_animation->length > 0) m_time = std::fmod(m_time, m_animation->length);
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld) {
    const Motion still(Json::Value::nullSingleton());
    const Pose root{toWorld * Affine::place({}, 0, {m_data->m_scale, m_data->m_scale}), 1};
    std::vector<Pose> poses;
    for (const SkeletonData::Bone& bone : m_data->m_bones) {
        // The number of poses so far is the index of the bone at hand.
        const Motion& motion = m_animation ? m_animation->motions[poses.size()] : still;
        poses.push_back(bone.pose(bone.parent ? poses[*bone.parent] : root, motion, m_time));
    }
    // Slots are drawn in file order, so later pictures cover earlier ones.
    for (const auto& [bone, picture] : m_data->m_slots) {
        // Keyed alpha may leave the range from 0 to 1, and is limited here so that the product
        // fits a byte.
        const auto alpha = static_cast<std::uint8_t>(getOpacity() * std::clamp(poses[bone].alpha, 0.0f, 1.0f));
        renderer.drawRect(poses[bone].toWorld, {picture->offset - picture->size.center(), picture->rect.size()},
                          premultiplied(getColor(), alpha), {picture->texture}, picture->rect);
    }
}

}  // namespace orb
