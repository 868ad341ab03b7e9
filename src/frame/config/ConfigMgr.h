#pragma once

#include <map>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "frame/config/CfgAttribute.h"

namespace MKBasic::Common {

/// Reads configuration classes from the files that they name, and keeps one of each. A class's `Init`, where it has
/// one, runs after the reading.
class ConfigMgr {
public:
    template <class... Preloaded>
    struct Preload {};

    template <class... Preloaded>
    explicit ConfigMgr(Ref<AssetRoot> assets, Preload<Preloaded...> = {}) : m_assets(std::move(assets)) {
        (Get<Preloaded>(), ...);
    }

    /// A file that is missing or malformed is a `ContentError`, and nothing is kept.
    template <class T>
    std::shared_ptr<T> Get(bool reload = false) {
        if constexpr (requires { T::Cfg; }) {
            if (reload || !cfgDic.contains(typeid(T))) cfgDic.insert_or_assign(typeid(T), LoadCfg<T>());
            return std::static_pointer_cast<T>(cfgDic.at(typeid(T)));
        } else {
            Log::Error(ReadableName(typeid(T)) + " no CfgAttribute");
            return nullptr;
        }
    }

    template <class T>
    void Remove() {
        cfgDic.erase(typeid(T));
    }

private:
    static constexpr std::string_view TYPE_XML = ".xml";
    static constexpr std::string_view TYPE_JSON = ".json";
    static constexpr std::string_view TYPE_ASSET = ".asset";

    template <class T>
    std::shared_ptr<T> LoadCfg() {
        constexpr std::string_view path = T::Cfg.path;
        auto config = std::make_shared<T>();
        Blame(path, [&] {
            if constexpr (path.ends_with(TYPE_XML) || path.ends_with(TYPE_ASSET)) ReadFields(LoadXml(T::Cfg), *config);
            if constexpr (path.ends_with(TYPE_JSON)) FromJson(Json::Parse(LoadRes(path)), *config);
            if constexpr (requires { config->Init(); }) config->Init();
        });
        return config;
    }

    /// Makes any failure of the work name the file.
    static void Blame(std::string_view path, const std::function<void()>& work);
    std::string LoadRes(std::string_view path) const;
    XmlElement LoadXml(const CfgAttribute& file) const;

    Ref<AssetRoot> m_assets;
    std::map<std::type_index, std::shared_ptr<void>> cfgDic;
};

}  // namespace MKBasic::Common
