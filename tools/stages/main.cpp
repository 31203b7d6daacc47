#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/format/StageFile.h"
#include "stages/Mistake.h"
#include "stages/text/Compile.h"

int main() {
    using namespace orb;
    using namespace orb::stages;
    try {
        for (const auto& [name, mode] :
             {std::pair{"stages-0001", GAMEMODE_STAGE}, {"online", GAMEMODE_MULTI}, {"arcade", GAMEMODE_ARCADE}}) {
            std::stringstream text;
            text << std::ifstream(fmt::format("assets/stages/text/{}.txt", name)).rdbuf();
            std::vector<StageRecord> records;
            for (const Draft& draft : readDrafts(text.str())) {
                records.push_back(within(fmt::format("stage {}", draft.number), [&] { return compile(draft); }));
            }
            std::ofstream("assets/stages" / std::filesystem::path(stageFileName(mode)).filename())
                << asText(writeStageFile(records));
        }
    } catch (const Mistake& mistake) {
        fmt::print(stderr, "{}\n", mistake.what());
        return 1;
    }
}
