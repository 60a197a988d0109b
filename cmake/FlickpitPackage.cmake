# The Debian package: cpack -G DEB --config build/CPackConfig.cmake (or
# cmake --build build --target package) writes
# flickpit-arena_<version>_<architecture>.deb. Its dependencies are the
# shared libraries the program links, as dpkg-shlibdeps computes them,
# plus the data packages the game reads at run time. `lintian` accepts it
# with no error and no warning (tests/install/lintian.sh); the tags it
# still tells for information are listed in docs/install-layout.md.

set(FLICKPIT_PACKAGE_MAINTAINER
  "The Flickpit Arena developers <flickpit-arena@users.noreply.invalid>"
  CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flickpit-arena)
set(CPACK_PACKAGE_VERSION ${FLICKPIT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Flickpit Arena developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D table football: two players, against the computer or networked")
set(CPACK_PACKAGE_DESCRIPTION
  "A table-football game of the flicking kind. Two sides of eleven figures\n\
take turns: point at a figure, turn it with the mouse and flick it with\n\
the power marker. Two players share one computer, one player plays\n\
against the computer (Easy, Medium or Hard), or two friends play each at\n\
their own computer over the network. A referee judges fouls, outs,\n\
corners, goal kicks and goals; the first side to score three goals wins\n\
the cup.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FLICKPIT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The GUI's schemes and imagesets, the fonts resources.cfg names and a
# General MIDI soundfont for the anthems (the ones the sound system looks for).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libcegui-mk2-data (>= ${CEGUI_CEGUI-0_VERSION}), fonts-dejavu-core, timgm6mb-soundfont | fluid-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
