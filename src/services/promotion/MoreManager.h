#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "services/promotion/ImageCache.h"

namespace orb {

class JsonView;

enum class VANT_OS { Android, Ios };
enum class VANT_IMGTYPE { Webp, Png };
enum class VANT_SCREEN { Row, Column };

/// A promoted app.
struct _IconInfo {
    /// A path in the writable folder.
    std::string image;
    std::string package;
    bool installed = false;
};

/// The paths of the screen's decorations.
struct _MoreEtcImgInfo {
    std::string background;
    std::string gotIt;
    std::string iconBack;
    std::string more;
    std::string start;
    std::string close;
};

/// Fetches the maker's catalogue of other games, once a launch, and keeps its images in the writable folder.
class MoreManager {
public:
    static constexpr std::size_t kIconsShown = 12;

    struct Setup {
        VANT_OS os = VANT_OS::Android;
        VANT_IMGTYPE imageType = VANT_IMGTYPE::Webp;
        VANT_SCREEN screen = VANT_SCREEN::Column;
        std::string ownPackage;
        std::string country;
        std::string url;
        /// The splash never leads to the screen.
        bool skipFirstView = false;
    };
    /// What one showing of the screen needs.
    struct Showing {
        VANT_SCREEN screen = VANT_SCREEN::Column;
        std::array<_IconInfo, kIconsShown> icons;
        _MoreEtcImgInfo decorations;
    };

    static MoreManager* getInstance();
    static void closeInstance();

    /// Starts afresh: replies to an earlier set-up are dropped, and only the installed apps are kept.
    void connect_cdn(Setup setup);
    /// Reads the catalogue and fetches the images that are not there yet.
    void setMoreJson(std::string_view text);
    /// The host reports an installed app; the next install check marks it.
    void setPackagename(std::string_view package) { m_installedPackages.emplace_back(package); }
    /// Declares the catalogue ready once it has enough apps and every image is there and loads. Each picture is checked
    /// once a set-up, as it arrives or here; one that does not load is deleted, for the next launch to fetch again.
    void package_install_check();

    bool isReady() const { return m_ready; }
    /// Whether to open the screen. The first answer after a set-up is yes only by the catalogue's rate.
    bool isMoreViewOk();
    /// A random choice of apps in random order; nothing until it is ready.
    std::optional<Showing> getIconlist() const;

private:
    static constexpr int kDefaultRate = 10;
    static constexpr std::size_t kDecorations = 6;
    /// Entries of the catalogue past these are not read: a showing needs twelve, and each costs a download.
    static constexpr std::size_t kMaxEntries = 100;
    /// What the catalogue's pictures may take of the writable folder together.
    static constexpr std::uintmax_t kMaxBytes = 8 << 20;

    /// A decoration, or an app's icon. Apps may share a picture.
    struct Picture {
        std::string url;
        bool onDisk = false;
        /// It has been seen to load since the set-up.
        bool checked = false;
        std::string package;
        bool installed = false;
    };

    bool readDecorations(JsonView root);
    void readEntries(JsonView packages);
    std::string imageUrl(JsonView object, std::string_view member) const;
    void fetchMissing();
    void onImageStored(const std::string& url);
    bool checkAll();
    void markChecked(const std::string& url);

    static std::unique_ptr<MoreManager> m_Instance;

    Setup m_setup;
    /// In per cent.
    int m_rate = kDefaultRate;
    bool m_ready = false;
    bool m_firstCheck = true;
    /// The decorations, in the order of _MoreEtcImgInfo, then the icons.
    std::vector<Picture> m_pictures;
    /// Downloads under way, one for each picture that is missing.
    std::size_t m_awaited = 0;
    ImageBudget m_budget;
    std::vector<std::string> m_installedPackages;
    Lifetime m_lifetime;
};

/// The host's set-up call, in its own terms. An unknown store kind or image type, or no address or id, does nothing.
void setUpMoreGames(std::string_view storeKind, std::string_view imageType, std::string_view country,
                    std::string_view ownPackage, std::string_view url, int layout, int skip);

}  // namespace orb
