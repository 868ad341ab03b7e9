#include "app/GameTypes.h"
#include "data/GameConfigMgr.h"
#include "data/tables/TableLists.h"
#include "engine/assets/FieldReader.h"
#include "engine/platform/Runtime.h"
#include "frame/config/ConfigMgr.h"

using namespace Kestova;

namespace {

/// The tables are loaded first, because templates and other tables refer to their rows.
struct Game {
    Game() {
        AddGameTypes();
        GameConfigMgr::LoadConfig(std::make_shared<MKBasic::Common::ConfigMgr>(assets));
    }

    Runtime runtime{{.seed = 1}};
    AssetRoot assets;
};

/// Bad content is refused with a failure: it never crashes, hangs or throws anything else.
void Try(const std::function<void()>& read) {
    try {
        read();
    } catch (const Failure&) {
    }
}

template <class... Tables>
void ReadAs(const XmlElement& root) {
    const auto read = [&]<class Table>(std::shared_ptr<Table> table) {
        ReadFields(root, *table);
        if constexpr (requires { table->Init(); }) table->Init();
    };
    (Try([&] { read(std::make_shared<Tables>()); }), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: the engine's own statics would go first.
    [[maybe_unused]] static const Game* game = std::make_unique<Game>().release();
    const std::string text(data, data + size);
    const std::string file = "Assets/Games/Kestova/Prefabs/UI/Fuzzed.prefab";
    Try([&] {
        using namespace XmlConfig;
        const XmlElement root = XmlElement::Parse(text, file);
        if (root.name == "Node") return static_cast<void>(Template::Parse(text, file));
        ReadAs<AIConfig, AareToolXmls, ActiveConfig, AnimationClipDatas, AnimationEventDatas, AttackGrades,
               ExpressionConfig, FSAnimationEventDatas, GameConfigData, GameSettleAward, GoodCfg, GradeProperty,
               GuideConfig, LanguageLibrary, LevelRewardXML, MysticalBox, PropertyMap, RandomName, RoleProperty,
               RoleXmls, ShoppingBox, SkillConfigs, SkillsUpgrading, SuperLeague, TalentCfg, TaskConfig>(root);
    });
    return 0;
}
