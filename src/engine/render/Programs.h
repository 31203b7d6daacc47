#pragma once

#include <string_view>

namespace orb {

enum VertexAttribute : unsigned { kPositionAttribute, kColorAttribute, kTexCoordAttribute };

enum class StockProgram {
    Solid,
    Textured,
    /// Textured, discarding pixels whose alpha is at most `u_threshold`.
    AlphaTested,
};

/// GL names of linked programs, each compiled on first use.
unsigned stockProgram(StockProgram program);
/// 0, and reported, if the files do not load or compile.
unsigned programFromFiles(std::string_view vertexFile, std::string_view fragmentFile);

}  // namespace orb
