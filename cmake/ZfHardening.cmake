# The distribution's hardening, as it builds its own packages: the C library's checked calls
# (fortify), the stack protector, the format checks, and a relocation table that is made
# read-only after it has been resolved, all of it at start (relro, now). The flags come from
# dpkg-buildflags with every hardening feature on, where it is installed, keeping only those
# that harden (the optimisation and debugging flags stay the build type's); elsewhere the same
# flags as it gives on Debian. The checked calls need optimisation, so a build without it
# leaves them out; the fuzz build, which instruments every call, takes none. Executables are
# position-independent already (CMAKE_POSITION_INDEPENDENT_CODE and the compiler's default).
option(ZF_HARDENING "Build with the distribution's hardening flags" ON)

if(NOT ZF_HARDENING OR ZF_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

set(zf_hardening_compile -Wdate-time -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
    -Werror=format-security)
set(zf_hardening_link -Wl,-z,relro -Wl,-z,now)
find_program(ZF_DPKG_BUILDFLAGS dpkg-buildflags)
if(ZF_DPKG_BUILDFLAGS)
  set(zf_hardening_compile "")
  set(zf_hardening_link "")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${ZF_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed: ${status}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(kind STREQUAL "LDFLAGS")
        if(flag MATCHES "^-Wl,-z,(relro|now)$")
          list(APPEND zf_hardening_link ${flag})
        endif()
      elseif(flag MATCHES "^-D_FORTIFY_SOURCE=|^-Wdate-time$|^-fstack-protector|^-fstack-clash-protection$|^-fcf-protection|^-Wformat|^-Werror=format-security$")
        list(APPEND zf_hardening_compile ${flag})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES zf_hardening_compile)
endif()

# The checked calls only where the build type optimises.
string(TOUPPER "${CMAKE_BUILD_TYPE}" zf_build_type)
if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${zf_build_type}}" MATCHES "-O[1-3sgz]|-Ofast")
  list(FILTER zf_hardening_compile EXCLUDE REGEX "^-D_FORTIFY_SOURCE=")
endif()
add_compile_options(${zf_hardening_compile})
add_link_options(${zf_hardening_link})
message(STATUS "Hardening: ${zf_hardening_compile} ${zf_hardening_link}")
