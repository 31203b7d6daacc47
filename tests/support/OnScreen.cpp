/*
 * Answers what a test can see in the running scene. shownNodes() flattens the visible part of the
 * scene tree, and the other queries filter that list by picture name or text, so they need a
 * running scene and reflect it as it is at the call.
 */
#include "support/OnScreen.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <ranges>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace orb {
namespace {

void collectShown(Node& node, std::vector<Node*>& found) {
    // A hidden node hides its whole branch. The others are listed before their children.
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (Node* child : node.getChildren()) collectShown(*child, found);
}

// Null means that the node carries no text, unlike a pointer to an empty text. The pointer leads
// into the label and lasts no longer than its string.
const std::string* textOf(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return &label->getString();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(node)) return &label->getString();
    return nullptr;
}

bool isPicture(const Node* node, std::string_view name) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    // Only the end of the name has to match, so a folder in front may be left out, but "a.png"
    // also finds "ba.png".
    return sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->name.ends_with(name);
}

}  // namespace

std::vector<Node*> shownNodes() {
    std::vector<Node*> found;
    collectShown(*director().getRunningScene(), found);
    return found;
}

std::vector<Node*> pictures(std::string_view name) {
    std::vector<Node*> found = shownNodes();
    std::erase_if(found, [name](const Node* node) { return !isPicture(node, name); });
    return found;
}

bool shows(std::string_view picture) {
    return !pictures(picture).empty();
}

std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (const Node* node : shownNodes()) {
        if (const std::string* text = textOf(node)) found.push_back(*text);
    }
    return found;
}

bool reads(std::string_view text) {
    return !text.empty() && std::ranges::count(texts(), text) > 0;
}

Vec2 placeOf(std::string_view pictureOrText) {
    const std::vector<Node*> nodes = shownNodes();
    // Searched from the back, so of several matches the one latest in the tree wins. A label is
    // compared by its whole text and never as a picture.
    for (const Node* node : nodes | std::views::reverse) {
        const std::string* text = textOf(node);
        if (text ? *text == pictureOrText : isPicture(node, pictureOrText)) {
            return node->convertToWorldSpace(node->getContentSize().center());
        }
    }
    ADD_FAILURE() << "Not on the screen: " << pictureOrText;
    return {-1, -1};
}

}  // namespace orb
