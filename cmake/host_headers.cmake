# A cross build must not see the build machine's /usr/include (glibc headers), yet the
# header-only libraries there serve every target. Link just their folders into the build tree.
set(_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_host_headers})
foreach(_dir nlohmann utf8cpp)
  if(EXISTS /usr/include/${_dir} AND NOT EXISTS ${_host_headers}/${_dir})
    file(CREATE_LINK /usr/include/${_dir} ${_host_headers}/${_dir} SYMBOLIC)
  endif()
endforeach()
if(NOT EXISTS ${_host_headers}/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp not found in /usr/include (install nlohmann-json3-dev)")
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_host_headers})
