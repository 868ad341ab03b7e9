#pragma once

#include <string_view>

namespace MKBasic::Common {

/// Where a configuration class is read from. The class has one as `static constexpr CfgAttribute Cfg`.
struct CfgAttribute {
    std::string_view path;
    /// Of an XML file; empty for any.
    std::string_view rootElement = {};
};

}  // namespace MKBasic::Common
