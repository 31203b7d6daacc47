#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/net/GxImageNotificationCenter.h"

namespace orb {

/// Fetches images into the writable folder, and shows each in the node that waits for it. The three ways to send give
/// null, and send nothing, if the address is empty, the name is not a plain one or the file is there already.
class ImageDownloader : public Ref {
public:
    /// Lets go of the pending downloads. Their replies still store their files, but place nothing.
    static void destroy();

    /// A plain file, which is neither shown nor recorded.
    static RefPtr<ImageDownloader> SendHttpRequestdown(std::string_view url, std::string_view fileName);
    /// The image covers the node, if one is given. A file that is there already is placed at once.
    static RefPtr<ImageDownloader> SendHttpRequest(std::string_view url, Node* node, std::string_view fileName);
    static RefPtr<ImageDownloader> SendHttpRequest(std::string_view url, Node* node, std::string_view fileName,
                                                   const ImagePlacement& placement);

    /// All pending images, or one of them, will be stored but not placed.
    static void setNowArrayNoAvailable();
    static void setNowArrayNoAvailableObject(ImageDownloader* download);

private:
    void HttpRequestComplete(bool stored);

    static inline std::vector<RefPtr<ImageDownloader>> s_imageDownLoaderArray;

    imgstruct m_image;
};

}  // namespace orb
