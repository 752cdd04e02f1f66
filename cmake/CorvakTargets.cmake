# One function per kind of target, so every library, test and benchmark is
# declared the same way and the layering policy lives in one place.
#
#   corvak_add_library(Name KIT|QT [HEADER_ONLY] SOURCES ... DEPENDS ...)
#   corvak_add_test(Name [QT] SOURCES ... DEPENDS ...)
#   corvak_add_benchmark(Name SOURCES ... DEPENDS ...)
#
# A KIT library is standard C++ only: linking a Qt or QCoro target, or a QT
# library of ours, fails the configure step, so the layers cannot rot.

include_guard(GLOBAL)
include(GoogleTest)

set(CORVAK_INCLUDE_ROOTS "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/packages")

function(_corvak_is_qt_dependency dependency result)
  set(is_qt FALSE)
  if(dependency MATCHES "^(Qt6?::|QCoro|Qt6Keychain|qt6keychain)")
    set(is_qt TRUE)
  elseif(TARGET ${dependency})
    get_target_property(kind ${dependency} CORVAK_KIND)
    if(kind STREQUAL "QT")
      set(is_qt TRUE)
    endif()
  endif()
  set(${result} ${is_qt} PARENT_SCOPE)
endfunction()

function(corvak_add_library name kind)
  cmake_parse_arguments(ARG "HEADER_ONLY" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT kind MATCHES "^(KIT|QT)$")
    message(FATAL_ERROR "corvak_add_library(${name}): kind must be KIT or QT, not '${kind}'")
  endif()
  if(kind STREQUAL "KIT")
    foreach(dependency IN LISTS ARG_DEPENDS)
      _corvak_is_qt_dependency(${dependency} is_qt)
      if(is_qt)
        message(FATAL_ERROR "corvak_add_library(${name}): the kit may not depend on ${dependency}")
      endif()
    endforeach()
  endif()

  if(ARG_HEADER_ONLY)
    add_library(${name} INTERFACE ${ARG_SOURCES})
    target_include_directories(${name} INTERFACE ${CORVAK_INCLUDE_ROOTS})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CORVAK_INCLUDE_ROOTS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    target_compile_options(${name} PRIVATE ${CORVAK_WARNINGS})
    if(kind STREQUAL "QT")
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
  endif()
  set_target_properties(${name} PROPERTIES CORVAK_KIND ${kind})
endfunction()

# Tests of a QT library link the Qt test main (a QApplication on the offscreen
# platform); kit tests use the plain gtest main. Each test case is its own CTest
# test, so CTest runs them in parallel.
function(corvak_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CORVAK_INCLUDE_ROOTS})
  target_compile_options(${name} PRIVATE ${CORVAK_WARNINGS})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} CorvakTestMain GTest::gmock)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
  endif()
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# Benchmarks are named bench_<Name> so scripts/bench can find and run them all.
function(corvak_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_include_directories(bench_${name} PRIVATE ${CORVAK_INCLUDE_ROOTS})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
endfunction()
