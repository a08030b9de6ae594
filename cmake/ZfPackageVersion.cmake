# The version of the Debian package of a build: the program's version, then "+git", the date and
# time (UTC) and the hash of the commit the sources are checked out at, so that a package of a
# later commit is newer to dpkg and apt:
#   8.2.0+git20261218.153012.abc1234
# Sources with changes not yet committed add the seconds from the commit to the build
# (".dirty3600"), so that each build of them is newer than the one before; sources without git
# have the time of the build instead ("8.2.0+build20261219.101500"). The time of the build comes
# from SOURCE_DATE_EPOCH where it is set.
# The program keeps its own version; only the package's grows.
#
# Run as a script at every build (cmake/ZfPackage.cmake):
#   cmake -DSOURCE=<tree> -DOUT=<folder> -DPROGRAM_VERSION=<x.y.z> -DMAINTAINER=<name <address>>
#         -DCHANGELOG=<changelog.in> -P ZfPackageVersion.cmake
# It writes <folder>/package-version (the version, then the date of the changelog entry) and
# <folder>/changelog, each only when its content changes.
foreach(v SOURCE OUT PROGRAM_VERSION MAINTAINER CHANGELOG)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "ZfPackageVersion.cmake needs -D${v}=...")
  endif()
endforeach()

# A moment as text in the format, in UTC: the given seconds since 1970, or now.
function(zf_moment out format)
  if(ARGC GREATER 2)
    set(kept "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} "${ARGV2}")
    string(TIMESTAMP text "${format}" UTC)
    if(kept STREQUAL "")
      unset(ENV{SOURCE_DATE_EPOCH})
    else()
      set(ENV{SOURCE_DATE_EPOCH} "${kept}")
    endif()
  else()
    string(TIMESTAMP text "${format}" UTC)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(changelog_format "%a, %d %b %Y %H:%M:%S +0000")
find_program(ZF_GIT git)
set(commit "")
if(ZF_GIT)
  # Only a checkout of the sources themselves counts, not a repository they happen to lie in.
  execute_process(COMMAND "${ZF_GIT}" -C "${SOURCE}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE top ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  file(REAL_PATH "${SOURCE}" source_path)
  if(status EQUAL 0 AND NOT top STREQUAL "")
    file(REAL_PATH "${top}" top)
  endif()
endif()
if(ZF_GIT AND status EQUAL 0 AND top STREQUAL source_path)
  execute_process(COMMAND "${ZF_GIT}" -C "${SOURCE}" log -1 --format=%ct.%h --abbrev=7
                  OUTPUT_VARIABLE commit ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT commit MATCHES "^([0-9]+)\\.([0-9a-f]+)$")
    set(commit "")
  endif()
endif()
if(commit)
  set(seconds "${CMAKE_MATCH_1}")
  set(hash "${CMAKE_MATCH_2}")
  zf_moment(stamp "%Y%m%d.%H%M%S" ${seconds})
  zf_moment(date "${changelog_format}" ${seconds})
  set(version "${PROGRAM_VERSION}+git${stamp}.${hash}")
  execute_process(COMMAND "${ZF_GIT}" -C "${SOURCE}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT changes STREQUAL "")
    # The seconds from the commit to the build: short enough for the package's file name.
    zf_moment(now "%s")
    math(EXPR since "${now} - ${seconds}")
    if(since LESS 0)
      set(since 0)
    endif()
    zf_moment(date "${changelog_format}")
    string(APPEND version ".dirty${since}")
  endif()
else()
  zf_moment(now "%Y%m%d.%H%M%S")
  zf_moment(date "${changelog_format}")
  set(version "${PROGRAM_VERSION}+build${now}")
endif()

# Writes the file only when its content changes, so that nothing waiting on it runs again.
function(zf_write_changed file content)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

set(ZF_PACKAGE_VERSION "${version}")
set(ZF_CHANGELOG_DATE "${date}")
set(ZF_PACKAGE_MAINTAINER "${MAINTAINER}")
set(PROJECT_VERSION "${PROGRAM_VERSION}")
configure_file("${CHANGELOG}" "${OUT}/changelog.new" @ONLY)
file(READ "${OUT}/changelog.new" changelog)
file(REMOVE "${OUT}/changelog.new")
zf_write_changed("${OUT}/changelog" "${changelog}")
zf_write_changed("${OUT}/package-version" "${version}\n${date}\n")
