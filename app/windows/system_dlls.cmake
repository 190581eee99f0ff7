# DLLs from the system folder only (see dll_search_win32.cpp). The loader looks for a DLL the
# exe imports directly in the exe's own folder first, unless Windows keeps it in its KnownDLLs;
# so every other DLL the exe and the static Qt need is delay-loaded: an import library made
# with dlltool --output-delaylib under the usual name, found before mingw-w64's own, turns
# each -l<dll> into a delay import resolved at the first call, after the program has narrowed
# the search to the system folder. tests/wine/exe_checks.py keeps the import table to
# KnownDLLs.
set(VORMALIN_DELAY_LOADED_DLLS
  authz bcrypt comctl32 crypt32 d3d9 d3d11 dwmapi dwrite dxgi iphlpapi mpr netapi32 rstrtmgr
  secur32 userenv uxtheme version winmm wtsapi32)

target_sources(VormalinManager PRIVATE ${CMAKE_CURRENT_LIST_DIR}/dll_search_win32.cpp)

find_program(VORMALIN_DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool REQUIRED)
set(_delay_dir ${CMAKE_CURRENT_BINARY_DIR}/delay-import)
set(_delay_libs)
foreach(_dll IN LISTS VORMALIN_DELAY_LOADED_DLLS)
  find_library(VORMALIN_IMPORT_LIB_${_dll} NAMES ${_dll} NO_CMAKE_ENVIRONMENT_PATH NO_SYSTEM_ENVIRONMENT_PATH)
  if(NOT VORMALIN_IMPORT_LIB_${_dll})
    message(FATAL_ERROR "mingw-w64's import library of ${_dll}.dll was not found")
  endif()
  set(_out ${_delay_dir}/lib${_dll}.a)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${VORMALIN_DLLTOOL}
            -DIMPORT_LIB=${VORMALIN_IMPORT_LIB_${_dll}} -DDLL=${_dll}.dll -DOUTPUT=${_out}
            -P ${CMAKE_CURRENT_LIST_DIR}/make_delay_import.cmake
    DEPENDS ${VORMALIN_IMPORT_LIB_${_dll}} ${CMAKE_CURRENT_LIST_DIR}/make_delay_import.cmake
    COMMENT "Delay-import library of ${_dll}.dll" VERBATIM)
  list(APPEND _delay_libs ${_out})
endforeach()
add_custom_target(delay_import_libs DEPENDS ${_delay_libs})
add_dependencies(VormalinManager delay_import_libs)
# Searched before mingw-w64's folder, for the -l<dll> of the program and of Qt's own targets.
target_link_directories(VormalinManager BEFORE PRIVATE ${_delay_dir})
target_link_libraries(VormalinManager PRIVATE delayimp)  # __delayLoadHelper2
