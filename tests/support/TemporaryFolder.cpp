/*
 * Makes a uniquely named folder in the system's temporary directory.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

#include "engine/core/Failure.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestova-XXXXXX";
    // mkdtemp writes the name it chose over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) Engine::Fail("cannot make a folder like {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
