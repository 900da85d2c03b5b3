#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The content build. It reads the sources under content/ and writes the pack that the game mounts:
//
//   catalogue.json     {"entries": [{"address", "name", "kind", "file"}...], "atlases": [...],
//                       "unaddressed": [names of assets that only their whole name reaches]}
//   atlases/NAME.png   sprites packed with padding, their edges extruded
//   templates/NAME.json, texts/LANGUAGE.json, tables/RECORD.csv, sounds/NAME.wav, fonts/NAME.ttf,
//   materials/NAME.json, pictures/PATH
//
// An entry's kind is Sprite, Audio, Text, Table, Template, Material, Font or Picture; its address is the MD5 of
// "kind:name" in 32 lowercase hex digits, so it stays the same from one build to the next; its file is relative to the
// pack. Sprites are named for their source under art/ without the extension ("ui/button_green"), and their entries
// name the atlas. Each atlas lists its sprites:
//
//   {"file": "atlases/ui.png", "width": 1024, "height": 512,
//    "sprites": [{"name", "x", "y", "w", "h", "border": [l, b, r, t], "pivot": [x, y], "size": [w, h]}...]}
//
// x, y, w and h are atlas pixels, y from the top; border and size are layout units, pivot a fraction of the size.
// Texts are one object of key to string for each language ("texts/en"). Templates are the JSON that
// Templates::Build reads. Fonts are the files that fonts.yaml names by family and style ("Quicksand:bold"), found in
// the system's font list; fonts too large to carry (the CJK families) stay in the system and are found there by name.
//
// Only what changed is redone: each product remembers the digest of what it was made from.
namespace Pack {

struct Options {
    std::filesystem::path content;
    std::filesystem::path output;
    /// The program that makes the sounds; python3 by default.
    std::string python = "python3";
};

struct Result {
    /// "file:line: what is wrong", one a fault.
    std::vector<std::string> faults;
    /// The products made anew, and those that were already up to date.
    std::vector<std::string> redone;
    int kept = 0;

    bool Ok() const { return faults.empty(); }
};

Result Run(const Options& options);

/// The eight languages of every text, in this order.
const std::vector<std::string>& Languages();

} // namespace Pack
