#include "kit/net/ImageDownloader.h"

#include <algorithm>

#include "engine/files/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "kit/KitServices.h"
#include "kit/util/Files.h"

namespace orb {
namespace {

bool isCached(std::string_view fileName) {
    return vtutils::bExistFile(vtutils::writableFilePath(fileName));
}

bool isSoundRequest(std::string_view url, std::string_view fileName) {
    return !url.empty() && isPlainFileName(fileName);
}

void download(std::string_view url, std::string_view fileName, std::function<void(bool stored)> done) {
    http().get(std::string(url), [name = std::string(fileName), done = std::move(done)](const HttpResponse& reply) {
        done(reply.succeeded && vtutils::saveFile(name, reply.body));
    });
}

}  // namespace

void ImageDownloader::destroy() {
    setNowArrayNoAvailable();
    s_imageDownLoaderArray.clear();
}

RefPtr<ImageDownloader> ImageDownloader::SendHttpRequestdown(std::string_view url, std::string_view fileName) {
    if (!isSoundRequest(url, fileName) || isCached(fileName)) return nullptr;
    download(url, fileName, [](bool) {});
    return makeRef<ImageDownloader>();
}

RefPtr<ImageDownloader> ImageDownloader::SendHttpRequest(std::string_view url, Node* node, std::string_view fileName) {
    return SendHttpRequest(url, node, fileName, node ? ImagePlacement{node->getContentSize()} : ImagePlacement{});
}

RefPtr<ImageDownloader> ImageDownloader::SendHttpRequest(std::string_view url, Node* node, std::string_view fileName,
                                                         const ImagePlacement& placement) {
    if (!isSoundRequest(url, fileName)) return nullptr;
    auto downloader = makeRef<ImageDownloader>();
    imgstruct& image = downloader->m_image;
    image.fileName = fileName;
    image.placement = placement;
    if (node) image.target.attach(*node);

    if (isCached(fileName)) {
        GxImageNotificationCenter::imageLoaded(image);
        return nullptr;
    }
    if (node) image.observerKey = GxImageNotificationCenter::getInstance()->addObserver();
    download(url, fileName, [downloader](bool stored) { downloader->HttpRequestComplete(stored); });
    s_imageDownLoaderArray.push_back(downloader);
    return downloader;
}

void ImageDownloader::HttpRequestComplete(bool stored) {
    std::erase(s_imageDownLoaderArray, this);
    if (stored) kitServices().recordDownload(m_image.fileName);
    if (m_image.observerKey.empty()) return;
    GxImageNotificationCenter::getInstance()->postNotification(m_image.observerKey, stored ? &m_image : nullptr);
}

void ImageDownloader::setNowArrayNoAvailable() {
    for (ImageDownloader* download : s_imageDownLoaderArray) download->m_image.target.detach();
}

void ImageDownloader::setNowArrayNoAvailableObject(ImageDownloader* download) {
    if (std::ranges::count(s_imageDownLoaderArray, download, &RefPtr<ImageDownloader>::get) > 0)
        download->m_image.target.detach();
}

}  // namespace orb
