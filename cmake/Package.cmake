# The Debian package, built by ./scripts/package: the installed game under
# /usr, its library dependencies found by dpkg-shlibdeps, and no maintainer
# scripts (the desktop's menu, icon cache and manual index are refreshed by
# their own packages' triggers).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbital)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Quorbital developers <quorbital@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade space shooter through ten galaxies of asteroids")
# The summary is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorbital is a single-player arcade space shooter. Your ship turns in 32
steps and flies through ten galaxies of asteroids that split into rocks when
shot. Collect the minerals they leave behind for power-ups, beat each
galaxy's time limit, and in the end face the alien eye. The best twenty
results are kept in a top-20 table.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorbital.github.io/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The splash screen's lettering; the game starts without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
include(CPack)
