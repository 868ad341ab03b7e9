#include "frame/config/HostSettings.h"

#include <map>

#include "engine/core/PerRun.h"

namespace HostSettings {
namespace {

using Overrides = std::map<std::string, std::vector<Engine::XmlAttribute>>;

}  // namespace

void Override(std::string_view path, std::string field, std::string value) {
    Engine::PerRun<Overrides>()[std::string(path)].push_back({std::move(field), std::move(value)});
}

void ApplyTo(Engine::XmlElement& root, std::string_view path) {
    for (const Engine::XmlAttribute& value : Engine::PerRun<Overrides>()[std::string(path)]) root.Set(value);
}

}  // namespace HostSettings
