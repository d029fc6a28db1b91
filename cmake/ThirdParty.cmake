# The third-party libraries, all from Debian packages (scripts/deps installs them), and which
# layers may use them. A target names the ones whose headers it includes itself with
# `packyard_library(... USES name)`; the include check refuses a third-party header in any other
# target, whatever the compiler could find.
#
# packyard_third_party(name HEADERS regex LAYERS layer... [TARGET imported-target])
#   HEADERS matches the include path as written (<nlohmann/json.hpp> -> "nlohmann/json.hpp").

set(PACKYARD_THIRD_PARTY_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(packyard_third_party name)
  cmake_parse_arguments(TP "" "HEADERS;TARGET" "LAYERS" ${ARGN})
  set(PACKYARD_THIRD_PARTY ${PACKYARD_THIRD_PARTY} ${name} PARENT_SCOPE)
  set(PACKYARD_THIRD_PARTY_HEADERS_${name} "${TP_HEADERS}" PARENT_SCOPE)
  set(PACKYARD_THIRD_PARTY_LAYERS_${name} "${TP_LAYERS}" PARENT_SCOPE)
  set(PACKYARD_THIRD_PARTY_TARGET_${name} "${TP_TARGET}" PARENT_SCOPE)
endfunction()

# What each library is for decides its layers: the engine services wrap navigation, JSON and
# matrix maths; the front end owns the window, GL, the HUD's ImGui and image files; the app
# assembles them. The utility library writes its JSON data files with nlohmann (the library's
# own file format, not the content's).
set(PACKYARD_THIRD_PARTY "")
packyard_third_party(recast HEADERS "^(recastnavigation/)?(Recast|Detour)[A-Za-z]*[.]h$" LAYERS engine
                     TARGET packyard_recast)
packyard_third_party(nlohmann HEADERS "^nlohmann/" LAYERS engine library app TARGET nlohmann_json::nlohmann_json)
packyard_third_party(glm HEADERS "^glm/" LAYERS engine TARGET glm::glm)
packyard_third_party(sdl HEADERS "^SDL2?/|^SDL[A-Za-z_]*[.]h$" LAYERS frontend TARGET SDL2::SDL2)
packyard_third_party(gl HEADERS "^(GL|GLES[0-9]*|KHR|EGL)/" LAYERS frontend)
packyard_third_party(imgui HEADERS "^imgui|^backends/imgui" LAYERS frontend app TARGET PkgConfig::IMGUI)
packyard_third_party(stb HEADERS "^stb[_/]" LAYERS frontend TARGET PkgConfig::STB)

# The check runs in script mode too (cmake -P), where only the table above is wanted.
if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

find_package(nlohmann_json 3.10 REQUIRED)
find_package(glm REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(packyard_recast INTERFACE IMPORTED)
target_include_directories(packyard_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(packyard_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
if(PACKYARD_FRONTEND)
  find_package(SDL2 REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()

# Links what `target` (of `layer`) uses and records the use; refuses a library outside its layers.
function(packyard_use_third_party target layer scope name)
  if(NOT name IN_LIST PACKYARD_THIRD_PARTY)
    message(FATAL_ERROR "${target} uses ${name}, which is not one of the project's third-party libraries "
                        "(cmake/ThirdParty.cmake: ${PACKYARD_THIRD_PARTY})")
  endif()
  if(NOT layer IN_LIST PACKYARD_THIRD_PARTY_LAYERS_${name})
    message(FATAL_ERROR "${target} (${layer}) uses ${name}, which only ${PACKYARD_THIRD_PARTY_LAYERS_${name}} may use")
  endif()
  if(PACKYARD_THIRD_PARTY_TARGET_${name})
    target_link_libraries(${target} ${scope} ${PACKYARD_THIRD_PARTY_TARGET_${name}})
  endif()
endfunction()
