find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
if(CMAKE_CROSSCOMPILING)
  # Debian's libfmt-dev holds the compiled library for the host only; a cross build compiles fmt from its
  # headers (the cross compiler reads the host's /usr/include last, after its own runtime's headers).
  add_library(fmt::fmt INTERFACE IMPORTED)
  target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
else()
  find_package(fmt REQUIRED)
endif()

if(NOT KLONDIKE_WITHOUT_SDL)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  pkg_check_modules(RSVG IMPORTED_TARGET librsvg-2.0)

  # Debian ships stb as loose headers under /usr/include/stb.
  find_path(STB_INCLUDE_DIR stb_rect_pack.h PATH_SUFFIXES stb REQUIRED)
  add_library(stb INTERFACE)
  target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
endif()

if(KLONDIKE_TESTS AND CMAKE_CROSSCOMPILING)
  # Debian ships GoogleTest compiled for the host, and its sources (the googletest package) for any other
  # target; they are built here with the cross compiler, under the same GTest:: names.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
elseif(KLONDIKE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(KLONDIKE_BENCHMARKS AND NOT KLONDIKE_WITHOUT_SDL)
  find_package(benchmark REQUIRED)
endif()
