# The Debian package (cpack -G DEB): every file the install rules put under /usr, laid out for
# Debian by cmake/ZfDebianLayout.cmake once cpack has installed them into its staging folder:
# the settings for all users become the conffile /etc/zifferon/ZF82.INI, which the program folder
# reaches through a link; the package gets its copyright file, its changelog, a compressed
# manual page and the lintian overrides of what is meant as it is; its binaries are stripped as
# Debian strips them; it depends on the libraries its binaries link (dpkg-shlibdeps) and on the
# packages the program needs at run time besides them (ZF_PROGRAM_PACKAGES in
# scripts/packages.sh). The private library lives in /usr/lib/zifferon, so nothing calls
# ldconfig.
set(ZF_PACKAGE_MAINTAINER "The Zifferon team <team@zifferon.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zifferon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workbench for school mathematics")
set(CPACK_PACKAGE_DESCRIPTION "Some seventy calculators for algebra, plane and solid geometry, analysis,
stochastics and linear algebra, with charts and rotatable 3-D scenes, in
German, English and French.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZF_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# cpack's own dependency scan would also add ldconfig calls for a library below /usr/lib; the
# layout script runs dpkg-shlibdeps itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)

# The packages the installed program needs besides the libraries it links.
file(READ ${PROJECT_SOURCE_DIR}/scripts/packages.sh zf_packages_sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/packages.sh)
if(NOT zf_packages_sh MATCHES "ZF_PROGRAM_PACKAGES=\\(([^)]*)\\)")
  message(FATAL_ERROR "scripts/packages.sh lists no ZF_PROGRAM_PACKAGES")
endif()
string(REGEX REPLACE "#[^\n]*" "" zf_program_packages "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \t\r\n]+" ";" zf_program_packages "${zf_program_packages}")
list(REMOVE_ITEM zf_program_packages "")
list(JOIN zf_program_packages ", " CPACK_ZF_PROGRAM_DEPENDS)

set(zf_debian ${PROJECT_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${zf_debian}/copyright @ONLY)
# The package's version and changelog, from the commit the sources are at: written now and anew
# at every build (cmake/ZfPackageVersion.cmake), read by cpack (cmake/ZfPackageConfig.cmake).
set(zf_package_version_command ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUT=${zf_debian}
    -DPROGRAM_VERSION=${PROJECT_VERSION} -DMAINTAINER=${ZF_PACKAGE_MAINTAINER}
    -DCHANGELOG=${PROJECT_SOURCE_DIR}/data/debian/changelog.in
    -P ${PROJECT_SOURCE_DIR}/cmake/ZfPackageVersion.cmake)
execute_process(COMMAND ${zf_package_version_command} RESULT_VARIABLE zf_status)
if(NOT zf_status EQUAL 0)
  message(FATAL_ERROR "cmake/ZfPackageVersion.cmake failed: ${zf_status}")
endif()
add_custom_target(zf_package_version ALL COMMAND ${zf_package_version_command} VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides ${zf_debian}/lintian-overrides COPYONLY)
file(WRITE ${zf_debian}/conffiles "/etc/zifferon/ZF82.INI\n")
set(CPACK_ZF_DEBIAN_DIR ${zf_debian})
set(CPACK_ZF_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${zf_debian}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ZfDebianLayout.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/ZfPackageConfig.cmake)
include(CPack)
