# Build helpers shared by every folder.
#
# Layers:
#   computation libraries (zf_std_library): standard C++ only, never Qt;
#   Qt libraries (zf_qt_library): platform widgets, the core's windows, the worksheet forms.
# zf_check_layers() at the end of the top-level file fails the configure step when a
# computation library reaches Qt through its link interface.

set(ZF_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow)

if(ZF_SANITIZE)
  add_compile_options(${ZF_SANITIZE_FLAGS})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
endif()
# GCC 12 at -O2 reports overlapping copies inside std::string concatenation that cannot happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

set_property(GLOBAL PROPERTY ZF_STD_TARGETS "")

# The forms libraries of the calculator folders. The program, the worksheet test driver and the
# start-up benchmark link them whole (zf_link_forms), since each form registers itself from a
# static initialiser that nothing else references.
set(ZF_FORMS_LIBRARIES zf_analysis_forms zf_algebra_forms zf_geometry2d_forms zf_geometry3d_forms)

# zf_link_forms(<target>): every forms library whole, and the main window's library.
function(zf_link_forms target)
  list(JOIN ZF_FORMS_LIBRARIES "," forms)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${forms}>" zf_ui)
endfunction()

# zf_std_library(<name> [DIR <folder>] [DEPS <targets...>])
# A static library of every .cpp in <folder> (relative to the calling CMakeLists), standard C++ only.
# With no sources yet it is an INTERFACE library, so that dependants link whatever is there.
function(zf_std_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR .)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZF_STD_TARGETS ${name})
endfunction()

# zf_qt_library(<name> [DIR <folder>] [DEPS <targets...>])
# A static library of every .cpp in <folder> that may use Qt 6.
function(zf_qt_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR .)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(has_cpp FALSE)
  foreach(s ${srcs})
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

function(_zf_reaches_qt target out visited)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT TARGET ${target})
    if(target MATCHES "^Qt6::|Qt6(Core|Gui|Widgets)")
      set(${out} TRUE PARENT_SCOPE)
    endif()
    return()
  endif()
  if(target MATCHES "^Qt6::")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  set(libs "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(l1 ${target} LINK_LIBRARIES)
    if(l1)
      list(APPEND libs ${l1})
    endif()
  endif()
  get_target_property(l2 ${target} INTERFACE_LINK_LIBRARIES)
  if(l2)
    list(APPEND libs ${l2})
  endif()
  foreach(l ${libs})
    if(NOT l IN_LIST visited)
      list(APPEND visited ${l})
      _zf_reaches_qt(${l} r "${visited}")
      if(r)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Fails the configure step when a standard-C++ library links Qt, directly or through another target.
function(zf_check_layers)
  get_property(targets GLOBAL PROPERTY ZF_STD_TARGETS)
  foreach(t ${targets})
    _zf_reaches_qt(${t} bad "")
    if(bad)
      message(FATAL_ERROR "Layer violation: computation library ${t} links Qt")
    endif()
  endforeach()
endfunction()

# zf_gtest(<name> DIR <folder> LIBS <targets...>)
# One GoogleTest executable of every .cpp in <folder>, registered as one CTest test.
function(zf_gtest name)
  cmake_parse_arguments(A "" "DIR" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE ZF_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZF_TEST_ENV}")
endfunction()

# zf_qttests(DIR <folder> [PREFIX <prefix>] LIBS <targets...> [DRIVER <test files...>])
# One Qt Test executable per .cpp in <folder> (each holds one QTEST_MAIN), run offscreen. The
# tests named after DRIVER (file names without .cpp) run the worksheet test driver as a child
# process: ZF_SHEETRUN is its path and ZF_DEMO_DAT the demonstration worksheet file.
function(zf_qttests)
  cmake_parse_arguments(A "" "DIR;PREFIX" "LIBS;DRIVER" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(base ${src} NAME_WE)
    set(name ${A_PREFIX}${base})
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${A_LIBS} Qt6::Test Qt6::Widgets)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE ZF_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ZF_TEST_ENV}")
    if(base IN_LIST A_DRIVER)
      target_compile_definitions(${name} PRIVATE ZF_SHEETRUN="$<TARGET_FILE:sheetrun>"
                                 ZF_DEMO_DAT="${PROJECT_SOURCE_DIR}/data/DEMO.DAT")
      add_dependencies(${name} sheetrun)
      list(REMOVE_ITEM A_DRIVER ${base})
    endif()
  endforeach()
  if(A_DRIVER)
    message(FATAL_ERROR "zf_qttests: no test file ${A_DRIVER}.cpp in ${A_DIR}")
  endif()
endfunction()

# zf_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# A Google Benchmark executable; in the test build also a brief smoke run under CTest.
function(zf_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ZF_TESTS)
    add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0.001)
    set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ZF_TEST_ENV}"
                         LABELS bench)
  endif()
endfunction()

# zf_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
function(zf_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
