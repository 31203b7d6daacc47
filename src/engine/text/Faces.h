#pragma once

#include <string_view>

namespace orb {

/// The typefaces of one language. Each is a list of families: for every character the first that has it draws it,
/// so the list ends in the Noto faces that cover the language, and no other installed font can step in.
struct Faces {
    /// Rounded and heavy: buttons, headlines, prices.
    std::string_view display;
    int displayWeight;
    /// Of the size asked for, so that the face looks as large as the Latin one.
    float displayScale;
    /// How far, as a share of the size, a stroke thickens the words set into pictures to match the Latin weight.
    float displayThickening;
    /// Plain and bold: running text.
    std::string_view body;
};

/// `tag` is a language tag such as "ko" or "zh-TW", in any case; a language without faces of its own gets those
/// of the Latin scripts.
const Faces& facesFor(std::string_view tag);

}  // namespace orb
