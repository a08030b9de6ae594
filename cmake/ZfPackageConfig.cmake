# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): the Debian package takes
# the version the last build wrote (cmake/ZfPackageVersion.cmake), so a package made after
# another build is newer; the program inside keeps its own version.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(STRINGS "${CPACK_ZF_DEBIAN_DIR}/package-version" zf_lines)
  list(GET zf_lines 0 CPACK_DEBIAN_PACKAGE_VERSION)
endif()
