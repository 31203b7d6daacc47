#include "app/Core.h"

#include <algorithm>
#include <limits>

#include "app/AppManager.h"
#include "app/config/Settings.h"
#include "app/config/VarList.h"
#include "app/device/Language.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "kit/util/Uuid.h"

namespace orb {
namespace {

/// One set of pictures, drawn at the design size, serves every screen.
constexpr std::string_view kPictureFolder = "gfx/game/small";
/// A frame no larger than this gets 16-bit textures.
constexpr Size kSmallFrame{800, 480};
constexpr std::size_t kUserIdLength = 16;

void setUpView() {
    View& view = director().getView();
    view.designSize = g_designSize;
    textures().setArchiveKey(settings().textureArchiveKey);
    if (view.frameSize.width <= kSmallFrame.width && view.frameSize.height <= kSmallFrame.height) {
        textures().setDefaultFormat(PixelFormat::Rgba4444);
    }
}

void setUpLanguage() {
    const Language language = currentLanguage();
    files().addSearchPath(language.folder);
    files().addSearchPath(kEnglish.folder);
    Label::setLanguage(language.tag);
}

/// The saves do not depend on this count: the manager has made them already if there were none.
void countLaunch(AppManager& manager) {
    const int earlier = std::clamp(manager.getPlayCnt(), 0, std::numeric_limits<int>::max() - 1);
    manager.setPlayCnt(earlier + 1);
    if (earlier > 0) return;
    const std::string uuid = M_Create_UUID();
    manager.setUUID(uuid.substr(uuid.size() - kUserIdLength));
    manager.setStageOpenOn(true);
}

}  // namespace

void startCore() {
    files().removeStaleTemporaryFiles();
    loadSettings();
    setUpView();
    files().addSearchPath(kPictureFolder);
    AppManager& manager = AppManager::launch();
    setUpLanguage();
    manager.loadResource(SheetGroup::Common);
    countLaunch(manager);
}

void stopCore() {
    // First, because a scene saves as it goes.
    director().closeScenes();
    audio().end();
    AppManager::purgeSharedAppManager();
    VarList::purgeSharedVarLIst();
}

}  // namespace orb
