# libsodium (Ed25519 signatures, SHA-256, the passphrase's key): Debian's libsodium-dev through
# pkg-config natively; for the mingw-w64 build a static library made from Debian's source by
# scripts/build-sodium-windows.sh, whose prefix VORMALIN_SODIUM_PREFIX names.
if(CMAKE_CROSSCOMPILING)
  set(VORMALIN_SODIUM_PREFIX "" CACHE PATH "The static libsodium for Windows (scripts/build-sodium-windows.sh)")
  if(NOT VORMALIN_SODIUM_PREFIX OR NOT EXISTS ${VORMALIN_SODIUM_PREFIX}/lib/libsodium.a)
    message(FATAL_ERROR "No static libsodium for Windows: pass -DVORMALIN_SODIUM_PREFIX=$(scripts/build-sodium-windows.sh)")
  endif()
  add_library(sodium STATIC IMPORTED)
  set_target_properties(sodium PROPERTIES IMPORTED_LOCATION ${VORMALIN_SODIUM_PREFIX}/lib/libsodium.a)
  target_include_directories(sodium SYSTEM INTERFACE ${VORMALIN_SODIUM_PREFIX}/include)
  target_compile_definitions(sodium INTERFACE SODIUM_STATIC)
  target_link_libraries(sodium INTERFACE advapi32)  # RtlGenRandom
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SODIUM REQUIRED GLOBAL IMPORTED_TARGET libsodium>=1.0.18)
  add_library(sodium ALIAS PkgConfig::SODIUM)
endif()
