#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// 32 lower-case hexadecimal digits. For protocols that ask for it: it protects no secret.
std::string Md5Hex(std::string_view bytes);

}  // namespace Engine
