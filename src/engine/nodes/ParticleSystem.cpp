/*
 * Emits, moves and draws particles by a recipe that is read once per file and shared by its
 * emitters. Each update ages the living particles, removes the expired ones and then emits new
 * ones at a steady rate. Every particle draws its random values at birth, so its path and look are
 * settled from then on. An emitter without a recipe or texture is never scheduled, and so has no
 * particles to draw.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace orb {
namespace {

constexpr int kParticleLimit = 2000;

// A value with its random deviation, read from two keys: "speed" 100 with "speedVariance" 20 gives
// speeds from 80 to 120.
struct Spread {
    Spread(JsonView list, const std::string& key, float fallback = 0)
        : middle(list[key].asFloat(fallback)), variance(list[key + "Variance"].asFloat()) {}

    float draw(std::minstd_rand& random) const {
        return middle + variance * std::uniform_real_distribution<float>(-1, 1)(random);
    }

    float middle;
    float variance;
};

/// What changes steadily over a particle's life.
enum Trait { kSize, kSpin, kRed, kGreen, kBlue, kAlpha, kTraitCount };
using Look = std::array<float, kTraitCount>;

// The looks at birth and at death, with keys such as "startSize" and "endSizeVariance". The list
// must follow the order of Trait, by which draw() in the particle system picks its values. Colours
// and alpha default to 1, so a recipe that names none is opaque white.
struct LookSpread {
    LookSpread(JsonView list, const std::string& when)
        : traits{{{list, when + "Size"},
                  {list, when + "Spin"},
                  {list, when + "Red", 1},
                  {list, when + "Green", 1},
                  {list, when + "Blue", 1},
                  {list, when + "Alpha", 1}}} {}

    Look draw(std::minstd_rand& random) const {
        Look look;
        std::ranges::transform(traits, look.begin(), [&](const Spread& spread) { return spread.draw(random); });
        return look;
    }

    std::array<Spread, kTraitCount> traits;
};

// Variance can push a channel outside 0 to 1, and converting a float that does not fit the byte is
// undefined, hence the limits. 0.5 becomes 127.
std::uint8_t toChannel(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255) : 0;
}

}  // namespace

struct ParticleSystem::Recipe : Ref {
    Recipe(std::string_view file, JsonView list)
        : texture(siblingAsset(file, list["texture"].asString())),
          blend(list["additive"].asBool() ? Blend::Additive : Blend::Normal),
          maxParticles(std::clamp(list["maxParticles"].asInt(), 0, kParticleLimit)),
          duration(list["duration"].asFloat()),
          life(list, "life"),
          x(list, "x"),
          y(list, "y"),
          angle(list, "angle"),
          speed(list, "speed"),
          gravityX(list, "gravityX"),
          gravityY(list, "gravityY"),
          start(list, "start"),
          end(list, "end") {}

    static RefPtr<Recipe> load(std::string_view file) {
        // A reference into the cache, so that assigning the recipe below also stores it. A file
        // that fails leaves a null entry and is read and reported again the next time.
        RefPtr<Recipe>& recipe = immortal<StringMap<RefPtr<Recipe>>>()[std::string(file)];
        if (recipe) return recipe;
        const Json::Value list = readPropertyList(file);
        recipe = makeRef<Recipe>(file, list);
        // update() divides by the middle life. The negated comparison turns away NaN as well as
        // zero and less.
        if (recipe->maxParticles == 0 || !(recipe->life.middle > 0)) {
            reportBadAsset(file, "is not a particle emitter");
            recipe.reset();
        }
        return recipe;
    }

    std::string texture;
    Blend blend;
    std::size_t maxParticles;
    // In seconds of update time; a negative one lets the emitter run until stop().
    float duration;
    Spread life, x, y, angle, speed, gravityX, gravityY;
    LookSpread start, end;
};

/// In world space.
struct ParticleSystem::Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    float age;
    float life;
    Look start;
    Look end;
};

ParticleSystem::ParticleSystem(std::string_view file) : m_recipe(Recipe::load(file)) {
    if (m_recipe) m_texture = textures().load(m_recipe->texture);
}

ParticleSystem::~ParticleSystem() = default;

std::size_t ParticleSystem::getParticleCount() const {
    return m_particles.size();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // The texture is loaded only with a recipe, so update() and emit() may use the recipe
    // unchecked.
    if (m_texture) scheduleUpdate();
}

// Position, velocity, gravity, life and looks are each drawn on their own. The life is kept to at
// least one frame, since draw() divides by it.
void ParticleSystem::emit(Vec2 origin) {
    const Recipe& recipe = *m_recipe;
    const float angle = toRadians(recipe.angle.draw(m_random));
    m_particles.push_back({
        .position = origin + Vec2{recipe.x.draw(m_random), recipe.y.draw(m_random)},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * recipe.speed.draw(m_random),
        .gravity = {recipe.gravityX.draw(m_random), recipe.gravityY.draw(m_random)},
        .age = 0,
        .life = std::max(kFrameTime, recipe.life.draw(m_random)),
        .start = recipe.start.draw(m_random),
        .end = recipe.end.draw(m_random),
    });
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity += particle.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Expired particles go before room is counted, so their places can be filled in the same step,
    // and before drawing, so that age / life stays below 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    const Vec2 origin = convertToWorldSpace({});
    // The first update has no earlier origin and emits everything at the present one. The origin
    // is noted even when emission has ended.
    const Vec2 previous = std::exchange(m_lastOrigin, origin).value_or(origin);
    m_elapsed += dt;
    if (m_stopped || (m_recipe->duration >= 0 && m_elapsed > m_recipe->duration)) return;
    const auto room = static_cast<float>(m_recipe->maxParticles - m_particles.size());
    // The rate keeps about maxParticles alive: 100 of them with a life of 2 s make 50 a second, or
    // 0.5 for a step of 0.01 s. The fraction is carried over, so one appears every second step.
    // The cap at the free room keeps the count within maxParticles and stops a full emitter from
    // saving up a burst.
    m_owed = std::min(room, m_owed + dt * m_recipe->maxParticles / m_recipe->life.middle);
    // Spread along the way the emitter came, so that a fast one leaves a trail instead of clumps.
    const int count = static_cast<int>(m_owed);
    for (int i = 1; i <= count; ++i) emit(previous + (origin - previous) * (static_cast<float>(i) / count));
    m_owed -= count;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& /*toWorld*/) {
    // Particles already hold world positions, so the node's own transform must not be applied
    // again.
    for (const Particle& particle : m_particles) {
        const auto now = [&](Trait trait) {
            return std::lerp(particle.start[trait], particle.end[trait], particle.age / particle.life);
        };
        const float size = std::max(0.0f, now(kSize));
        const Color3 color{toChannel(now(kRed)), toChannel(now(kGreen)), toChannel(now(kBlue))};
        renderer.drawRect(Affine::place(particle.position, now(kSpin)), {-size / 2, -size / 2, size, size},
                          premultiplied(color, toChannel(now(kAlpha))), {m_texture, m_recipe->blend},
                          {Vec2{}, m_texture->getSize()});
    }
}

}  // namespace orb
