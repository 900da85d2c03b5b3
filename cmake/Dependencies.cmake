find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer libjpeg glesv2 freetype2 harfbuzz fontconfig libcurl)
# The immediate-mode interface of the debug tools (included as <imgui/imgui.h>); the engine draws it itself.
find_library(IMGUI_LIBRARY imgui REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
find_library(BOX2D_LIBRARY box2d REQUIRED)
pkg_check_modules(PackLibraries REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 stb)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
