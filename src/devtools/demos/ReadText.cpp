/*
 * Appends lines to a text file in the settings store's folder and reads them back whole.
 */
#include "devtools/demos/ReadText.h"

#include <fstream>

#include "engine/platform/SettingsStore.h"

void ReadText::WriteIntoTxt(std::string_view message, const std::filesystem::path& path) {
    std::ofstream writer(SettingsStore::Current().Folder() / path, std::ios::app);
    // Flushing here brings a failed write to light now, while the stream can still be asked.
    if (!(writer << message << '\n').flush()) Fail("cannot write {}", path.string());
}

std::vector<std::string> ReadText::GetmytxtList() const {
    std::ifstream reader(SettingsStore::Current().Folder() / txtPath);
    if (!reader) Fail("cannot read {}", txtPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(reader, line);) lines.push_back(line);
    return lines;
}
