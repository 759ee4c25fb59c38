# A Debian package of the program: `cpack -G DEB` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/ci-package.sh builds one and checks it). The package holds
# what `cmake --install` installs, with the program stripped (QnkPackageStrip.cmake); its
# dependencies are read from the program's shared libraries by dpkg-shlibdeps. udev notices the
# rule by itself, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qnk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "qnk maintainers <maintainers@users.noreply.c-seed-e8b8df83.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings utility for a colour multifunction printer on USB")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Connects to the printer over USB, downloads its settings, dial registrations
(speed dials, scan-to-server destinations, group dials and an address book of
favourites), counters and machine information, lets you edit them in a tree of
pages, and uploads the dial registrations back. Dial lists can be exported to
and imported from CSV files and printed.
.
Each build is made for one model; its udev rule gives the user at the seat
access to the printer of that model.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_QNK_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/QnkPackageStrip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every folder the installation makes is 0755, whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
