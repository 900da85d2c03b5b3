#!/usr/bin/env python3
"""Writes the asset address table from a built pack's catalogue.

    aaconst.py CATALOGUE OUTPUT_DIRECTORY

Two files come out: assets/AAConstTable.cpp, the table that AAConst::GetUIAddress reads, and assets/AAConstNames.h,
one constant per name that is a C++ identifier, holding the same address. A name is case-sensitive; when two kinds
share a name, the first in the catalogue keeps it. An asset in a folder is found by its last word too
("level/GamePauseUI" by "GamePauseUI"), unless the catalogue lists it as unaddressed, as the windows that do not open
by their name are. Files are rewritten only when their text changes, so that a pack that changed nothing the table
shows rebuilds nothing.
"""

import json
import os
import re
import sys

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
    table = {}
    for entry in entries:
        name, address = entry["name"], entry["address"]
        if not ADDRESS.fullmatch(address):
            sys.exit(f"{catalogue_path}: the address of {name} is not 32 lowercase hexadecimal digits")
        table.setdefault(name, address)
    for entry in entries:
        if "/" in entry["name"] and entry["name"] not in unaddressed:
            table.setdefault(entry["name"].rsplit("/", 1)[1], entry["address"])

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
