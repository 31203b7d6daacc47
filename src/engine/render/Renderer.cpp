#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <bit>
#include <cstddef>
#include <cstring>
#include <ranges>
#include <string_view>
#include <unordered_map>

#include "engine/base/Immortal.h"
#include "engine/base/StringMap.h"
#include "engine/render/Programs.h"

namespace orb {
namespace {

constexpr std::size_t kMaxQuads = 2048;
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kStencilBits = 8;
constexpr std::size_t kQuadVertices = 4;
/// A quad's vertices as the words its key is made of.
constexpr std::size_t kQuadWords = 10;
/// Further than this from a side, a pixel's centre is on the same side of it for the rasteriser, which rounds the
/// corners to a fraction of a pixel.
constexpr float kEdgeMargin = 1.0f / 64;
/// An underlay is kept for a rectangle of at most this share of the target, and for this many rectangles.
constexpr long kUnderlayShare = 16;
constexpr std::size_t kMostUnderlays = 8;
/// Below this many draws under its changes, a rectangle costs about as much to redraw as to restore.
constexpr std::size_t kFewestUnderlaid = 2;

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setUniform(GLint location, int value) {
    glUniform1i(location, value);
}

void setUniform(GLint location, float value) {
    glUniform1f(location, value);
}

void setUniform(GLint location, Vec2 value) {
    glUniform2f(location, value.x, value.y);
}

/// Column by column.
std::array<float, 16> projection(const Renderer::Target& target) {
    const float up = target.upsideDown ? -1 : 1;
    const float x = 2 / target.size.width;
    const float y = 2 * up / target.size.height;
    return {x, 0, 0, 0, 0, y, 0, 0, 0, 0, 1, 0, -1, -up, 0, 1};
}

std::uint64_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::uint64_t bitsOf(Color4 color) {
    return std::bit_cast<std::uint32_t>(color);
}

void setScissor(const std::optional<PixelRect>& rect) {
    setEnabled(GL_SCISSOR_TEST, rect.has_value());
    if (rect) glScissor(rect->left, rect->bottom, rect->right - rect->left, rect->top - rect->bottom);
}

/// The keys that reach into the rectangle, by their place in the list.
std::vector<std::size_t> keysReaching(std::span<const DrawKey> keys, const PixelRect& rect) {
    std::vector<std::size_t> reaching;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (!keys[index].bounds.intersection(rect).empty()) reaching.push_back(index);
    }
    return reaching;
}

/// Both limits, where there are any.
std::optional<PixelRect> within(const std::optional<PixelRect>& scissor, const std::optional<PixelRect>& clip) {
    if (!scissor || !clip) return scissor ? scissor : clip;
    return scissor->intersection(*clip);
}

/// The lower left and upper right corners of an upright rectangle, in pixels.
using Corners = std::pair<Vec2, Vec2>;

/// The pixels whose centres the rectangle surely holds: a pixel is covered when its centre is inside.
PixelRect centresIn(const Corners& corners) {
    const auto first = [](float low) { return static_cast<int>(std::floor(low - 0.5f + kEdgeMargin)) + 1; };
    const auto end = [](float high) { return static_cast<int>(std::ceil(high - 0.5f - kEdgeMargin)); };
    const auto& [low, high] = corners;
    return {first(low.x), first(low.y), end(high.x), end(high.y)};
}

/// Joins rectangles that share a whole side: where the side runs through pixels' centres, the rasteriser gives those
/// pixels to one of the two, and the pixels of each alone would leave them out.
void joinNeighbours(std::vector<Corners>& pieces) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t one = 0; one < pieces.size() && !joined; ++one) {
            for (std::size_t other = one + 1; other < pieces.size() && !joined; ++other) {
                const auto& [low, high] = pieces[one];
                const auto& [otherLow, otherHigh] = pieces[other];
                const bool sideBySide =
                    low.y == otherLow.y && high.y == otherHigh.y && (high.x == otherLow.x || otherHigh.x == low.x);
                const bool stacked =
                    low.x == otherLow.x && high.x == otherHigh.x && (high.y == otherLow.y || otherHigh.y == low.y);
                if (!sideBySide && !stacked) continue;
                pieces[one] = {Vec2(std::min(low.x, otherLow.x), std::min(low.y, otherLow.y)),
                               Vec2(std::max(high.x, otherHigh.x), std::max(high.y, otherHigh.y))};
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(other));
                joined = true;
            }
        }
    }
}

/// Whether the rectangles leave no pixel of `area` out: each piece of the grid that their sides cut it into lies in
/// one of them.
bool covers(std::span<const PixelRect> pieces, const PixelRect& area) {
    if (area.empty()) return true;
    std::vector<int> columns{area.left, area.right};
    std::vector<int> rows{area.bottom, area.top};
    for (const PixelRect& piece : pieces) {
        columns.insert(columns.end(), {piece.left, piece.right});
        rows.insert(rows.end(), {piece.bottom, piece.top});
    }
    for (std::vector<int>* cuts : {&columns, &rows}) {
        std::ranges::sort(*cuts);
        cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    }
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            const PixelRect cell{columns[column], rows[row], columns[column + 1], rows[row + 1]};
            if (cell.intersection(area) != cell) continue;
            if (std::ranges::none_of(pieces,
                                     [&](const PixelRect& piece) { return piece.intersection(cell) == cell; })) {
                return false;
            }
        }
    }
    return true;
}

void describeAttribute(VertexAttribute attribute, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

/// What each program's uniforms hold, and where they are. A program keeps them while another is in use, and
/// setting one to the value it holds would still cost the software rasteriser the draw's state anew.
struct Renderer::ProgramUniforms {
    /// Of the program in use.
    void set(GLuint program, std::string_view name, const Shader::Uniform& value) {
        auto place = others.find(name);
        if (place == others.end()) {
            std::string key(name);
            const GLint location = glGetUniformLocation(program, key.c_str());
            place = others.try_emplace(std::move(key), Held{.location = location}).first;
        }
        Held& held = place->second;
        if (held.value == value) return;
        held.value = value;
        std::visit([location = held.location](auto each) { setUniform(location, each); }, value);
    }

    struct Held {
        GLint location = -1;
        std::optional<Shader::Uniform> value;
    };
    GLint projection = -1;
    std::optional<std::array<float, 16>> projected;
    StringMap<Held> others;
};

/// What is kept from one pass to the next.
struct Renderer::Buffers {
    void bind() {
        if (!indexBuffer) create();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.get());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.get());
        describeAttribute(kPositionAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        describeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        describeAttribute(kTexCoordAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texCoord));
    }

    /// In a new context, as the handles of the last read empty: its programs went with it, and the new ones may take
    /// their names.
    void create() {
        uniforms.clear();
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
            for (const int corner : kQuadIndices) indices.push_back(4 * quad + corner);
        }
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        driverReadsBack = renderer && std::string_view(renderer).starts_with("llvmpipe");
        vertexBuffer = GlHandle(GlHandle::Kind::Buffer);
        indexBuffer = GlHandle(GlHandle::Kind::Buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }

    GlHandle vertexBuffer;
    GlHandle indexBuffer;
    std::vector<Vertex> vertices;
    /// Whether an underlay's pixels go to its texture by way of `pixels`. A GPU would wait there for all the drawing
    /// before, but Mesa's software rasteriser copies pixels into a texture within GL at some twenty times the cost of
    /// reading them back and sending them.
    bool readsBack() const { return chosenReadsBack.value_or(driverReadsBack); }
    /// Found when the buffers are made.
    bool driverReadsBack = false;
    std::optional<bool> chosenReadsBack;
    std::vector<std::uint8_t> pixels;
    std::unordered_map<GLuint, ProgramUniforms> uniforms;
    /// The lists that the last pass with a shown frame recorded into, emptied: the next one takes them over with the
    /// room they have, and one made while another is open starts with none.
    struct Spare {
        std::vector<Batch> batches;
        std::vector<Vertex> vertices;
        std::vector<PixelRect> quadBounds;
        std::vector<DrawKey> keys;
    } spare;
};

Renderer::Renderer(const Target& target, ShownFrame* shown)
    : m_target(target),
      m_buffers(immortal<Buffers>()),
      m_shown(shown),
      m_visible(Vec2{}, target.size),
      m_whole(toPixels(m_visible)) {
    if (shown) {
        Buffers::Spare& spare = m_buffers.spare;
        m_batches = std::move(spare.batches);
        m_vertices = std::move(spare.vertices);
        m_quadBounds = std::move(spare.quadBounds);
        m_keys = std::move(spare.keys);
    }
    glViewport(target.pixels.x, target.pixels.y, target.pixels.width, target.pixels.height);
    glDisable(GL_DITHER);
    m_buffers.bind();
}

void Renderer::readUnderlaysBack(std::optional<bool> readBack) {
    immortal<Buffers>().chosenReadsBack = readBack;
}

void Renderer::clear(Color4 color) {
    flush();
    record({.clearColor = color});
}

void Renderer::drawRect(const Affine& toWorld, const Rect& place, Color4 color, Material material, const Rect& source) {
    if (color == Color4{} || m_visible.intersection(toWorld.bounds(place)).size().empty()) return;
    const Size sheet = material.texture ? material.texture->getSize() : Size(1, 1);
    const float left = source.x / sheet.width;
    const float right = source.maxX() / sheet.width;
    const float top = source.y / sheet.height;
    const float bottom = source.maxY() / sheet.height;
    add(material, {{{toWorld({place.x, place.y}), {left, bottom}, color},
                    {toWorld({place.maxX(), place.y}), {right, bottom}, color},
                    {toWorld({place.maxX(), place.maxY()}), {right, top}, color},
                    {toWorld({place.x, place.maxY()}), {left, top}, color}}});
}

void Renderer::drawQuad(const Affine& toWorld, const std::array<Vec2, 4>& corners, Color4 color) {
    if (color == Color4{}) return;
    std::array<Vertex, 4> quad;
    std::ranges::transform(corners, quad.begin(), [&](Vec2 corner) { return Vertex{toWorld(corner), {}, color}; });
    add({}, quad);
}

Affine Renderer::snapped(Affine toWorld, Vec2 corner) const {
    const Vec2 pixel = toWorld(corner) * getDensity();
    toWorld.origin += (Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel) / getDensity();
    return toWorld;
}

void Renderer::add(const Material& material, const std::array<Vertex, 4>& quad) {
    // Blending means nothing to a stencil, so it must not split a stencil's batch. An unblended picture has no
    // transparency, so it covers its whole rectangle and needs no sampling.
    const bool sampled = m_stencilPass && m_stencilPass->alphaThreshold && material.blend != Blend::None;
    const Material wanted = m_stencilPass ? Material{sampled ? material.texture : nullptr} : material;
    if (wanted != m_material || m_buffers.vertices.size() == kQuadVertices * kMaxQuads) flush();
    m_material = wanted;
    m_buffers.vertices.insert(m_buffers.vertices.end(), quad.begin(), quad.end());
}

void Renderer::flush() {
    std::vector<Vertex>& vertices = m_buffers.vertices;
    if (vertices.empty()) return;
    const bool clearsStencil = m_stencilPass && !std::exchange(m_stencilPass->cleared, true);
    record({.material = m_material,
            .stencilPass = m_stencilPass,
            .clearsStencil = clearsStencil,
            .stencilDepth = m_stencilDepth,
            .scissor = m_scissor,
            .vertexCount = vertices.size()});
    vertices.clear();
}

// Without a shown frame a batch is drawn at once. With one, each quad is keyed by everything that decides its pixels,
// and a stencil's quads go into the key of every draw inside it instead, since they colour nothing themselves.
void Renderer::record(const Batch& batch) {
    if (!m_shown) return execute(batch, {});
    m_batches.push_back(batch);
    m_batches.back().firstVertex = m_vertices.size();
    m_batches.back().firstKey = m_keys.size();
    if (batch.clearColor) m_keys.push_back({mixHash(1, bitsOf(*batch.clearColor)), m_whole});
    if (batch.clearsStencil) m_stencilHashes[batch.stencilDepth] = 0;
    const std::uint64_t state = hashOf(batch);
    const std::span<const Vertex> vertices = m_buffers.vertices;
    for (std::size_t first = 0; first < batch.vertexCount; first += kQuadVertices) {
        const std::span<const Vertex> quad = vertices.subspan(first, kQuadVertices);
        static_assert(sizeof(Vertex) * kQuadVertices == sizeof(std::uint64_t) * kQuadWords, "a quad has no padding");
        std::array<std::uint64_t, kQuadWords> words;
        std::memcpy(words.data(), quad.data(), sizeof(words));
        const std::uint64_t hash = hashWords(state, words);
        const PixelRect bounds = boundsOf(quad).intersection(batch.scissor.value_or(m_whole));
        m_quadBounds.push_back(bounds);
        if (batch.stencilPass) {
            m_stencilHashes[batch.stencilDepth] = mixHash(m_stencilHashes[batch.stencilDepth], hash);
        } else {
            m_keys.push_back({hash, bounds});
        }
    }
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.begin() + batch.vertexCount);
}

std::uint64_t Renderer::hashOf(const Batch& batch) const {
    const Material& material = batch.material;
    const PixelRect scissor = batch.scissor.value_or(PixelRect{});
    const auto pair = [](int low, int high) {
        return std::uint64_t{static_cast<std::uint32_t>(low)} | std::uint64_t{static_cast<std::uint32_t>(high)} << 32;
    };
    // What every batch has, then a stencil pass's threshold or the stencils that the batch lies in, one a level.
    constexpr std::size_t kEveryBatch = 5;
    std::array<std::uint64_t, kEveryBatch + kStencilBits> words{
        material.texture ? material.texture->getRevision() : 0, material.shader ? material.shader->getRevision() : 0,
        pair(static_cast<int>(material.blend), batch.stencilPass.has_value()), pair(scissor.left, scissor.bottom),
        pair(scissor.right, scissor.top)};
    std::size_t count = kEveryBatch;
    if (batch.stencilPass) {
        words[count++] = bitsOf(batch.stencilPass->alphaThreshold.value_or(-1));
    } else {
        for (int level = 0; level < batch.stencilDepth; ++level) words[count++] = m_stencilHashes[level];
    }
    return hashWords(0, std::span(words).first(count));
}

void Renderer::finish() {
    flush();
    if (!m_shown) return;
    std::vector<Underlay>& underlays = m_shown->m_underlays;
    if (m_shown->m_target == m_target) {
        m_redrawn = findDamage(m_shown->m_keys, m_keys, m_whole);
    } else {
        m_redrawn = {m_whole};
        underlays.clear();
    }
    for (Underlay& underlay : underlays) underlay.used = false;
    for (PixelRect& rect : m_redrawn) {
        if (rect == m_whole) {
            replay({}, {});
        } else {
            rect = redrawPart(rect);
        }
    }
    if (!m_redrawn.empty()) std::erase_if(underlays, [](const Underlay& underlay) { return !underlay.used; });
    m_shown->m_target = m_target;
    std::swap(m_shown->m_keys, m_keys);
    m_keys.clear();
    m_batches.clear();
    m_vertices.clear();
    m_quadBounds.clear();
    m_buffers.spare = {std::move(m_batches), std::move(m_vertices), std::move(m_quadBounds), std::move(m_keys)};
}

// Only the quads that reach into the clip are sent; a stencil level is still cleared where no quad of it does. Within a
// clip, what an unblended picture covers before it is left out, and so is a stencil that holds all of the clip, for
// those cost as much as the pixels that change: a hint pulsing on the board lies under a background and the board's
// outline.
void Renderer::replay(const std::optional<PixelRect>& clip, const Layering& layering) {
    if (layering.from) drawUnderlay(*layering.from, *clip);
    std::vector<Vertex>& vertices = m_buffers.vertices;
    GLuint openEverywhere = 0;
    // Draws alike with none between them in the clip go out as one: the draws between them may all lie elsewhere.
    std::optional<Batch> gathered;
    GLuint gatheredOpen = 0;
    // Draws the gathered batch with the first `count` vertices, which are its own.
    const auto send = [&](std::size_t count) {
        if (!gathered) return;
        gathered->vertexCount = count;
        execute(*gathered, clip, gatheredOpen);
        vertices.erase(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count));
        gathered.reset();
    };
    for (std::size_t index = clip ? firstShowing(*clip) : 0; index < m_batches.size(); ++index) {
        if (layering.into && index == layering.takeBefore) {
            send(vertices.size());
            takeUnderlay(*layering.into, *clip);
        }
        const Batch& batch = m_batches[index];
        // What colours below the resumption is in the underlay; stencils colour nothing, and are drawn again.
        const bool underlaid = !batch.stencilPass && batch.firstKey < layering.resumeKey;
        if (underlaid && batch.clearColor) continue;
        const GLuint bit = 1u << batch.stencilDepth;
        if (clip && batch.clearsStencil) {
            openEverywhere = stencilHolds(index, *clip) ? openEverywhere | bit : openEverywhere & ~bit;
        }
        if (batch.stencilPass && (openEverywhere & bit) != 0) continue;
        const std::size_t before = vertices.size();
        const std::size_t firstQuad = batch.firstVertex / kQuadVertices;
        for (std::size_t quad = 0; quad < batch.vertexCount / kQuadVertices; ++quad) {
            if (clip && m_quadBounds[firstQuad + quad].intersection(*clip).empty()) continue;
            if (underlaid && batch.firstKey + quad < layering.resumeKey) continue;
            const auto first =
                m_vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex + quad * kQuadVertices);
            vertices.insert(vertices.end(), first, first + kQuadVertices);
        }
        const bool clears = batch.clearColor || batch.clearsStencil;
        if (vertices.size() == before && !clears) continue;
        if (gathered && !clears && gatheredOpen == openEverywhere && drawsAlike(*gathered, batch)) continue;
        send(before);
        gathered = batch;
        gatheredOpen = openEverywhere;
        // A clear of colour draws nothing after it.
        if (batch.clearColor) send(0);
    }
    send(vertices.size());
}

// A change often lies over draws that stay, such as a hint that pulses over its jewel, the tiles and the background,
// and a redraw of its rectangle costs what lies under it. So a redraw of a change that stays in place keeps the pixels
// under it, and those after it start from them, while the draws that reach into the rectangle below the change stay
// the same.
PixelRect Renderer::redrawPart(const PixelRect& rect) {
    std::vector<Underlay>& underlays = m_shown->m_underlays;
    const long most = m_whole.area() / kUnderlayShare;
    if (rect.area() > most) {
        replay(rect, {});
        return rect;
    }
    for (Underlay& underlay : underlays) {
        if (underlay.used || !underlay.texture || underlay.rect.intersection(rect) != rect) continue;
        const std::vector<std::size_t> reaching = keysReaching(m_keys, rect);
        const std::vector<std::size_t> under = keysReaching(underlay.keys, rect);
        const bool holds =
            !under.empty() && under.size() <= reaching.size() &&
            std::ranges::equal(
                under, std::span(reaching).first(under.size()), {}, [&](std::size_t key) { return underlay.keys[key]; },
                [&](std::size_t key) { return m_keys[key]; });
        if (!holds) continue;
        underlay.used = true;
        const std::size_t resume = under.size() < reaching.size() ? reaching[under.size()] : m_keys.size();
        replay(rect, {.from = &underlay, .resumeKey = resume});
        return rect;
    }
    // Only a change that stays in place, as a pulse does, is worth the copy: one inside a place where something changed
    // in the last frame too. Elsewhere the rectangle only marks its place, and one that outgrows its mark, as a
    // swelling pulse does, marks both. The underlay is then taken over all of the place, where the change has been.
    const auto overlapped = std::ranges::find_if(underlays, [&](const Underlay& underlay) {
        return !underlay.used && !underlay.rect.intersection(rect).empty();
    });
    PixelRect place = rect;
    bool stays = false;
    if (overlapped != underlays.end()) {
        stays = overlapped->rect.intersection(rect) == rect;
        if (const PixelRect both = rect.united(overlapped->rect); both.area() <= most) place = both;
        underlays.erase(overlapped);
    }
    const bool room = underlays.size() < kMostUnderlays;
    const std::vector<std::size_t> placed = stays && room ? keysReaching(m_keys, place) : std::vector<std::size_t>{};
    const std::optional<std::size_t> end = stays && room ? underlayEnd(place, placed) : std::nullopt;
    if (!end) {
        if (room) underlays.push_back({.rect = place, .used = true});
        replay(rect, {});
        return rect;
    }
    Underlay& underlay = underlays.emplace_back();
    underlay.rect = place;
    underlay.used = true;
    const std::size_t firstKey = m_batches[*end].firstKey;
    for (const std::size_t key : placed) {
        if (key < firstKey) underlay.keys.push_back(m_keys[key]);
    }
    replay(place, {.into = &underlay, .takeBefore = *end});
    return place;
}

std::optional<std::size_t> Renderer::underlayEnd(const PixelRect& rect, std::span<const std::size_t> reaching) const {
    const std::vector<std::size_t> shown = keysReaching(m_shown->m_keys, rect);
    std::size_t same = 0;
    while (same < reaching.size() && same < shown.size() && m_keys[reaching[same]] == m_shown->m_keys[shown[same]]) {
        ++same;
    }
    if (same == reaching.size()) return std::nullopt;
    const std::size_t changed = reaching[same];
    const auto batch = std::ranges::find_if(m_batches, [&](const Batch& each) {
        const std::size_t keys = each.clearColor ? 1 : each.vertexCount / kQuadVertices;
        return !each.stencilPass && each.firstKey <= changed && changed < each.firstKey + keys;
    });
    if (batch == m_batches.end()) return std::nullopt;
    const auto end = static_cast<std::size_t>(batch - m_batches.begin());
    // The underlay must start from pixels of this frame: a clear, or a picture that hides all before it.
    const std::size_t first = firstShowing(rect);
    if (end <= first || (first == 0 && !m_batches.front().clearColor)) return std::nullopt;
    const std::size_t from = m_batches[first].firstKey;
    const std::size_t to = m_batches[end].firstKey;
    const auto underlaid = std::ranges::count_if(reaching, [&](std::size_t key) { return from <= key && key < to; });
    if (static_cast<std::size_t>(underlaid) < kFewestUnderlaid) return std::nullopt;
    return end;
}

void Renderer::takeUnderlay(Underlay& underlay, const PixelRect& rect) const {
    underlay.texture = makeBoundTexture(false);
    const int width = rect.right - rect.left;
    const int height = rect.top - rect.bottom;
    if (!m_buffers.readsBack()) {
        GLint alphaBits = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, alphaBits > 0 ? GL_RGBA : GL_RGB, rect.left, rect.bottom, width, height, 0);
        return;
    }
    // A target without alpha reads as opaque.
    std::vector<std::uint8_t>& pixels = m_buffers.pixels;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glReadPixels(rect.left, rect.bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// Its texels lie one to a pixel, and each pixel's centre samples its own.
void Renderer::drawUnderlay(const Underlay& underlay, const PixelRect& clip) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    setScissor(clip);
    glBindTexture(GL_TEXTURE_2D, underlay.texture.get());
    useProgram(stockProgram(StockProgram::Textured));
    const PixelRect& rect = underlay.rect;
    const Color4 white = premultiplied(kWhite, kOpaque);
    const auto corner = [&](int x, int y, Vec2 texCoord) {
        return Vertex{pointFromPixels(Vec2(static_cast<float>(x), static_cast<float>(y))), texCoord, white};
    };
    const std::array<Vertex, kQuadVertices> quad{
        corner(rect.left, rect.bottom, {0, 0}), corner(rect.right, rect.bottom, {1, 0}),
        corner(rect.right, rect.top, {1, 1}), corner(rect.left, rect.top, {0, 1})};
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCalls;
}

bool Renderer::drawsAlike(const Batch& one, const Batch& other) {
    const bool stencilsAlike =
        one.stencilPass.has_value() == other.stencilPass.has_value() &&
        (!one.stencilPass || one.stencilPass->alphaThreshold == other.stencilPass->alphaThreshold);
    return one.material == other.material && one.stencilDepth == other.stencilDepth && one.scissor == other.scissor &&
           stencilsAlike;
}

std::size_t Renderer::firstShowing(const PixelRect& clip) const {
    for (std::size_t index = m_batches.size(); index-- > 0;) {
        const Batch& batch = m_batches[index];
        const bool replaces = !batch.clearColor && !batch.stencilPass && batch.stencilDepth == 0 &&
                              batch.material.blend == Blend::None && !batch.material.shader;
        if (!replaces || (batch.scissor && batch.scissor->intersection(clip) != clip)) continue;
        const std::span<const Vertex> quads = std::span(m_vertices).subspan(batch.firstVertex, batch.vertexCount);
        for (std::size_t first = 0; first < quads.size(); first += kQuadVertices) {
            const std::optional<Corners> corners = uprightCorners(quads.subspan(first, kQuadVertices));
            if (corners && centresIn(*corners).intersection(clip) == clip) return index;
        }
    }
    return 0;
}

// Only the quads that need no sampling are sure to pass the stencil whole. Each adds its pixels to those known to be
// let through, and the clip is held when they leave none of it out.
bool Renderer::stencilHolds(std::size_t first, const PixelRect& clip) const {
    std::vector<Corners> pieces;
    const int level = m_batches[first].stencilDepth;
    for (std::size_t index = first; index < m_batches.size(); ++index) {
        const Batch& batch = m_batches[index];
        if (!batch.stencilPass || batch.stencilDepth != level || (index != first && batch.clearsStencil)) break;
        if (batch.material.texture) continue;
        const std::span<const Vertex> quads = std::span(m_vertices).subspan(batch.firstVertex, batch.vertexCount);
        for (std::size_t quad = 0; quad < quads.size(); quad += kQuadVertices) {
            if (m_quadBounds[(batch.firstVertex + quad) / kQuadVertices].intersection(clip).empty()) continue;
            std::optional<Corners> corners = uprightCorners(quads.subspan(quad, kQuadVertices));
            if (!corners) continue;
            if (const std::optional<PixelRect>& scissor = batch.scissor) {
                auto& [low, high] = *corners;
                low = {std::max(low.x, static_cast<float>(scissor->left)),
                       std::max(low.y, static_cast<float>(scissor->bottom))};
                high = {std::min(high.x, static_cast<float>(scissor->right)),
                        std::min(high.y, static_cast<float>(scissor->top))};
            }
            pieces.push_back(*corners);
        }
    }
    joinNeighbours(pieces);
    std::vector<PixelRect> held;
    std::ranges::transform(pieces, std::back_inserter(held), [&](const Corners& piece) { return centresIn(piece); });
    return covers(held, clip);
}

void Renderer::execute(const Batch& batch, const std::optional<PixelRect>& clip, unsigned openEverywhere) {
    glColorMask(!batch.stencilPass, !batch.stencilPass, !batch.stencilPass, !batch.stencilPass);
    if (const auto color = batch.clearColor) {
        setScissor(clip);
        glClearColor(color->r / 255.0f, color->g / 255.0f, color->b / 255.0f, color->a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const GLuint bit = 1u << batch.stencilDepth;
    if (batch.clearsStencil) {
        // A clear of all bits and all pixels is much the fastest, and the outermost level can afford it.
        glStencilMask(batch.stencilDepth == 0 ? ~0u : bit);
        setScissor(clip);
        glClear(GL_STENCIL_BUFFER_BIT | (batch.stencilDepth == 0 ? GL_DEPTH_BUFFER_BIT : 0));
    }
    const std::optional<PixelRect> scissor = within(batch.scissor, clip);
    if (batch.vertexCount == 0 || (scissor && scissor->empty())) return;
    setScissor(scissor);
    if (batch.stencilPass) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, bit, bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        // Each level of nesting has one bit of the stencil, and content shows where the bits of all open levels are
        // set; a level that lets the whole clip through was not drawn.
        const GLuint openLevels = (bit - 1) & ~openEverywhere;
        setEnabled(GL_STENCIL_TEST, openLevels != 0);
        glStencilFunc(GL_EQUAL, openLevels, openLevels);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    if (batch.material.texture) batch.material.texture->bind();
    useProgram(batch);
    setEnabled(GL_BLEND, batch.material.blend != Blend::None && !batch.stencilPass);
    glBlendFunc(GL_ONE, batch.material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const std::vector<Vertex>& vertices = m_buffers.vertices;
    glBufferData(GL_ARRAY_BUFFER, batch.vertexCount * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, batch.vertexCount / kQuadVertices * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCalls;
}

Renderer::ProgramUniforms& Renderer::useProgram(GLuint program) const {
    glUseProgram(program);
    auto [place, made] = m_buffers.uniforms.try_emplace(program);
    ProgramUniforms& uniforms = place->second;
    if (made) uniforms.projection = glGetUniformLocation(program, "u_projection");
    const std::array<float, 16> wanted = projection(m_target);
    if (uniforms.projected != wanted) {
        uniforms.projected = wanted;
        glUniformMatrix4fv(uniforms.projection, 1, GL_FALSE, wanted.data());
    }
    return uniforms;
}

void Renderer::useProgram(const Batch& batch) const {
    const Shader* shader = batch.material.shader;
    const std::optional<StencilPass>& stencilPass = batch.stencilPass;
    const bool sampled = batch.material.texture && (!stencilPass || stencilPass->alphaThreshold);
    const StockProgram stock = !sampled      ? StockProgram::Solid
                               : stencilPass ? StockProgram::AlphaTested
                                             : StockProgram::Textured;
    const GLuint custom = shader ? programFromFiles(shader->m_vertexFile, shader->m_fragmentFile) : 0;
    const GLuint program = custom ? custom : stockProgram(stock);
    ProgramUniforms& uniforms = useProgram(program);
    if (stock == StockProgram::AlphaTested) {
        uniforms.set(program, "u_threshold", stencilPass->alphaThreshold.value_or(0.0f));
    }
    if (!custom) return;
    for (const auto& [name, uniform] : shader->m_uniforms) uniforms.set(program, name, uniform);
}

void Renderer::clipToRect(const Affine& toWorld, const Rect& window, const Drawing& content) {
    if (!toWorld.isAxisAligned()) {
        return clipToStencil([&] { drawRect(toWorld, window, premultiplied(kWhite, kOpaque)); }, {}, content);
    }
    const Rect outer = m_visible;
    const Rect inner = outer.intersection(toWorld.bounds(window));
    if (inner.size().empty()) return;
    if (inner == outer) return content();
    flush();
    const std::optional<PixelRect> scissor = m_scissor;
    m_visible = inner;
    m_scissor = toPixels(inner);
    content();
    flush();
    m_visible = outer;
    m_scissor = scissor;
}

PixelRect Renderer::toPixels(const Rect& area) const {
    const Rect& pixels = m_target.pixels;
    const Size& size = m_target.size;
    const bool upsideDown = m_target.upsideDown;
    const auto column = [&](float x) {
        return static_cast<int>(std::lround(pixels.x + x * pixels.width / size.width));
    };
    const auto row = [&](float y) {
        return static_cast<int>(
            std::lround(pixels.y + (upsideDown ? size.height - y : y) * pixels.height / size.height));
    };
    return {column(area.x), row(upsideDown ? area.maxY() : area.y), column(area.maxX()),
            row(upsideDown ? area.y : area.maxY())};
}

Vec2 Renderer::pointInPixels(Vec2 point) const {
    const Rect& pixels = m_target.pixels;
    const Size& size = m_target.size;
    const float y = m_target.upsideDown ? size.height - point.y : point.y;
    return {pixels.x + point.x * pixels.width / size.width, pixels.y + y * pixels.height / size.height};
}

Vec2 Renderer::pointFromPixels(Vec2 pixel) const {
    const Rect& pixels = m_target.pixels;
    const Size& size = m_target.size;
    const float y = (pixel.y - pixels.y) * size.height / pixels.height;
    return {(pixel.x - pixels.x) * size.width / pixels.width, m_target.upsideDown ? size.height - y : y};
}

// Rounded outwards, it holds every pixel whose centre the quad covers, with at least half a pixel to spare for the
// rasteriser's own rounding.
PixelRect Renderer::boundsOf(std::span<const Vertex> quad) const {
    const auto [leftmost, rightmost] =
        std::ranges::minmax_element(quad, {}, [](const Vertex& v) { return v.position.x; });
    const auto [lowest, highest] = std::ranges::minmax_element(quad, {}, [](const Vertex& v) { return v.position.y; });
    const Vec2 one = pointInPixels({leftmost->position.x, lowest->position.y});
    const Vec2 other = pointInPixels({rightmost->position.x, highest->position.y});
    const auto [bottom, top] = std::minmax(one.y, other.y);
    return {static_cast<int>(std::floor(one.x)), static_cast<int>(std::floor(bottom)),
            static_cast<int>(std::ceil(other.x)), static_cast<int>(std::ceil(top))};
}

// An upright rectangle has its corners in order around it, each a step along the other axis than the last.
std::optional<std::pair<Vec2, Vec2>> Renderer::uprightCorners(std::span<const Vertex> quad) const {
    std::array<Vec2, kQuadVertices> corners;
    std::ranges::transform(quad, corners.begin(), [&](const Vertex& v) { return pointInPixels(v.position); });
    for (std::size_t i = 0; i < kQuadVertices; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % kQuadVertices];
        const Vec2 next = corners[(i + 2) % kQuadVertices];
        const bool across = from.y == to.y && from.x != to.x;
        const bool upright = from.x == to.x && from.y != to.y;
        if (across == upright || across == (to.y == next.y)) return std::nullopt;
    }
    return Corners{Vec2(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)),
                   Vec2(std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y))};
}

// Each level of nesting has one bit of the stencil, and content shows where the bits of all open levels are set.
void Renderer::clipToStencil(const Drawing& stencil, std::optional<float> alphaThreshold, const Drawing& content) {
    if (m_stencilPass || m_stencilDepth == kStencilBits) return content();
    flush();
    m_stencilPass = {alphaThreshold};
    stencil();
    flush();
    const bool anythingShows = m_stencilPass->cleared;
    m_stencilPass.reset();
    if (!anythingShows) return;

    ++m_stencilDepth;
    content();
    flush();
    --m_stencilDepth;
}

}  // namespace orb
