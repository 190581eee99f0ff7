# Compilers for building Qt itself for 64-bit Windows: the project's mingw-w64 toolchain
# without the Wine emulator, so nothing in Qt's build ever starts a Wine server.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
unset(CMAKE_CROSSCOMPILING_EMULATOR)
