# Shared build rules for the project's own targets.
#
# One target, one folder, one include root. A library target is declared in the folder it owns
# and is named after it (game/areas/drop -> game_areas_drop), so the folder tree is the target
# graph. Its headers are reachable only through an include root of its own, and a target gets
# the roots of the targets it links: a header of anything else is not found. On top of that,
# every include of every target is mapped to the target owning the header and refused when it
# lies outside what the target links (cmake/IncludeCheck.cmake), at configure time and again at
# build time whenever a file of the target changes.

if(PACKYARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ThirdParty.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/IncludeCheck.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DocsCheck.cmake)

# Warnings are errors for our own code only; third-party headers come in as SYSTEM.
function(packyard_warnings target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
                                           -Wconversion -Wno-sign-conversion -Werror)
  # GCC 12 reports std::string concatenation as overlapping memcpy in optimised builds
  # (a known false positive of -Wrestrict); it would fail release builds for nothing.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Which layers a layer may link (and so include): the dependency rules of docs/architecture.md.
# A target's layer is the top folder it lives in.
set(PACKYARD_MAY_LINK_platform platform)
set(PACKYARD_MAY_LINK_engine platform engine)
set(PACKYARD_MAY_LINK_library platform)
set(PACKYARD_MAY_LINK_game platform game)
set(PACKYARD_MAY_LINK_frontend platform engine frontend)
set(PACKYARD_MAY_LINK_app platform engine library game frontend app)

# packyard_group(name): an interface target that stands for a whole layer (`engine`, `game`,
# `frontend`), for the programs and the tests; every library of that layer joins it.
function(packyard_group name)
  add_library(${name} INTERFACE)
  set_target_properties(${name} PROPERTIES PACKYARD_LAYER ${name})
  set_property(GLOBAL APPEND PROPERTY PACKYARD_TARGETS ${name})
endfunction()

# packyard_library(name [SOURCES ...] [LINKS ...] [USES third-party ...]): the library that owns
# the current folder. Without sources it is header-only. USES names the third-party libraries
# of cmake/ThirdParty.cmake whose headers the target includes itself.
function(packyard_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;USES" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" expected "${folder}")
  if(NOT name STREQUAL expected)
    message(FATAL_ERROR "${folder}/CMakeLists.txt declares ${name}: the target of a folder is named after "
                        "it (${expected}), so that every target owns one folder and every folder one target")
  endif()
  get_property(owners GLOBAL PROPERTY PACKYARD_FOLDERS)
  foreach(owned ${owners})
    if(folder MATCHES "^${owned}/" OR owned MATCHES "^${folder}/")
      message(FATAL_ERROR "${folder}: a target's folder may not sit inside another target's (${owned})")
    endif()
  endforeach()
  string(REGEX REPLACE "/.*" "" layer "${folder}")
  if(NOT DEFINED PACKYARD_MAY_LINK_${layer})
    message(FATAL_ERROR "${folder}: libraries live under platform/, engine/, library/, game/, frontend/ or app/")
  endif()

  # The include root: a folder of the build tree that holds nothing but a link to this one,
  # under its path from the project root, so an include reads the same from everywhere.
  set(root ${PROJECT_BINARY_DIR}/include-roots/${name})
  if(NOT EXISTS ${root}/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()

  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${root})
  target_compile_features(${name} ${scope} cxx_std_20)
  target_link_libraries(${name} ${scope} ${ARG_LINKS})
  foreach(library ${ARG_USES})
    packyard_use_third_party(${name} ${layer} ${scope} ${library})
  endforeach()
  # Game and library code call the platform; the engine is what implements it. The edge is
  # link-only (no engine header becomes visible) and makes every program and test that links
  # game code link the engine after it.
  if(layer STREQUAL "game" OR layer STREQUAL "library")
    target_link_libraries(${name} ${scope} $<LINK_ONLY:platform_implementation>)
  endif()
  set_target_properties(${name} PROPERTIES PACKYARD_LAYER ${layer} PACKYARD_FOLDER ${folder}
                                           PACKYARD_USES "${ARG_USES}")
  set_property(GLOBAL APPEND PROPERTY PACKYARD_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY PACKYARD_FOLDERS ${folder})
  if(TARGET ${layer} AND NOT layer STREQUAL name)
    target_link_libraries(${layer} INTERFACE ${name})
  endif()
  packyard_warnings(${name})
endfunction()

# What `target` links as written, its link-only entries and third-party targets included.
function(packyard_links_of target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  if(NOT links)
    set(links "")
  endif()
  set(${out} "${links}" PARENT_SCOPE)
endfunction()

# The direct links of `target` among the project's libraries, sorted; link-only edges
# and third-party targets left out.
function(packyard_direct_links target out)
  packyard_links_of(${target} links)
  set(found "")
  foreach(link ${links})
    if(link MATCHES "^\\$<" OR NOT TARGET ${link})
      continue()
    endif()
    get_target_property(layer ${link} PACKYARD_LAYER)
    if(layer)
      list(APPEND found ${link})
    endif()
  endforeach()
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The targets `target` links, its own included, groups expanded; link-only edges do not count
# (they make nothing visible).
function(packyard_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    packyard_direct_links(${current} links)
    list(APPEND queue ${links})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configure step when a target links a layer its own may not use.
function(packyard_check_link_rules target)
  get_target_property(layer ${target} PACKYARD_LAYER)
  packyard_links_of(${target} links)
  foreach(link ${links})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(NOT TARGET ${link} OR link STREQUAL "platform_implementation")
      continue()
    endif()
    get_target_property(linked_layer ${link} PACKYARD_LAYER)
    if(NOT linked_layer)
      continue()  # a third-party target
    endif()
    if(NOT linked_layer IN_LIST PACKYARD_MAY_LINK_${layer})
      message(FATAL_ERROR "Layer rule broken: ${target} (${layer}) links ${link} (${linked_layer}); "
                          "${layer} may link only: ${PACKYARD_MAY_LINK_${layer}}")
    endif()
  endforeach()
endfunction()

# Checks the whole graph once every target exists: the link rules, then every include of every
# target against what it links (refusals stop the configure step), and sets up the same include
# check as a build step of each target, run again whenever one of its files changes. Source
# folders that are no library (tests, benchmarks, fuzz targets) may include anything, but no
# relative path.
#
# PACKYARD_INCLUDE_PROBES ("target=file;...") adds files to the targets' checked sources; the
# probes of tests/layers use it to show what the configure step refuses.
function(packyard_check_graph)
  set(PACKYARD_INCLUDE_PROBES "" CACHE STRING "Extra files checked as if they were part of a target (target=file;...)")
  get_property(targets GLOBAL PROPERTY PACKYARD_TARGETS)
  set(owners "")
  foreach(target ${targets})
    get_target_property(folder ${target} PACKYARD_FOLDER)
    if(folder)
      list(APPEND owners "${folder}=${target}")
    endif()
  endforeach()
  set(check_dir ${PROJECT_BINARY_DIR}/include-check)
  file(MAKE_DIRECTORY ${check_dir})
  set(failures "")
  foreach(target ${targets})
    packyard_check_link_rules(${target})
    get_target_property(folder ${target} PACKYARD_FOLDER)
    if(NOT folder)
      continue()  # a group
    endif()
    get_target_property(layer ${target} PACKYARD_LAYER)
    get_target_property(uses ${target} PACKYARD_USES)
    packyard_link_closure(${target} closure)
    set(visible "")
    foreach(linked ${closure})
      get_target_property(linked_folder ${linked} PACKYARD_FOLDER)
      if(linked_folder)
        list(APPEND visible ${linked_folder})
      endif()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(probe ${PACKYARD_INCLUDE_PROBES})
      if(probe MATCHES "^${target}=(.*)$")
        list(APPEND files ${CMAKE_MATCH_1})
      endif()
    endforeach()
    set(graph ${check_dir}/${target}.cmake)
    file(CONFIGURE OUTPUT ${graph} CONTENT
"set(CHECK_TARGET \"${target}\")
set(CHECK_LAYER \"${layer}\")
set(CHECK_VISIBLE \"${visible}\")
set(CHECK_USES \"${uses}\")
set(CHECK_OWNERS \"${owners}\")
set(CHECK_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(CHECK_FILES \"${files}\")
")
    packyard_check_includes(${graph} errors)
    string(APPEND failures "${errors}")
    set(stamp ${check_dir}/${target}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -DSTAMP=${stamp} -P ${PACKYARD_INCLUDE_CHECK_SCRIPT}
      DEPENDS ${files} ${graph} ${PACKYARD_INCLUDE_CHECK_SCRIPT} ${PACKYARD_THIRD_PARTY_SCRIPT}
      COMMENT "Checking the includes of ${target}" VERBATIM)
    add_custom_target(${target}_includes ALL DEPENDS ${stamp})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${target} ${target}_includes)
    endif()
  endforeach()

  # The rest of the tree may include anything, but only from the project root.
  set(open_files "")
  foreach(folder tests bench fuzz)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND open_files ${found})
  endforeach()
  set(graph ${check_dir}/open.cmake)
  file(CONFIGURE OUTPUT ${graph} CONTENT
"set(CHECK_TARGET \"\")
set(CHECK_OWNERS \"${owners}\")
set(CHECK_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(CHECK_FILES \"${open_files}\")
")
  packyard_check_includes(${graph} errors)
  string(APPEND failures "${errors}")
  if(failures)
    message(FATAL_ERROR "Includes that break the target graph (docs/architecture.md):${failures}")
  endif()
endfunction()

# packyard_test(name SOURCES ... LINKS ...): a GoogleTest program discovered by CTest. A case
# of a parameterised test is named by its index or its name generator, never by a dump of its
# bytes, so test names stay the same from run to run.
function(packyard_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  packyard_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "PACKYARD_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# packyard_bench(name SOURCES ... LINKS ...): a Google Benchmark program.
function(packyard_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} bench_support)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  packyard_warnings(${name})
endfunction()
