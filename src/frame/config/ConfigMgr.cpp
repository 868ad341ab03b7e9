#include "frame/config/ConfigMgr.h"

#include "frame/config/HostSettings.h"

namespace MKBasic::Common {

void ConfigMgr::Blame(std::string_view path, const std::function<void()>& work) {
    try {
        work();
    } catch (const ContentError&) {
        throw;
    } catch (const Failure& failure) {
        throw ContentError(fmt::format("{}: {}", path, failure.what()));
    }
}

std::string ConfigMgr::LoadRes(std::string_view path) const {
    const std::string file(path);
    const Asset<TextAsset> asset = m_assets->TryLoad<TextAsset>(file);
    if (!asset) Fail("no such asset");
    m_assets->Release(file);
    return asset->text;
}

XmlElement ConfigMgr::LoadXml(const CfgAttribute& file) const {
    XmlElement root = XmlElement::Parse(LoadRes(file.path), std::string(file.path));
    if (!file.rootElement.empty() && root.name != file.rootElement) {
        root.source.Reject(fmt::format("the root must be <{}>", file.rootElement));
    }
    HostSettings::ApplyTo(root, file.path);
    return root;
}

}  // namespace MKBasic::Common
