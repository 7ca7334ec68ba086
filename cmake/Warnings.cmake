# Warnings are set per target and kept private, so a consumer's flags are its own business.
function(klondike_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
  if(KLONDIKE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 reports out-of-bounds copies inside std::string that cannot happen (GCC bugs 105329 and
    # 105651), more often once headers are precompiled; they stay visible but do not fail the build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE
        -Wno-error=array-bounds -Wno-error=stringop-overflow -Wno-error=stringop-overread -Wno-error=restrict)
    endif()
  endif()
endfunction()

# Every .cpp below the given folders, re-globbed at build time so a new file needs no CMake edit.
function(klondike_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library of the .cpp files below the given folders; while a folder has no sources yet it is an
# interface library, so the targets that link it already build.
function(klondike_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK" ${ARGN})
  set(files)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(files)
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    klondike_warnings(${name})
    target_precompile_headers(${name} PRIVATE <nlohmann/json.hpp> <string> <vector> <memory> <functional>)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()
