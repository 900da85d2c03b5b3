// velmora-icon SVG FOLDER
// Draws the desktop's icon into FOLDER as the icon theme lays it out: hicolor/NxN/apps/velmora.png at each size.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Art.h"
#include "Common.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-icon SVG FOLDER\n");
        return 2;
    }
    std::vector<std::string> lines;
    Pack::Faults faults(lines);
    const Pack::fs::path folder = argv[2];
    for (const int side : {32, 48, 64, 128, 256, 512}) {
        const std::optional<std::string> png = Pack::DrawPng(argv[1], side, faults);
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        if (!png) {
            break;
        }
        // Unchanged files are left as they are.
        Pack::WriteFile(folder / "hicolor" / size / "apps" / "velmora.png", *png);
    }
    for (const std::string& line : lines) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return lines.empty() ? 0 : 1;
}
