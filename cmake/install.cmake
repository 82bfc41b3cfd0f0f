# What `cmake --install` puts under the prefix. Nothing installed names the prefix, so the tree can be
# moved: the program finds ../share/orvane and ../lib/orvane from its own file.
#   bin/orvane                          the game
#   lib/orvane/liborvane_video_ffmpeg.so the video decoder module
#   lib/orvane/liborvane_audio_mixer.so  the sound mixer module
#   share/orvane/                       data, layouts, art, audio, video; fonts/ links to the font packages
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6
set(ORVANE_APP_ID io.github.orvane.Orvane)
# Who answers for the packages (the .deb's Maintainer, the changelog); a release names a real address.
set(ORVANE_PACKAGE_MAINTAINER "Orvane developers <orvane@example.org>" CACHE STRING "Maintainer of the packages")
# Where software centres fetch the screenshots from: the web address that dist/screenshots/ is
# published under. AppStream takes screenshots only by web address, so without one the installed
# metainfo lists none (the pictures are still installed, in share/orvane/screenshots).
set(ORVANE_SCREENSHOT_BASE_URL "" CACHE STRING "Web address the metainfo's screenshots are published under")

install(TARGETS orvane RUNTIME DESTINATION bin)
install(TARGETS orvane_video_ffmpeg orvane_audio_mixer LIBRARY DESTINATION lib/orvane)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/orvane
  PATTERN MANIFEST.md EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dist/screenshots/ DESTINATION share/orvane/screenshots)

# The fonts are the Debian packages' files, linked by their absolute installed path so that the links
# hold wherever the tree is moved to.
foreach(font ${ORVANE_FONT_FILES})
  get_filename_component(font_name ${font} NAME)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/orvane/fonts/${font_name}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/orvane/fonts\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"${font}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link} -> ${font}\")")
endforeach()

# Desktop entry, metainfo and icons.
install(FILES ${CMAKE_SOURCE_DIR}/dist/${ORVANE_APP_ID}.desktop DESTINATION share/applications)
file(READ ${CMAKE_SOURCE_DIR}/dist/${ORVANE_APP_ID}.metainfo.xml.in metainfo)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/${ORVANE_APP_ID}.metainfo.xml.in)
string(REGEX REPLACE "/+$" "" ORVANE_SCREENSHOT_BASE_URL_TRIMMED "${ORVANE_SCREENSHOT_BASE_URL}")
if(ORVANE_SCREENSHOT_BASE_URL_TRIMMED)
  string(REPLACE "<image>screenshots/" "<image>${ORVANE_SCREENSHOT_BASE_URL_TRIMMED}/screenshots/" metainfo "${metainfo}")
else()
  string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" metainfo "${metainfo}")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dist/${ORVANE_APP_ID}.metainfo.xml CONTENT "${metainfo}" @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${ORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/art/ui/icon_${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${ORVANE_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/dist/${ORVANE_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page is the program's own --help, so the two never disagree.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man ${CMAKE_BINARY_DIR}/dist/orvane.6)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${HELP2MAN} --no-info --section=6
            --include=${CMAKE_SOURCE_DIR}/dist/orvane.h2m --output=${man} $<TARGET_FILE:orvane>
    COMMAND gzip -9nf ${man}
    DEPENDS orvane ${CMAKE_SOURCE_DIR}/dist/orvane.h2m
    COMMENT "Writing the manual page from orvane --help"
    VERBATIM)
  add_custom_target(orvane_man ALL DEPENDS ${man}.gz)
  install(FILES ${man}.gz DESTINATION share/man/man6)
else()
  message(WARNING "help2man not found: no manual page (run scripts/setup)")
endif()

# What Debian asks of every package's documentation folder: the copyright and a compressed changelog.
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION share/doc/orvane)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.Debian.in ${CMAKE_BINARY_DIR}/dist/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/dist/changelog.Debian
  DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.Debian
  VERBATIM)
add_custom_target(orvane_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz DESTINATION share/doc/orvane)
