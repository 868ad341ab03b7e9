#pragma once

#include <string>

#include "engine/assets/Xml.h"

/// Values that the host puts in place of those in a settings asset, for one run.
namespace HostSettings {

/// Before the asset is first read.
void Override(std::string_view path, std::string field, std::string value);
void ApplyTo(Engine::XmlElement& root, std::string_view path);

}  // namespace HostSettings
