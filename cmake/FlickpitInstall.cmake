# The installed game (cmake --install build [--prefix DIR], DESTDIR
# honoured), laid out as Debian lays out a game (docs/install-layout.md):
#   games/flickpit-arena                   the launcher (dist/flickpit-arena.in)
#   libexec/flickpit-arena/flickpit        the game program
#   share/games/flickpit-arena/            media/, suoni/, ogre.cfg (the
#                                          default window settings),
#                                          plugins.cfg, resources.cfg.in
#   share/applications/<app id>.desktop    the desktop menu's entry
#   share/metainfo/<app id>.metainfo.xml   AppStream metainfo
#   share/icons/hicolor/NxN/apps/flickpit-arena.png
#   share/man/man6/flickpit-arena.6.gz     the manual page
#   share/doc/flickpit-arena/              copyright, changelog.gz
# The launcher finds the program and the data relative to its own place, so
# the installed tree works under any prefix and can be moved as a whole
# (as long as the install folders are the usual relative ones). The three
# folders of the game are cache variables: a build for ~/.local may take
# -DFLICKPIT_INSTALL_BINDIR=bin, so that the launcher is on the PATH there.

set(FLICKPIT_INSTALL_BINDIR games CACHE STRING
  "Where the launcher goes, under the prefix")
include(GNUInstallDirs)
set(FLICKPIT_INSTALL_GAMEDIR ${CMAKE_INSTALL_LIBEXECDIR}/flickpit-arena CACHE STRING
  "Where the game program goes, under the prefix")
set(FLICKPIT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/flickpit-arena CACHE STRING
  "Where the game's media and default settings go, under the prefix")

set(FLICKPIT_VERSION ${PROJECT_VERSION})
set(FLICKPIT_RELEASE_DATE 2026-12-12)
set(FLICKPIT_APP_ID org.flickpitarena.FlickpitArena)
set(FLICKPIT_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/flickpit-arena)

foreach(dir FLICKPIT_INSTALL_BINDIR FLICKPIT_INSTALL_DATADIR FLICKPIT_INSTALL_GAMEDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(WARNING "${dir} is the absolute '${${dir}}': the installed game "
      "starts only from where it was configured to be installed")
  endif()
endforeach()
file(RELATIVE_PATH FLICKPIT_BIN_TO_DATA
  ${CMAKE_INSTALL_PREFIX}/${FLICKPIT_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${FLICKPIT_INSTALL_DATADIR})
file(RELATIVE_PATH FLICKPIT_BIN_TO_GAME
  ${CMAKE_INSTALL_PREFIX}/${FLICKPIT_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${FLICKPIT_INSTALL_GAMEDIR}/flickpit)

# The changelog's newest entry names the version being built.
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog flickpit_changelog_top LIMIT_COUNT 1)
if(NOT flickpit_changelog_top MATCHES "^flickpit-arena \\(${FLICKPIT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog begins with '${flickpit_changelog_top}', "
    "not with an entry for version ${FLICKPIT_VERSION} (project() in CMakeLists.txt)")
endif()

set(flickpit_dist ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/flickpit-arena.in
  ${flickpit_dist}/flickpit-arena @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/flickpit-arena.metainfo.xml.in
  ${flickpit_dist}/${FLICKPIT_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/flickpit-arena.6.in
  ${flickpit_dist}/flickpit-arena.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog ${flickpit_dist}/changelog COPYONLY)
# The installed engine configuration: the same templates as run/'s, with
# a media folder that the launcher fills in for where the game is installed.
set(FLICKPIT_MEDIA %FLICKPIT_DATA%/media)
configure_file(${CMAKE_CURRENT_LIST_DIR}/plugins.cfg.in
  ${flickpit_dist}/plugins.cfg @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/resources.cfg.in
  ${flickpit_dist}/resources.cfg.in @ONLY)
unset(FLICKPIT_MEDIA)

# The manual page and the changelog go compressed as Debian wants them:
# gzip -9, without the name and time stamp that would make each build's
# bytes differ.
set(flickpit_compressed)
foreach(file flickpit-arena.6 changelog)
  add_custom_command(
    OUTPUT ${flickpit_dist}/${file}.gz
    COMMAND gzip -9 -n -k -f ${flickpit_dist}/${file}
    DEPENDS ${flickpit_dist}/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND flickpit_compressed ${flickpit_dist}/${file}.gz)
endforeach()
add_custom_target(flickpit_compressed_docs ALL DEPENDS ${flickpit_compressed})

install(TARGETS flickpit RUNTIME DESTINATION ${FLICKPIT_INSTALL_GAMEDIR})
# Stripped for the package (CPACK_STRIP_FILES, cmake --install --strip),
# without the compilers' version notes either, as Debian's strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${FLICKPIT_INSTALL_GAMEDIR}/flickpit\"
      RESULT_VARIABLE flickpit_objcopy_result)
    if(NOT flickpit_objcopy_result EQUAL 0)
      message(FATAL_ERROR \"objcopy could not take the notes out of the game program\")
    endif()
  endif()")
install(PROGRAMS ${flickpit_dist}/flickpit-arena DESTINATION ${FLICKPIT_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/media/ DESTINATION ${FLICKPIT_INSTALL_DATADIR}/media)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/run/suoni/ DESTINATION ${FLICKPIT_INSTALL_DATADIR}/suoni)
install(FILES
  ${CMAKE_SOURCE_DIR}/run/ogre.cfg
  ${flickpit_dist}/plugins.cfg
  ${flickpit_dist}/resources.cfg.in
  DESTINATION ${FLICKPIT_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/flickpit-arena.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${FLICKPIT_APP_ID}.desktop)
install(FILES ${flickpit_dist}/${FLICKPIT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dist/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${flickpit_dist}/flickpit-arena.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${flickpit_dist}/changelog.gz
  DESTINATION ${FLICKPIT_INSTALL_DOCDIR})
