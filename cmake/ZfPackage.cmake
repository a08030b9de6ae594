# The Debian package (cpack -G DEB in the release build): every file the install rules put under
# /usr. Its dependencies are computed by dpkg-shlibdeps from the installed binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zifferon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workbench for school mathematics")
set(CPACK_PACKAGE_DESCRIPTION "Some seventy calculators for algebra, plane and solid geometry, analysis,
stochastics and linear algebra, with charts and rotatable 3-D scenes, in
German, English and French.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zifferon developers")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
