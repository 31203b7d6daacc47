#pragma once

#include <random>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace orb {

/// An emitter read from a property list (docs/asset-formats.md). Particles stay behind when it moves. It has a random
/// generator of its own, so effects never disturb the game's draws.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;
    static RefPtr<ParticleSystem> create(std::string_view file) { return makeRef<ParticleSystem>(file); }

    /// Emits no more; the particles that live run their course.
    void stop() { m_stopped = true; }
    std::size_t getParticleCount() const;

    void onEnter() override;
    void update(float dt) override;

    struct Recipe;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle;

    void emit(Vec2 origin);

    RefPtr<Recipe> m_recipe;
    RefPtr<Texture> m_texture;
    std::optional<Vec2> m_lastOrigin;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_stopped = false;
};

}  // namespace orb
