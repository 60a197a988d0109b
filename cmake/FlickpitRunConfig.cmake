# The engine's plugins.cfg and resources.cfg, written from what the
# installed packages say rather than by hand, so that the game starts on
# every architecture Debian ships OGRE for:
#   - the plug-in folder from OGRE's pkg-config file,
#   - the GUI's data folder (schemes, imagesets, ...) from CEGUI's,
#   - the DejaVu fonts' folder where fonts-dejavu-core puts them.
# Two sets are written from the templates next to this file:
#   - run/plugins.cfg and run/resources.cfg in the checkout (media in
#     ../media), the working folder of `cd run && ../build/flickpit` and of
#     the tests; they are build outputs and not kept in git;
#   - the installed ones under share/flickpit-arena/ (see
#     FlickpitInstall.cmake), whose media folder the launcher fills in.

pkg_get_variable(FLICKPIT_OGRE_PLUGIN_DIR OGRE plugindir)
if(NOT EXISTS "${FLICKPIT_OGRE_PLUGIN_DIR}")
  message(FATAL_ERROR "OGRE's plug-in folder '${FLICKPIT_OGRE_PLUGIN_DIR}' "
    "(pkg-config --variable=plugindir OGRE) does not exist")
endif()

pkg_get_variable(FLICKPIT_CEGUI_DATA_DIR CEGUI-0 datafiles)
if(NOT EXISTS "${FLICKPIT_CEGUI_DATA_DIR}/schemes/TaharezLook.scheme")
  message(FATAL_ERROR "CEGUI's data folder '${FLICKPIT_CEGUI_DATA_DIR}' "
    "(pkg-config --variable=datafiles CEGUI-0) has no schemes/TaharezLook.scheme: "
    "install the Debian package libcegui-mk2-data")
endif()

find_path(FLICKPIT_DEJAVU_DIR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu
  NO_DEFAULT_PATH)
if(NOT FLICKPIT_DEJAVU_DIR)
  message(FATAL_ERROR "DejaVuSans.ttf not found: install the Debian package fonts-dejavu-core")
endif()

set(FLICKPIT_RUN_CONFIG_DIR ${CMAKE_BINARY_DIR}/run-config)
set(FLICKPIT_MEDIA ../media)
configure_file(${CMAKE_CURRENT_LIST_DIR}/plugins.cfg.in
  ${FLICKPIT_RUN_CONFIG_DIR}/plugins.cfg @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/resources.cfg.in
  ${FLICKPIT_RUN_CONFIG_DIR}/resources.cfg @ONLY)
unset(FLICKPIT_MEDIA)

# Copied into run/ by the build rather than written there at configure
# time, so that a deleted file comes back with the next build.
set(flickpit_run_config_files)
foreach(cfg plugins.cfg resources.cfg)
  add_custom_command(
    OUTPUT ${CMAKE_SOURCE_DIR}/run/${cfg}
    COMMAND ${CMAKE_COMMAND} -E copy
      ${FLICKPIT_RUN_CONFIG_DIR}/${cfg} ${CMAKE_SOURCE_DIR}/run/${cfg}
    DEPENDS ${FLICKPIT_RUN_CONFIG_DIR}/${cfg}
    COMMENT "Writing run/${cfg}"
    VERBATIM)
  list(APPEND flickpit_run_config_files ${CMAKE_SOURCE_DIR}/run/${cfg})
endforeach()
add_custom_target(flickpit_run_config ALL DEPENDS ${flickpit_run_config_files})
add_dependencies(flickpit flickpit_run_config)
