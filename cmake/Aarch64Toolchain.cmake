# Cross build for 64-bit ARM, the phones' processor, with Debian's g++-aarch64-linux-gnu. The programs it
# builds run on this machine under qemu-user, so ctest (and the test discovery) starts each of them through
# the emulator; the emulator finds the ARM C and C++ runtimes under the cross packages' folder.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(KLONDIKE_ARM64_RUNTIME /usr/aarch64-linux-gnu)
find_program(KLONDIKE_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KLONDIKE_QEMU_AARCH64} -L ${KLONDIKE_ARM64_RUNTIME})

# Libraries and headers come from the ARM runtime only. Package configurations may also come from the
# host's folders, for nlohmann_json's in /usr/share: there CMake reads lib/aarch64-linux-gnu, lib and share,
# never the host's own lib/x86_64-linux-gnu.
set(CMAKE_FIND_ROOT_PATH ${KLONDIKE_ARM64_RUNTIME})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
