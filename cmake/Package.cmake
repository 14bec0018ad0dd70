# `cmake --install build`, and `cpack --config build/CPackConfig.cmake -B build` for a Debian package.

# The game looks for its data beside the executable, and then here.
install(TARGETS boltrix RUNTIME DESTINATION bin)
install(DIRECTORY ${DATA_DIR}/ DESTINATION share/boltrix)
install(FILES assets/boltrix.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME boltrix.svg)
install(FILES ${DATA_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME boltrix.png)
install(FILES README.md DESTINATION share/doc/boltrix)
# The data holds a copy of the font, so its licence travels along.
install(FILES /usr/share/doc/fonts-mplus/copyright DESTINATION share/doc/boltrix RENAME font-licence OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME boltrix)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game of screws, boxes and toy models")
set(CPACK_PACKAGE_DESCRIPTION "Turn a 3D model, unscrew its coloured screws into matching boxes,
and rescue a character in the story levels.")
set(CPACK_PACKAGE_CONTACT "Boltrix 3D developers <support@example.com>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded at run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
