# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once it has installed the files into its staging folder
# and before it makes the Debian package of them; see cmake/ZfPackage.cmake.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(usr "${root}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/zifferon")
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The settings for all users: a conffile, so an upgrade keeps what the administrator saved. The
# program finds it in its folder through the link, and saves through the link into it.
file(MAKE_DIRECTORY "${root}/etc/zifferon")
file(RENAME "${usr}/share/zifferon/ZF82.INI" "${root}/etc/zifferon/ZF82.INI")
file(CREATE_LINK /etc/zifferon/ZF82.INI "${usr}/share/zifferon/ZF82.INI" SYMBOLIC)

# The copyright file, the changelog and the manual page, compressed as Debian keeps them.
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_ZF_DEBIAN_DIR}/copyright" "${doc}/copyright")
execute_process(COMMAND gzip -9 -n -c "${CPACK_ZF_DEBIAN_DIR}/changelog"
                OUTPUT_FILE "${doc}/changelog.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip of the changelog failed: ${status}")
endif()
file(GLOB manuals "${usr}/share/man/man1/*.1")
foreach(page IN LISTS manuals)
  execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip of ${page} failed: ${status}")
  endif()
endforeach()
file(GLOB manuals "${usr}/share/man/man1/*.1.gz")

# What lintian would report of what is meant as it is.
set(overrides "${usr}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${CPACK_ZF_DEBIAN_DIR}/lintian-overrides" "${overrides}/zifferon")
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz" ${manuals} "${root}/etc/zifferon/ZF82.INI"
     "${overrides}/zifferon" PERMISSIONS ${readable})

# The binaries as Debian ships them: cpack has stripped their symbols, the compiler's notes go too.
file(GLOB binaries "${usr}/bin/*" "${usr}/lib/zifferon/*.so")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND "${CPACK_ZF_STRIP}" --remove-section=.comment --remove-section=.note "${binary}"
                  RESULT_VARIABLE status ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip of ${binary} failed (${status}):\n${warnings}")
  endif()
endforeach()

# The libraries the binaries link, as Debian dependencies; the private library is found in the
# package itself.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O "-l${usr}/lib/zifferon" ${binaries}
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE status
                OUTPUT_VARIABLE substvars ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT substvars MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${status}):\n${warnings}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_ZF_PROGRAM_DEPENDS}")
