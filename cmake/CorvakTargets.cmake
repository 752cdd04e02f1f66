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

# Warnings. GCC checks -Wsubobject-linkage only for classes outside the file
# it compiles, taking such a file for a header that several units include. A
# batch includes each of its sources, so GCC then reports every source's own
# file-local class with a member of its anonymous namespace (gtest fixtures),
# and GCC 12 checks the frames it makes for coroutines the same way, although
# a frame belongs to its function alone: nearly every coroutine that keeps a
# lambda across a co_await was reported. Neither can clash with another unit.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND CORVAK_WARNINGS -Wno-subobject-linkage)
endif()

# Programs link with mold when it is installed (scripts/install-deps installs
# it): every test program links the large static libraries of the app, and
# mold links them several times faster than the default linker.
find_program(CORVAK_MOLD mold)
if(CORVAK_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
  add_link_options(-fuse-ld=mold)
endif()

# A sanitized build: CORVAK_SANITIZERS names the sanitizers as GCC's
# -fsanitize takes them (for example "address,undefined"; empty builds without
# any). Every target gets them, the precompiled header holders too (GCC takes a
# precompiled header only when it was built with the same flags), and programs
# link the sanitizers' run-time. scripts/test-sanitized builds and tests this way.
# CORVAK_SANITIZED_BUILD is defined in such a build, so tests can give the
# slower instrumented code longer to reach what they wait for.
#
# The first report stops the program (-fno-sanitize-recover), as the tests
# want. It also keeps the programs small enough to build: code that may go on
# after an undefined-behaviour report keeps data of its own for every check,
# and a test program linking the app came to about 2 GB, some 60 GB for the
# whole build; stopping at the first report halves that.
set(CORVAK_SANITIZERS "" CACHE STRING "Sanitizers every target is built with, as -fsanitize takes them (empty: none)")
if(CORVAK_SANITIZERS)
  add_compile_options(-fsanitize=${CORVAK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(CORVAK_SANITIZED_BUILD=1)
  add_link_options(-fsanitize=${CORVAK_SANITIZERS} -fno-omit-frame-pointer)
endif()

# A warning in the project's own files fails the build, so none goes unread
# among others (third-party code is not built with these options). A
# sanitized build is left out: the instrumented code makes
# GCC's flow warnings (maybe-uninitialized, stringop-*) report paths that do
# not exist.
if(CORVAK_SANITIZERS)
  set(_corvak_werror_default OFF)
else()
  set(_corvak_werror_default ON)
endif()
option(CORVAK_WARNINGS_AS_ERRORS "Fail the build on a compiler warning in the project's own files" ${_corvak_werror_default})
if(CORVAK_WARNINGS_AS_ERRORS)
  list(APPEND CORVAK_WARNINGS -Werror)
endif()

# Links run a few at a time, by the machine's memory: a test program's link
# holds one to two gigabytes (more when sanitized), and as many links at once
# as there are cores ran a machine out of memory, stalling everything else on
# it. mold uses every core for each link, so fewer links at once cost little.
cmake_host_system_information(RESULT _corvak_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(CORVAK_SANITIZERS)
  math(EXPR _corvak_links "${_corvak_memory_mib} / 3072")
else()
  math(EXPR _corvak_links "${_corvak_memory_mib} / 2048")
endif()
if(_corvak_links LESS 1)
  set(_corvak_links 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS corvak_link=${_corvak_links})
set(CMAKE_JOB_POOL_LINK corvak_link)

# GCC collects its own garbage whenever its heap has grown by a share of
# itself, starting at a small heap; on this code those collections took a tenth
# to a sixth of every compile. Starting them at 1 GiB (most files peak below)
# and then only once the heap has doubled costs a fifth more memory a compile.
option(CORVAK_COMPILER_MEMORY_FOR_SPEED "Let GCC collect its garbage less often" ON)
if(CORVAK_COMPILER_MEMORY_FOR_SPEED AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576)
endif()

# Qt's test library defines the absolute source and build folders of every test
# target (for QFINDTESTDATA, which no test here uses). Those paths would differ
# between checkout folders and make the compiler cache miss every Qt test file
# in another clone, so they are dropped.
get_target_property(_corvak_qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _corvak_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_corvak_qt_test_definitions}")

# Precompiled headers. The heavy third-party headers (the standard library,
# nlohmann/json, GoogleTest, Qt, QCoro) are compiled once per kind of target,
# in one small target of each kind, and every library, test and benchmark of
# that kind reuses the result. The kinds differ in compile flags (Qt targets
# are position independent, tests define GoogleTest's threading), and GCC only
# accepts a precompiled header built with the same flags. Kits never see Qt
# headers, so a kit that includes Qt still fails to compile.
include(${CMAKE_CURRENT_LIST_DIR}/JsonHeader.cmake)

option(CORVAK_PRECOMPILED_HEADERS "Precompile the heavy third-party headers once per kind of target" ON)

set(_corvak_pch_standard_headers
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <functional>
  <limits> <map> <memory> <optional> <set> <span> <string> <string_view> <tuple>
  <type_traits> <unordered_map> <utility> <variant> <vector>
  <nlohmann/json.hpp> <tl/expected.hpp>)
# GoogleMock stays out: no test uses it, and a header in the precompiled one
# costs every file that loads it the instantiations it leaves pending.
set(_corvak_pch_test_headers <gtest/gtest.h>)
set(_corvak_pch_qt_headers
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
  <QList> <QObject> <QPointer> <QSet> <QSettings> <QString> <QStringList>
  <QThread> <QTimer> <QUrl> <QUrlQuery> <QUuid>
  <QColor> <QImage> <QPainter>
  <QApplication> <QHBoxLayout> <QLabel> <QPushButton> <QVBoxLayout> <QWidget>
  <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>
  <QCoro/QCoroTask>)
# GCC rejects a precompiled header built with a macro that the file using it
# does not define the same way, so the holders take only the definitions every
# target of their kind has (Qt Core's, GoogleTest's) and, from the other
# libraries, only the include folders.
set(_corvak_pch_header_only_dependencies nlohmann_json::nlohmann_json tl::expected)
set(_corvak_pch_qt_include_dependencies Qt6::Gui Qt6::Widgets Qt6::Network QCoro6::Core QCoro6::Network)

# GCC writes "#pragma GCC pch_preprocess" instead of the header's text when the
# compiler cache preprocesses a file, so cached compiles keep using the
# precompiled header. libstdc++ turns three warnings off around its string
# copying code with diagnostic pragmas, and GCC (12, at least) does not keep
# those pragmas in a precompiled header, so their false reports on std::string
# concatenation would show in every build: they are turned off with GCC.
if(CORVAK_PRECOMPILED_HEADERS)
  set(CORVAK_PCH_OPTIONS -fpch-preprocess)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND CORVAK_PCH_OPTIONS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
else()
  set(CORVAK_PCH_OPTIONS)
endif()

# Makes the target that holds the precompiled header of one kind: KIT (kits and
# benchmarks without Qt), TEST (tests without Qt), QT or QT_TEST.
function(_corvak_add_pch_target kind)
  set(source "${PROJECT_BINARY_DIR}/CorvakPrecompiledHeaders.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// Holds a precompiled header the other targets of its kind reuse.\n")
  endif()
  set(target CorvakPch_${kind})
  add_library(${target} STATIC "${source}")
  target_compile_options(${target} PRIVATE ${CORVAK_WARNINGS} ${CORVAK_PCH_OPTIONS})
  set(headers ${_corvak_pch_standard_headers})
  target_link_libraries(${target} PRIVATE ${_corvak_pch_header_only_dependencies})
  if(kind MATCHES "^QT")
    list(APPEND headers ${_corvak_pch_qt_headers})
    target_link_libraries(${target} PRIVATE Qt6::Core)
    foreach(dependency IN LISTS _corvak_pch_qt_include_dependencies)
      target_include_directories(${target} SYSTEM PRIVATE
        $<TARGET_PROPERTY:${dependency},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
  endif()
  if(kind MATCHES "TEST$")
    list(APPEND headers ${_corvak_pch_test_headers})
    target_link_libraries(${target} PRIVATE GTest::gtest)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

if(CORVAK_PRECOMPILED_HEADERS)
  foreach(kind KIT TEST QT QT_TEST)
    _corvak_add_pch_target(${kind})
  endforeach()
endif()

# Gives a target the precompiled header of its kind. The choice waits until
# every folder is read: a test or benchmark of kit kind that links a Qt library
# (perhaps one declared in a later folder, like the test support) is compiled
# with Qt's flags, so it takes the Qt variant of its kind.
function(_corvak_use_pch target kind)
  if(CORVAK_PRECOMPILED_HEADERS)
    set_target_properties(${target} PROPERTIES CORVAK_PCH_KIND ${kind})
    set_property(GLOBAL APPEND PROPERTY CORVAK_PCH_TARGETS ${target})
  endif()
endfunction()

function(_corvak_assign_precompiled_headers)
  set(qt_variant_KIT QT)
  set(qt_variant_TEST QT_TEST)
  get_property(targets GLOBAL PROPERTY CORVAK_PCH_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(kind ${target} CORVAK_PCH_KIND)
    if(DEFINED qt_variant_${kind})
      get_target_property(dependencies ${target} LINK_LIBRARIES)
      foreach(dependency IN LISTS dependencies)
        _corvak_is_qt_dependency(${dependency} is_qt)
        if(is_qt)
          set(kind ${qt_variant_${kind}})
          break()
        endif()
      endforeach()
    endif()
    target_compile_options(${target} PRIVATE ${CORVAK_PCH_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM CorvakPch_${kind})
    # The moc collection file is empty where every source includes its own
    # moc output; loading the precompiled header would be its whole cost.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
if(CORVAK_PRECOMPILED_HEADERS)
  cmake_language(DEFER CALL _corvak_assign_precompiled_headers)
endif()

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

# Sources compile in batches: one compiler run parses the shared headers once
# for several files, which halves a clean build's compile work. A target's
# sources are packed in order into batches whose estimated compile time stays
# under CORVAK_UNITY_BUDGET (tenths of a second), from what each source took
# alone (cmake/compile-costs.txt; a source not listed counts as
# CORVAK_UNITY_DEFAULT_COST). A batch is estimated as its costliest file plus
# CORVAK_UNITY_SHARE percent of the others' (the headers they share are parsed
# once, and so is the precompiled header; fitted on a clean build's batches,
# the others added a little over a quarter of their cost alone). A source that
# alone exceeds the budget, and one whose file-local names clash with a
# neighbour's (cmake/UnityAlone.cmake), compiles on its own. A target of many
# small files that share little beyond the precompiled header adds more than
# that quarter per file, and takes a smaller budget of its own (UNITY_BUDGET).
#   corvak_add_library(... UNITY_BUDGET 80 ...) / corvak_add_test(... UNITY_BUDGET 80 ...)
option(CORVAK_UNITY_BUILD "Compile libraries and test programs in batches of sources" ON)
set(CORVAK_UNITY_BUDGET 120 CACHE STRING "Estimated compile time of one batch, in tenths of a second")
set(CORVAK_UNITY_SHARE 28 CACHE STRING "Percent of their cost alone that the other files add to a batch")
set(CORVAK_UNITY_DEFAULT_COST 50 CACHE STRING "Compile time of a source missing from compile-costs.txt, in tenths of a second")
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/compile-costs.txt _corvak_cost_lines REGEX "^[0-9]+\\.[0-9] ")
# A change to the figures packs the batches again at the next build.
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/compile-costs.txt)
foreach(line IN LISTS _corvak_cost_lines)
  string(REGEX MATCH "^([0-9]+)\\.([0-9]) (.+)$" _ "${line}")
  set("_corvak_cost_${CMAKE_MATCH_3}" "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
endforeach()
unset(_corvak_cost_lines)

# _corvak_unity(target [budget]): an empty or missing budget is the default.
function(_corvak_unity target)
  if(NOT CORVAK_UNITY_BUILD)
    return()
  endif()
  set(budget "${ARGV1}")
  if(NOT budget)
    set(budget ${CORVAK_UNITY_BUDGET})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  set(group 0)
  set(count 0)
  set(sum 0)
  set(max 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    get_filename_component(absolute "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${absolute}")
    if(relative IN_LIST CORVAK_UNITY_ALONE)
      continue()
    endif()
    set(cost ${CORVAK_UNITY_DEFAULT_COST})
    if(DEFINED "_corvak_cost_${relative}")
      set(cost "${_corvak_cost_${relative}}")
    endif()
    if(cost GREATER_EQUAL budget)
      continue()
    endif()
    math(EXPR next_sum "${sum} + ${cost}")
    set(next_max ${max})
    if(cost GREATER max)
      set(next_max ${cost})
    endif()
    math(EXPR estimate "${next_max} + (${next_sum} - ${next_max}) * ${CORVAK_UNITY_SHARE} / 100")
    if(count GREATER 0 AND estimate GREATER budget)
      math(EXPR group "${group} + 1")
      set(count 1)
      set(sum ${cost})
      set(max ${cost})
    else()
      math(EXPR count "${count} + 1")
      set(sum ${next_sum})
      set(max ${next_max})
    endif()
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${target}_${group}")
  endforeach()
endfunction()

function(corvak_add_library name kind)
  cmake_parse_arguments(ARG "HEADER_ONLY" "UNITY_BUDGET" "SOURCES;DEPENDS" ${ARGN})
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
    _corvak_use_pch(${name} ${kind})
    _corvak_unity(${name} "${ARG_UNITY_BUDGET}")
  endif()
  set_target_properties(${name} PROPERTIES CORVAK_KIND ${kind})
endfunction()

# Test programs compile their own code with -Og rather than the release -O2:
# a test file's code runs briefly, and at -O2 a good part of its compile time
# goes to optimizing it. The libraries a test links keep the release flags, so
# what is tested is what ships. (-Og keeps __OPTIMIZE__ defined, so the files
# still take the precompiled header built with -O2.)
#
# -Og leaves out the passes that prove a value set on every path (jump
# threading, scalar replacement), so GCC's -Wmaybe-uninitialized reports
# std::optional, std::variant, std::function and QString members inside the
# library headers the tests inline, which the same headers compile without at
# -O2. The libraries, built at -O2, keep the warning.
set(CORVAK_TEST_OPTIMIZATION $<$<NOT:$<CONFIG:Debug>>:-Og>
  $<$<AND:$<NOT:$<CONFIG:Debug>>,$<CXX_COMPILER_ID:GNU>>:-Wno-maybe-uninitialized>)

# Tests of a QT library link the Qt test main (a QApplication on the offscreen
# platform); kit tests use the plain gtest main. Each test case is its own CTest
# test, so CTest runs them in parallel.
function(corvak_add_test name)
  cmake_parse_arguments(ARG "QT" "UNITY_BUDGET" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CORVAK_INCLUDE_ROOTS})
  target_compile_options(${name} PRIVATE ${CORVAK_WARNINGS} ${CORVAK_TEST_OPTIMIZATION})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} CorvakTestMain GTest::gmock)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    _corvak_use_pch(${name} QT_TEST)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
    _corvak_use_pch(${name} TEST)
  endif()
  _corvak_unity(${name} "${ARG_UNITY_BUDGET}")
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY CORVAK_TEST_PROGRAMS ${name})
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# Every test program, one path a line, in the build folder: scripts/test also
# runs each program as one process, so faults that carry over from one test to
# the next show (CTest runs every test case in a process of its own).
function(_corvak_write_test_programs)
  get_property(programs GLOBAL PROPERTY CORVAK_TEST_PROGRAMS)
  list(TRANSFORM programs REPLACE "^(.+)$" "$<TARGET_FILE:\\1>")
  list(JOIN programs "\n" content)
  file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/corvak-test-programs.txt" CONTENT "${content}\n")
endfunction()
cmake_language(DEFER CALL _corvak_write_test_programs)

# Benchmarks are named bench_<Name> so scripts/bench can find and run them all.
# They are left out of a plain build (a developer waiting for the first test
# does not need them); the corvak-benchmarks target builds them all.
add_custom_target(corvak-benchmarks)
function(corvak_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(bench_${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  add_dependencies(corvak-benchmarks bench_${name})
  target_include_directories(bench_${name} PRIVATE ${CORVAK_INCLUDE_ROOTS})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  _corvak_use_pch(bench_${name} KIT)
endfunction()
