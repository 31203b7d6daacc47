#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "kit/widgets/GxTouchSprite.h"
#include "support/OnScreen.h"

namespace orb {

/// Expects that each text on screen can be drawn, lies on its panel and keeps clear of the panel's buttons. With
/// ORBVALE_SHOTS set to a folder, it also leaves a picture there. Only for test programs that link the kit.
inline void inspectScreen(const std::string& name) {
    SCOPED_TRACE(name);
    for (const Node* node : shownNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (!label || label->getString().empty()) continue;
        SCOPED_TRACE(label->getString());
        EXPECT_FALSE(label->hasMissingGlyphs());
        const Node& panel = *label->getParent();
        const Rect text = label->getBoundingBox();
        if (!panel.getContentSize().empty()) {
            EXPECT_NEAR(text.intersection(panel.getContentRect()).height, text.height, 4);
        }
        for (const Node* sibling : panel.getChildren()) {
            EXPECT_FALSE(dynamic_cast<const GxTouchSprite*>(sibling) && sibling->isVisible() &&
                         sibling->getBoundingBox().intersects(text));
        }
    }
    if (const char* folder = std::getenv("ORBVALE_SHOTS")) {
        writeFileAtomically(std::filesystem::path(folder) / (name + ".png"), encodePng(director().capture()));
    }
}

}  // namespace orb
