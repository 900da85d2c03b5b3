#include "support/engine/GlTest.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace Velmora {

GlTest::GlTest() {
    Display().Resize(kSize);
}

HeadlessDisplay& GlTest::Display() {
    // Made once, since a context costs more than most tests, and never closed: closing unloads the GL driver, whose
    // own leaks would then be reported without the name of the library that the sanitizer's suppressions need.
    static HeadlessDisplay* const display = [] {
        std::string error;
        auto opened = HeadlessDisplay::Open({256, 256}, error);
        if (!opened) {
            ADD_FAILURE() << "no GL context: " << error;
            std::abort();
        }
        return opened.release();
    }();
    return *display;
}

Image GlTest::Shot(const std::string& suffix) {
    Image image = GetRenderer().Screenshot();
    if (const char* folder = std::getenv("VELMORA_TEST_SHOTS")) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::create_directories(folder);
        image.SavePng(std::filesystem::path(folder) /
                      (std::string(test->test_suite_name()) + "." + test->name() + suffix + ".png"));
    }
    return image;
}

Rgba PixelOf(const Image& image, int x, int y) {
    const std::uint8_t* pixel = image.Pixel(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void PrintTo(const Rgba& colour, std::ostream* out) {
    *out << "rgba(" << colour.r << ", " << colour.g << ", " << colour.b << ", " << colour.a << ")";
}

} // namespace Velmora
