# cpack -G DEB: a Debian package of what "cmake --install" puts in place,
# under /usr. The libraries it needs come from dpkg-shlibdeps; the packages
# named here are the ones Qt loads at run time, which no library names: the
# platform plugins, the German texts of Qt's dialogs and the Verdana-like
# font the window is drawn in.
set(MORVANTA_MAINTAINER "Morvanta <morvanta@morvanta.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvanta)
set(CPACK_PACKAGE_VENDOR Morvanta)
set(CPACK_PACKAGE_CONTACT ${MORVANTA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws parametric surfaces in space from three formulas")
set(CPACK_PACKAGE_DESCRIPTION
    "Morvanta draws surfaces in space given by three formulas x, y and z of the
parameters u and v and the time t, in a window with a German interface. The
surface is painted as filled, coloured facets with their grid, redrawn on
every keystroke; it turns, zooms and animates over t, and 119 example
surfaces come with it.

morvanta-cli draws the same pictures without a window, for worksheets and
scripts: as PNG pictures, SVG or PDF drawings of the facets, animated GIFs
over t and OBJ, STL or PLY meshes, from the examples or from the window's
surface files; it also gives what the formula and term engines compute.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://morvanta.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-arkpandora")
include(CPack)
