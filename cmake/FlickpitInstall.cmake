# The installed game (cmake --install build [--prefix DIR], DESTDIR
# honoured), laid out by GNUInstallDirs:
#   bin/flickpit-arena                     the launcher (dist/flickpit-arena.in)
#   libexec/flickpit-arena/flickpit        the game program
#   share/flickpit-arena/                  media/, suoni/, ogre.cfg (the
#                                          default window settings),
#                                          plugins.cfg, resources.cfg.in
#   share/applications/<app id>.desktop    the desktop menu's entry
#   share/metainfo/<app id>.metainfo.xml   AppStream metainfo
#   share/icons/hicolor/NxN/apps/flickpit-arena.png
# The launcher finds the program and the data relative to its own place, so
# the installed tree works under any prefix and can be moved as a whole
# (as long as the install folders are the usual relative ones).

include(GNUInstallDirs)

set(FLICKPIT_VERSION 0.1.0)
set(FLICKPIT_RELEASE_DATE 2026-12-12)
set(FLICKPIT_APP_ID org.flickpitarena.FlickpitArena)
set(FLICKPIT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/flickpit-arena)
set(FLICKPIT_INSTALL_GAMEDIR ${CMAKE_INSTALL_LIBEXECDIR}/flickpit-arena)

foreach(dir CMAKE_INSTALL_BINDIR FLICKPIT_INSTALL_DATADIR FLICKPIT_INSTALL_GAMEDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(WARNING "${dir} is the absolute '${${dir}}': the installed game "
      "starts only from where it was configured to be installed")
  endif()
endforeach()
file(RELATIVE_PATH FLICKPIT_BIN_TO_DATA
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${FLICKPIT_INSTALL_DATADIR})
file(RELATIVE_PATH FLICKPIT_BIN_TO_GAME
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${FLICKPIT_INSTALL_GAMEDIR}/flickpit)

set(flickpit_dist ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/flickpit-arena.in
  ${flickpit_dist}/flickpit-arena @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/flickpit-arena.metainfo.xml.in
  ${flickpit_dist}/${FLICKPIT_APP_ID}.metainfo.xml @ONLY)
# The installed engine configuration: the same templates as run/'s, with
# a media folder that the launcher fills in for where the game is installed.
set(FLICKPIT_MEDIA %FLICKPIT_DATA%/media)
configure_file(${CMAKE_CURRENT_LIST_DIR}/plugins.cfg.in
  ${flickpit_dist}/plugins.cfg @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/resources.cfg.in
  ${flickpit_dist}/resources.cfg.in @ONLY)
unset(FLICKPIT_MEDIA)

install(TARGETS flickpit RUNTIME DESTINATION ${FLICKPIT_INSTALL_GAMEDIR})
install(PROGRAMS ${flickpit_dist}/flickpit-arena DESTINATION ${CMAKE_INSTALL_BINDIR})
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
