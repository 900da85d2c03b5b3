#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/Files.h"

namespace Velmora {

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Runs art/<group>/generate.py --templates into a folder of its own and expects every template it writes to be the
/// one of the same name in content/templates/<folder>. Answers how many it wrote.
inline int ExpectTemplatesAsGenerated(const std::string& group, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path content(VELMORA_CONTENT_DIR);
    const Files::TemporaryDirectory out;
    const std::string command = "python3 '" + (content / "art" / group / "generate.py").string() + "' --templates '" +
                                out.Path().string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    int count = 0;
    for (const auto& file : fs::directory_iterator(out.Path())) {
        ++count;
        EXPECT_EQ(ReadText(file.path()), ReadText(content / "templates" / folder / file.path().filename()))
            << file.path().filename() << " is out of date: run art/" << group << "/generate.py --templates";
    }
    return count;
}

} // namespace Velmora
