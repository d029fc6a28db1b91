# Shared build rules for the project's own targets.

if(PACKYARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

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

# Layers. A target's layer is the top folder it lives in; the game's subsystems share one.
set(PACKYARD_GAME_FOLDERS framework player areas machines economy drones presentation)
function(packyard_layer_of folder out)
  if(folder IN_LIST PACKYARD_GAME_FOLDERS)
    set(${out} game PARENT_SCOPE)
  else()
    set(${out} ${folder} PARENT_SCOPE)
  endif()
endfunction()

# Which layers a layer may link (and so include): the dependency rules of docs/architecture.md.
set(PACKYARD_MAY_LINK_platform platform)
set(PACKYARD_MAY_LINK_engine platform engine)
set(PACKYARD_MAY_LINK_library platform)
set(PACKYARD_MAY_LINK_game platform game)
set(PACKYARD_MAY_LINK_frontend platform engine frontend)
set(PACKYARD_MAY_LINK_app platform engine library game frontend app)

# Include roots: every top folder is reachable only through a root of its own that holds
# nothing but that folder (a symbolic link), and a target gets the roots of what it links.
# So a header of a layer a target may not link is not found: the build refuses it.
function(packyard_include_root folder out)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(packyard_top_folder out)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" top "${relative}")
  set(${out} ${top} PARENT_SCOPE)
endfunction()

# packyard_library(name SOURCES ... LINKS ...): one static library per subsystem or service.
function(packyard_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  packyard_top_folder(folder)
  packyard_layer_of(${folder} layer)
  packyard_include_root(${folder} root)
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  # Game and library code call the platform; the engine is what implements it. The edge is
  # link-only (no engine header becomes visible) and makes every program and test that links
  # game code link the engine after it.
  if(layer STREQUAL "game" OR layer STREQUAL "library")
    target_link_libraries(${name} PUBLIC $<LINK_ONLY:platform_implementation>)
  endif()
  set_target_properties(${name} PROPERTIES PACKYARD_LAYER ${layer})
  set_property(GLOBAL APPEND PROPERTY PACKYARD_TARGETS ${name})
  packyard_warnings(${name})
endfunction()

# packyard_group(name LAYER layer): an interface target that stands for a whole layer (for
# example `engine` or `game`); its members are linked to it where they are declared.
function(packyard_group name)
  cmake_parse_arguments(ARG "" "LAYER" "" ${ARGN})
  add_library(${name} INTERFACE)
  set_target_properties(${name} PROPERTIES PACKYARD_LAYER ${ARG_LAYER})
  set_property(GLOBAL APPEND PROPERTY PACKYARD_TARGETS ${name})
endfunction()

# Fails the configure step when a target links a layer its own may not use. Called once, at
# the end of the top-level CMakeLists, when every target exists.
function(packyard_check_layers)
  get_property(targets GLOBAL PROPERTY PACKYARD_TARGETS)
  foreach(target ${targets})
    get_target_property(layer ${target} PACKYARD_LAYER)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
      continue()
    endif()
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
  endforeach()
endfunction()

# packyard_test(name SOURCES ... LINKS ...): a GoogleTest program discovered by CTest.
function(packyard_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  packyard_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PACKYARD_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# packyard_bench(name SOURCES ... LINKS ...): a Google Benchmark program.
function(packyard_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} bench_support)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  packyard_warnings(${name})
endfunction()
