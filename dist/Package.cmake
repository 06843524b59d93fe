# The Debian package: `make package` (cpack -G DEB in build-package/). Its libraries' packages
# are worked out from the binary by dpkg-shlibdeps (dpkg-dev); the font is loaded at run time,
# so its package is named here.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "oinkahoy")
set(CPACK_PACKAGE_VERSION "${OINK_VERSION_DEBIAN}")
set(CPACK_PACKAGE_VENDOR "The Oink Ahoy developers")
set(CPACK_PACKAGE_CONTACT "${OINK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger arcade game: keep the pig bouncing on the boat")
# The first line of the package's description is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A boat sits at the bottom of the sea: while a finger touches the screen it is
pushed right, while none does it is pushed left. A pig rides it and is tossed
up; every bounce scores a point. A boar's pirate ship fires melons and crates
that break into coins, and coins buy each pig its own oinks and trail.
.
Plays with the mouse, the keyboard, a touch screen or a gamepad.")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OINK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_OUTPUT_FILE_PREFIX "${PROJECT_BINARY_DIR}/packages")
include(CPack)
