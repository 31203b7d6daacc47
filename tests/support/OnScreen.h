#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

// What a player sees of the running scene. A picture is named by its frame or by the end of its file's path.
namespace orb {

class Node;

/// In drawing order, as far as children of negative z allow.
std::vector<Node*> shownNodes();
std::vector<Node*> pictures(std::string_view name);
bool shows(std::string_view picture);
std::vector<std::string> texts();
bool reads(std::string_view text);
/// The middle of the topmost picture of that name, or label of that text. Fails the test if there is none.
Vec2 placeOf(std::string_view pictureOrText);

}  // namespace orb
