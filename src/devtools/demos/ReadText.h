#pragma once

#include <filesystem>

#include "engine/Engine.h"

/// Writes notes to a text file line by line, and reads them back. A file that cannot be used is a `Failure`.
class ReadText final : public Component {
public:
    void Fields(auto& field) { field("txtPath", txtPath); }

    /// Adds a line to the file, which is made when it is missing.
    static void WriteIntoTxt(std::string_view message, const std::filesystem::path& path);
    /// The lines of `txtPath`.
    std::vector<std::string> GetmytxtList() const;

    /// A relative path, here or above, starts in the data folder.
    std::string txtPath = "mytxt.txt";
};
