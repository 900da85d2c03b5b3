# `cmake --install` lays the game out under its prefix: the program with its pack and settings in lib/velmora, since
# it finds them beside itself; a link to it in bin; the desktop entry and the icons in share.
include(GNUInstallDirs)
set(VELMORA_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/velmora)

install(TARGETS velmora RUNTIME DESTINATION ${VELMORA_INSTALL_DIR})
install(FILES ${CMAKE_BINARY_DIR}/settings.json DESTINATION ${VELMORA_INSTALL_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/content DESTINATION ${VELMORA_INSTALL_DIR} PATTERN .made EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons PATTERN .made EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/velmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Written at install time, so that a prefix given to `cmake --install --prefix` is the one the entry names.
string(CONFIGURE [[
    set(bin "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${bin}")
    file(CREATE_LINK "../@VELMORA_INSTALL_DIR@/velmora" "$ENV{DESTDIR}${bin}/velmora" SYMBOLIC)
    message(STATUS "Installing: $ENV{DESTDIR}${bin}/velmora")
    file(READ "@PROJECT_SOURCE_DIR@/desktop/velmora.desktop.in" entry)
    string(REPLACE "VELMORA_BINARY" "${bin}/velmora" entry "${entry}")
    set(entryFile "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/applications/velmora.desktop")
    file(WRITE "${entryFile}" "${entry}")
    message(STATUS "Installing: ${entryFile}")
]] installCode @ONLY)
install(CODE "${installCode}")
