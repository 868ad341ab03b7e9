/*
 * Reads the two JSON files of the data folder into one record, first writing the built-in text of
 * whichever is missing. A fresh file then goes through the same parse as an edited one.
 */
#include "server/web/WebSettings.h"

#include <fstream>
#include <sstream>

#include "server/web/WebDefaults.h"
#include "services/wire/JsonMessage.h"

namespace Server {
namespace {

namespace fs = std::filesystem;

template <class Record>
Record ReadFile(const fs::path& path, std::string_view firstContent) {
    if (!fs::exists(path)) {
        std::ofstream file(path);
        // The rights are narrowed before the text goes in. A file system that cannot do so does
        // not stop the server.
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, ignored);
        // The stream closes as this block ends, so the text is written out before the read below
        // opens the path.
        file << firstContent;
    }
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    std::optional<Record> record = MKBasic::Common::JsonMessage::Deserialize<Record>(text.str());
    if (!record) Engine::Fail("{} is unreadable or malformed", path.string());
    return std::move(*record);
}

}  // namespace

WebSettings WebSettings::Read(const fs::path& dataFolder) {
    auto settings = ReadFile<WebSettings>(dataFolder / "web.json", WebDefaults::Settings);
    settings.advertRules =
        ReadFile<MKBasic::AD::ADCenterConfig>(dataFolder / "advert-rules.json", WebDefaults::AdvertRules);
    return settings;
}

}  // namespace Server
