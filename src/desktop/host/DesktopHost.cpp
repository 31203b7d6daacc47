/*
 * Answers the game's calls to its host from a table of functions looked up by method name. The
 * constructor fills the table group by group through offer(), then installs the object as the host
 * bridge, and call() does the lookup. The functions work on the shared profile, toasts and online
 * service. Results that the game expects later go back through timers, outside the call that asked
 * for them. start() belongs after the launch, since it may set off replies to the game.
 */
#include "desktop/host/DesktopHost.h"

#include <fmt/core.h>

#include "app/config/Settings.h"
#include "app/host/HostCalls.h"
#include "app/online/Commands.h"
#include "services/promotion/MoreManager.h"
#include "shell/NativeMethods.h"

namespace orb {
namespace {

constexpr float kVideoLength = 0.5f;
constexpr int kVideoReward = 30;

// An index past the end and a value of another type both give T's default, so the methods below
// need no checks of their own: a missing text is empty and a missing number is 0.
template <class T>
T argument(std::span<const HostValue> arguments, std::size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value ? *value : T{};
}

std::string text(std::span<const HostValue> arguments, std::size_t index = 0) {
    return argument<std::string>(arguments, index);
}

}  // namespace

// Wraps a function of any return type as a Method and stores a copy under each name. A function
// that returns nothing answers with an empty HostValue. Offering a name again replaces the earlier
// method.
template <class Function>
void DesktopHost::offer(std::initializer_list<const char*> names, Function function) {
    const Method method = [function](Arguments arguments) -> HostValue {
        if constexpr (std::is_void_v<decltype(function(arguments))>) {
            function(arguments);
            return {};
        } else {
            return function(arguments);
        }
    };
    for (const char* name : names) m_methods[name] = method;
}

// The online service keeps references to the profile and the toasts, so both must stay declared
// before it in the class. The bridge is set last, when the table is complete.
DesktopHost::DesktopHost(GameOptions options)
    : m_options(std::move(options)), m_profile(Profile::load()), m_online(m_profile, m_toasts, m_options.match) {
    offerDevice();
    offerPages();
    offerStore();
    offerVideo();
    offer({"vtPlayGameMessage"}, [this](Arguments in) { return answerCommand(text(in)); });
    setHostBridge(this);
}

// Runs before the members are destroyed, so the bridge no longer points here while they go.
DesktopHost::~DesktopHost() {
    setHostBridge(nullptr);
}

void DesktopHost::start() {
    m_online.start();
    if (const std::string& url = settings().moreGamesCatalogue; !url.empty()) {
        MoreManager::getInstance()->connect_cdn(
            {.ownPackage = kApplicationPackage, .country = m_options.country, .url = url});
    }
}

// A name that was not offered is no error: it answers with an empty HostValue.
HostValue DesktopHost::call(const HostMethod& method, Arguments arguments) {
    const auto found = m_methods.find(method.name);
    return found == m_methods.end() ? HostValue() : found->second(arguments);
}

void DesktopHost::offerDevice() {
    offer({"getLanguage", "gdpr_getLanguage", "cross_getLanguage"}, [this](Arguments) { return m_options.language; });
    offer({"getCountry", "gdpr_getCountry", "cross_getCountry"}, [this](Arguments) { return m_options.country; });
    offer({"getDeviceUuid", "getDeviceId"}, [this](Arguments) { return m_profile.id; });
    offer({"checkNet"}, [](Arguments) { return true; });
    offer({"makeToast", "cross_makeToast"}, [this](Arguments in) { m_toasts.show(text(in)); });
    offer({"makeToastLong"}, [this](Arguments in) { m_toasts.show(text(in), Toasts::kLong); });
}

void DesktopHost::offerPages() {
    offer({"openUrl", "gdpr_openUrl"}, [this](Arguments in) { openPage(text(in)); });
    offer({"goshare", "goUpdate"}, [this](Arguments) { openPage(settings().storePage); });
    offer({"goGoogleVantorp", "goVantorp", "goWithVan"}, [this](Arguments) { openPage(settings().developerPage); });
    offer({"goVantorpYouTube"}, [this](Arguments) { openPage(settings().videoChannel); });
    offer({"kkoCSMailTo"}, [this](Arguments) { openPage(settings().helpPage); });
    // The package is the second argument. The game's own leads to its store page; another one, or
    // none, leads to the developer's page.
    offer({"goMarketApp", "cross_goMarketApp"}, [this](Arguments in) {
        openPage(text(in, 1) == kApplicationPackage ? settings().storePage : settings().developerPage);
    });
}

void DesktopHost::openPage(const std::string& url) {
    // The system would open files and start programs too.
    if (!url.starts_with("http://") && !url.starts_with("https://")) return m_toasts.show(hostText("host_no_page"));
    if (!m_options.browser || !m_options.browser(url)) m_toasts.show(url, Toasts::kLong);
}

// A purchase is recorded at once and stays listed until the game confirms its id, even across
// restarts, because each change is saved. The methods hold a reference to the profile's list,
// which lives as long as the table does.
void DesktopHost::offerStore() {
    std::vector<Profile::Purchase>& purchases = m_profile.purchases;
    offer({"purchase"}, [this, &purchases](Arguments in) {
        purchases.push_back({m_profile.takePurchaseId(), text(in, 1)});
        m_profile.save();
        m_toasts.show(hostText("host_purchase"));
    });
    // Looks at the list as it is at the time of the call. Purchase 7 of "gems" reads
    // "7|test|gems|0|0"; an index past the end gives an empty string, which tells the game that
    // nothing is waiting.
    const auto waiting = [&purchases](std::size_t index) {
        if (index >= purchases.size()) return std::string();
        return fmt::format("{}|test|{}|0|0", purchases[index].id, purchases[index].productId);
    };
    offer({"getPayment"}, [waiting](Arguments) { return waiting(0); });
    offer({"getPaymentAt"}, [waiting](Arguments in) {
        const std::int32_t index = argument<std::int32_t>(in, 0);
        return index < 0 ? std::string() : waiting(static_cast<std::size_t>(index));
    });
    offer({"confirmPayment"}, [this, &purchases](Arguments in) {
        const int id = argument<std::int32_t>(in, 0);
        // The file is written only if something was erased, so confirming twice is harmless. A
        // call without an id looks for 0, which takePurchaseId() never hands out.
        if (std::erase_if(purchases, [id](const auto& purchase) { return purchase.id == id; })) m_profile.save();
    });
}

// No video is played: a toast stands in for it, and half a second later the reward of 30 is
// reported.
void DesktopHost::offerVideo() {
    offer({"getAdmobRewardState"}, [this](Arguments) {
        // The screens go by the report, not by the answer.
        m_timers.scheduleOnce("ready", 0, [](float) { NativeVideoSet(true); });
        return true;
    });
    offer({"showVideoAd"}, [this](Arguments) {
        m_toasts.show(hostText("host_video"));
        // Later, because the game disables its button after this call and waits to hear of the next video.
        m_timers.scheduleOnce("video", kVideoLength, [](float) {
            NativeVideoReward(kVideoReward);
            NativeVideoSet(true);
        });
    });
}

// The code says only whether the command was understood. Text that does not parse never reaches
// handle() and fails like an unknown command; what a command brings about arrives separately,
// through reply() or a toast.
std::string DesktopHost::answerCommand(const std::string& command) {
    const std::optional<Json::Value> parsed = parseJson(command);
    Json::Value answer;
    answer["ret_code"] = parsed && m_online.handle(*parsed) ? kSuccessCode : kFailureCode;
    return toCompactJson(answer);
}

}  // namespace orb
