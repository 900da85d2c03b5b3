#!/usr/bin/env python3
"""Writes the asset address table from a built pack's catalogue.

    aaconst.py CATALOGUE OUTPUT_DIRECTORY

Two files come out: assets/AAConstTable.cpp, the table that AAConst::GetUIAddress reads, and assets/AAConstNames.h,
one constant per name that is a C++ identifier, holding the same address. A name is case-sensitive, and each address
has one name. A template in a folder goes by its last word ("level/GamePauseUI" by "GamePauseUI"), unless another
asset has that word or the catalogue lists it as unaddressed, as the windows that do not open by their name are: those
go by their whole name, as every other asset does (a sprite that code names by a word has that word as its name, from
its picture). Texts in folders (the languages, the skeletons) are read by their path and stay out, and so does a
configuration table that the game names with "DataList" or "DataDictionary". When two kinds share a name, the first in
the catalogue keeps it. Files are rewritten only when their text changes, so that a pack that changed nothing the table
shows rebuilds nothing.
"""

import json
import os
import re
import sys
from collections import Counter

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
ADDRESS = re.compile(r"[0-9a-f]{32}")


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as output:
        output.write(text)


def main(catalogue_path, output):
    with open(catalogue_path, encoding="utf-8") as catalogue:
        loaded = json.load(catalogue)
    entries, unaddressed = loaded["entries"], set(loaded.get("unaddressed", []))
    names = {entry["name"] for entry in entries}
    words = Counter(entry["name"].rsplit("/", 1)[1] for entry in entries if "/" in entry["name"])
    table = {}
    for entry in entries:
        name, address, kind = entry["name"], entry["address"], entry["kind"]
        if not ADDRESS.fullmatch(address):
            sys.exit(f"{catalogue_path}: the address of {name} is not 32 lowercase hexadecimal digits")
        if kind == "Table" and (name + "DataList" in names or name + "DataDictionary" in names):
            continue
        if "/" in name:
            if kind == "Text":
                continue
            word = name.rsplit("/", 1)[1]
            if kind == "Template" and name not in unaddressed and words[word] == 1 and word not in names:
                name = word
        table.setdefault(name, address)

    rows = "\n".join(f'    {{{json.dumps(name)}, "{address}"}},' for name, address in table.items())
    write_if_changed(
        os.path.join(output, "assets/AAConstTable.cpp"),
        "// Made by devtools/aaconst.py from the pack's catalogue.\n"
        '#include "assets/AAConst.h"\n\n'
        "namespace Velmora::AAConst {\n\n"
        "namespace {\n"
        f"constexpr Entry kEntries[] = {{\n{rows}\n}};\n"
        "} // namespace\n\n"
        "std::span<const Entry> Entries() {\n    return kEntries;\n}\n\n"
        "} // namespace Velmora::AAConst\n",
    )
    constants = "\n".join(
        f'inline constexpr std::string_view {name} = "{address}";'
        for name, address in table.items()
        if IDENTIFIER.fullmatch(name)
    )
    write_if_changed(
        os.path.join(output, "assets/AAConstNames.h"),
        "// Made by devtools/aaconst.py from the pack's catalogue.\n"
        "#pragma once\n\n#include <string_view>\n\n"
        f"namespace Velmora::AAConst {{\n\n{constants}\n\n}} // namespace Velmora::AAConst\n",
    )


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
