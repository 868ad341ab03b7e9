/*
 * Signs a registration with an MD5 digest.
 */
#include "services/wire/Reports.h"

#include "engine/core/Digest.h"

namespace PXSDK {

std::string Registration::Sign(std::string_view key) const {
    constexpr std::string_view Signed = "Channel={0}&Machine={1}&PackageName={3}&Typetelecom={2}&key={4}";
    // The whole text is lowered, key included, so letter case does not affect the digest.
    return Engine::Md5Hex(Engine::ToLower(fmt::format(Signed, Channel, Machine, Typetelecom, PackageName, key)));
}

}  // namespace PXSDK
