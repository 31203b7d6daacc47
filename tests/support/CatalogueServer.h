#pragma once

#include "engine/base/Json.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace orb {

/// Serves a more-games catalogue of twelve apps, "app0" to "app11", that the splash always leads to.
class CatalogueServer : public LoopbackServer {
public:
    static constexpr Color4 kPictureColor{0, 100, 0, 255};

    CatalogueServer() {
        catalogue["RATE"] = 100;
        catalogue["BG_IMG_URL_COL"] = catalogue["BG_IMG_URL_ROW"] = picture("background", {360, 640});
        catalogue["ICONBACK_IMG_URL"] = picture("backing", {50, 60}, {0, 0, 0, 255});
        for (const char* member : {"GOTIT_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
            catalogue[member] = picture(member, {40, 10});
        }
        for (int i = 0; i < 12; ++i) addApp("app" + std::to_string(i));
    }

    /// Serves it in both formats and gives its address without the extension.
    std::string picture(const std::string& name, Size size, Color4 color = kPictureColor) {
        const Image image = solidImage(size.width, size.height, color);
        serve("/img/" + name + ".png", std::string(asText(encodePng(image))));
        serve("/img/" + name + ".webp", std::string(asText(encodeWebp(image))));
        return url("/img/" + name);
    }

    /// With a picture of its own unless it is given the address of one.
    void addApp(const std::string& id, const std::string& pictureUrl = {}) {
        Json::Value& entry = catalogue["PACKAGE"].append({});
        entry["AOS_PACKAGE"] = id;
        entry["IMG_URL"] = pictureUrl.empty() ? picture(id, {40, 40}) : pictureUrl;
    }

    /// Serves the catalogue as it stands now and gives its address.
    std::string publish() {
        serve("/catalogue", toCompactJson(catalogue));
        return url("/catalogue");
    }

    Json::Value catalogue;
};

}  // namespace orb
