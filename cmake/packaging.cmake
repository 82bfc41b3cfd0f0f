# `make package`: a .deb for Debian 12 and a .tar.gz of the same tree, both through CPack.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane developers")
set(CPACK_PACKAGE_CONTACT "${ORVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "management game around an old item-refining machine")
set(CPACK_PACKAGE_DESCRIPTION "Run a research facility's old item-refining machine: put items on its\n\
intake, choose a setting, pay its power and see what comes out. Answer the\n\
hallway's quests, fill the research team's requests and complete the gallery.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
# The generator-specific settings (stripping, prefix) are read at package time.
configure_file(${CMAKE_SOURCE_DIR}/cmake/cpack_options.cmake.in ${CMAKE_BINARY_DIR}/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_options.cmake)

# Debian: the libraries the game links decide its dependencies (dpkg-shlibdeps); the fonts it reads
# are the two font packages. The debug information goes into a package of its own (-dbgsym).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps section "games" for programs in /usr/games; the game installs to bin/ like any other
# program, so that one tree layout serves the package, the archive and `cmake --install`.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The first packaging of this version (a package of our own, not Debian's).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, fonts-jetbrains-mono")
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
