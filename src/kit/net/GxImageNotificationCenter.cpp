#include "kit/net/GxImageNotificationCenter.h"

#include "engine/nodes/Sprite.h"
#include "kit/util/Files.h"

namespace orb {

void GxImageNotificationCenter::imageLoaded(const imgstruct& image) {
    const ImagePlacement& placement = image.placement;
    Node* node = image.target.getNode();
    const RefPtr<Sprite> sprite = node ? getSpriteFromWriteablePath(image.fileName) : nullptr;
    if (!sprite) return;
    const auto scale = [](float wanted, float own) { return wanted >= 0 ? wanted / own : 1; };
    const Size own = sprite->getContentSize();
    sprite->setScale(scale(placement.size.width, own.width), scale(placement.size.height, own.height));
    sprite->setAnchorPoint(placement.anchor);
    node->add(sprite, placement.position);
}

GxImageNotificationCenter* GxImageNotificationCenter::getInstance() {
    static GxImageNotificationCenter instance;
    return &instance;
}

std::string GxImageNotificationCenter::addObserver() {
    return *m_observers.insert(std::to_string(m_keysGiven++)).first;
}

void GxImageNotificationCenter::postNotification(const std::string& key, const imgstruct* image) {
    if (m_observers.erase(key) > 0 && image) imageLoaded(*image);
}

RefPtr<Sprite> GxImageNotificationCenter::getSpriteFromWriteablePath(std::string_view fileName) {
    const std::string path = vtutils::writableFilePath(fileName);
    return path.empty() ? nullptr : Sprite::tryCreate(path);
}

}  // namespace orb
