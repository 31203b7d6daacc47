/*
 * Reads the more-games catalogue, gathers its pictures and decides whether the view can be shown.
 * connect_cdn resets the state and fetches the text; setMoreJson fills m_pictures and asks for
 * what is missing; the last stored download, or setMoreJson itself if none is awaited, runs
 * package_install_check, which sets m_ready. isMoreViewOk and getIconlist then only read that
 * result. m_pictures keeps the decorations first, in a fixed order, and the icons after them, and
 * the drawing of icons depends on this.
 */
#include "services/promotion/MoreManager.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <utility>

#include "engine/base/Clock.h"
#include "kit/util/Text.h"
#include "services/promotion/Feed.h"

namespace orb {
namespace {

/// The members of a catalogue entry that belong to one store.
struct StoreMembers {
    // Also the value by which setUpMoreGames recognises the store, compared there with case.
    std::string_view package;
    std::string_view allow;
    std::string_view deny;
};
constexpr StoreMembers kAndroidMembers{"AOS_PACKAGE", "AOS_ALLOW_CONTRY_CODE", "AOS_DENY_CONTRY_CODE"};
constexpr StoreMembers kIosMembers{"iOS_APPID", "IOS_ALLOW_CONTRY_CODE", "IOS_DENY_CONTRY_CODE"};

/// The C library's generator, so that promotion leaves the game's random sequence alone.
void seedFromClock() {
    std::srand(static_cast<unsigned>(wallClockSeconds()));
}

}  // namespace

std::unique_ptr<MoreManager> MoreManager::m_Instance;

MoreManager* MoreManager::getInstance() {
    if (!m_Instance) m_Instance = std::make_unique<MoreManager>();
    return m_Instance.get();
}

void MoreManager::closeInstance() {
    m_Instance.reset();
}

void MoreManager::connect_cdn(Setup setup) {
    // Cuts off replies to an earlier setup, which would otherwise be read with the new one's
    // store, country and package.
    m_lifetime.renew();
    m_setup = std::move(setup);
    m_rate = kDefaultRate;
    m_ready = false;
    m_firstCheck = true;
    m_pictures.clear();
    m_awaited = 0;
    feed::fetch(m_setup.url, m_lifetime, [this](ByteView body) {
        const std::string_view text = asText(body);
        // The text ends at the first zero byte. If there is none, find() gives npos and substr()
        // keeps everything.
        setMoreJson(text.substr(0, text.find('\0')));
    });
}

void MoreManager::setMoreJson(std::string_view text) {
    const std::optional<Json::Value> json = parseJson(text);
    // After connect_cdn this leaves the picture list empty and m_ready false, so the view stays
    // away.
    if (!json || feed::deniesApp(*json, m_setup.ownPackage)) return;
    const JsonView root(*json);
    m_rate = root["RATE"].asInt(kDefaultRate);
    m_pictures.clear();
    // One missing decoration means no icons are read at all. The list is then too short for
    // package_install_check, and the view is not ready.
    if (readDecorations(root)) readEntries(root["PACKAGE"]);
    fetchMissing();
    // With every picture on disk no download will call back, so the check has to start here.
    if (m_awaited == 0) package_install_check();
}

/// Empty if the member names no image that can be kept.
std::string MoreManager::imageUrl(JsonView object, std::string_view member) const {
    const std::string stem = feed::text(object, member);
    std::string url = stem + (m_setup.imageType == VANT_IMGTYPE::Webp ? ".webp" : ".png");
    // The caller's test for an empty address thus covers both a blank member and a name that the
    // cache would refuse.
    if (feed::isBlank(stem) || cachedImagePath(url).empty()) url.clear();
    return url;
}

bool MoreManager::readDecorations(JsonView root) {
    const char* background = m_setup.screen == VANT_SCREEN::Row ? "BG_IMG_URL_ROW" : "BG_IMG_URL_COL";
    // The order is a contract with getIconlist, which hands these out as paths 0 to 5. A new
    // member here shifts every later index and must be matched by kDecorations.
    for (const char* member :
         {background, "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
        std::string url = imageUrl(root, member);
        if (url.empty()) return false;
        m_pictures.push_back({.url = std::move(url)});
    }
    return true;
}

void MoreManager::readEntries(JsonView packages) {
    const StoreMembers& members = m_setup.os == VANT_OS::Android ? kAndroidMembers : kIosMembers;
    // The limit applies to entries as listed, before filtering, so skipped ones use it up too.
    for (std::size_t i = 0; i < std::min(packages.size(), kMaxEntries); ++i) {
        const JsonView entry = packages[i];
        const feed::CountryFilter filter{feed::text(entry, members.allow), feed::text(entry, members.deny)};
        Picture icon{.url = imageUrl(entry, "IMG_URL"), .package = feed::text(entry, members.package)};
        if (icon.url.empty() || feed::isBlank(icon.package)) continue;
        // The app never advertises itself, and an empty country passes only entries without
        // restrictions.
        if (vtutils::iequals(icon.package, m_setup.ownPackage) || !filter.admits(m_setup.country)) continue;
        m_pictures.push_back(std::move(icon));
    }
}

/// Each missing picture is asked for once, however many apps show it. Those that are there count against the budget.
void MoreManager::fetchMissing() {
    // Downloads for an earlier reading would be counted against this one.
    m_lifetime.renew();
    m_awaited = 0;
    m_budget = ImageBudget(kMaxBytes);
    std::set<std::string_view> asked;
    for (Picture& picture : m_pictures) {
        // Set before duplicates are skipped, so that each picture with the same address gets its
        // flag.
        picture.onDisk = isImageCached(picture.url);
        // The set holds views into the addresses in m_pictures, so that list must not change
        // during this loop.
        if (!asked.insert(picture.url).second) continue;
        if (picture.onDisk) {
            m_budget.take(cachedImageSize(picture.url));
        } else {
            ++m_awaited;
            // The address is captured by value because a later reading may rebuild m_pictures. A
            // download that fails never calls back, so m_awaited stays above 0 and this reading
            // does not reach package_install_check.
            fetchImage(
                picture.url, m_lifetime, [this, url = picture.url] { onImageStored(url); }, &m_budget);
        }
    }
}

/// A stored download has been checked already.
void MoreManager::onImageStored(const std::string& url) {
    // Marked before counting down, since the last download starts a check that requires every
    // picture to be on disk. With two awaited, the first brings the count to 1 and only the second
    // starts the check.
    markChecked(url);
    if (--m_awaited == 0) package_install_check();
}

// Marks every picture with this address, because a shared image is downloaded and decoded only
// once.
void MoreManager::markChecked(const std::string& url) {
    for (Picture& picture : m_pictures) {
        if (picture.url == url) picture.onDisk = picture.checked = true;
    }
}

bool MoreManager::checkAll() {
    for (Picture& picture : m_pictures) {
        if (picture.checked) continue;
        // Decodes the stored file, which is costly, so pictures already checked are passed over.
        // The first one that fails ends the pass; its file is deleted, and the next reading asks
        // for it again.
        if (!checkCachedImage(picture.url)) return false;
        markChecked(picture.url);
    }
    return true;
}

void MoreManager::package_install_check() {
    // The cheap tests on size and presence stand before checkAll(), so nothing is decoded for a
    // list that cannot be shown anyway.
    m_ready = m_pictures.size() >= kDecorations + kIconsShown && std::ranges::all_of(m_pictures, &Picture::onDisk) &&
              checkAll();
    if (!m_ready) return;
    for (Picture& picture : m_pictures) {
        // Compared without case. The flags are a snapshot taken when the catalogue becomes ready
        // and are not updated by later queries.
        picture.installed = std::ranges::any_of(m_installedPackages, [&picture](std::string_view package) {
            return vtutils::iequals(package, picture.package);
        });
    }
}

bool MoreManager::isMoreViewOk() {
    // Only the first call after connect_cdn is subject to the skip setting and the draw; later
    // calls report m_ready alone. The first call is used up even if the catalogue was not ready
    // yet.
    if (!std::exchange(m_firstCheck, false)) return m_ready;
    if (m_setup.skipFirstView || !m_ready) return false;
    seedFromClock();
    // The remainder runs from 0 to 99, so a rate of 30 succeeds for 0 to 29, a rate of 0 never
    // does, and 100 always does.
    return std::rand() % 100 < m_rate;
}

std::optional<MoreManager::Showing> MoreManager::getIconlist() const {
    if (!m_ready) return std::nullopt;
    const auto path = [this](std::size_t index) { return cachedImagePath(m_pictures[index].url); };
    Showing showing{.screen = m_setup.screen, .decorations = {path(0), path(1), path(2), path(3), path(4), path(5)}};

    // Holds the indices of the icons not yet drawn. With 10 pictures, 6 of them decorations, it
    // starts as 6, 7, 8, 9; drawing 7 leaves 6, 8, 9, so no entry is picked twice.
    std::vector<std::size_t> undrawn(m_pictures.size() - kDecorations);
    std::iota(undrawn.begin(), undrawn.end(), kDecorations);
    seedFromClock();
    for (_IconInfo& icon : showing.icons) {
        // Needs at least one index left, or the remainder would divide by zero. The size test
        // behind m_ready asks for kIconsShown icons beyond the decorations for this reason.
        const auto drawn = undrawn.begin() + std::rand() % std::ssize(undrawn);
        icon = {path(*drawn), m_pictures[*drawn].package, m_pictures[*drawn].installed};
        undrawn.erase(drawn);
    }
    return showing;
}

void setUpMoreGames(std::string_view storeKind, std::string_view imageType, std::string_view country,
                    std::string_view ownPackage, std::string_view url, int layout, int skip) {
    // Unknown store or image kinds and empty required texts end the call before an instance is
    // made or an earlier setup is touched. An empty country is accepted.
    if (storeKind != kAndroidMembers.package && storeKind != kIosMembers.package) return;
    if ((imageType != "webp" && imageType != "png") || url.empty() || ownPackage.empty()) return;
    // Any layout other than 0 means Column, whereas skip takes effect only when it is exactly 1.
    MoreManager::getInstance()->connect_cdn({.os = storeKind == kIosMembers.package ? VANT_OS::Ios : VANT_OS::Android,
                                             .imageType = imageType == "png" ? VANT_IMGTYPE::Png : VANT_IMGTYPE::Webp,
                                             .screen = layout != 0 ? VANT_SCREEN::Column : VANT_SCREEN::Row,
                                             .ownPackage = std::string(ownPackage),
                                             .country = std::string(country),
                                             .url = std::string(url),
                                             .skipFirstView = skip == 1});
}

}  // namespace orb
