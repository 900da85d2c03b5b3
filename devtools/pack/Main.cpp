#include <iostream>

#include "Pack.h"

// velmora-pack CONTENT OUTPUT: builds the content pack, printing each fault, and fails when there is one.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora-pack CONTENT_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const Pack::Result result = Pack::Run({argv[1], argv[2]});
    for (const std::string& fault : result.faults) {
        std::cerr << fault << '\n';
    }
    if (!result.Ok()) {
        std::cerr << "content: " << result.faults.size() << " faults; the pack is not usable\n";
        return 1;
    }
    std::cout << "content: " << result.redone.size() << " made, " << result.kept << " up to date\n";
    return 0;
}
