# DLLs from the system folder only (see dll_search_win32.cpp). The loader looks for a DLL the
# exe imports directly in the exe's own folder first, unless Windows keeps it in its KnownDLLs;
# so every other DLL the exe and the static Qt need is delay-loaded. So are the KnownDLLs that
# bring in others as they load: under Wine the built-in user32 imports version.dll, and gdi32,
# imm32, ole32, oleaut32, shell32, shlwapi and comdlg32 import user32, so any of them imported
# directly would have version.dll looked for beside the exe before the search is narrowed. The
# exe imports directly only kernel32, advapi32, msvcrt, ntdll, ws2_32, shcore and the
# synchronization API set, which load nothing beyond the system's own core. The delay imports: an import library made
# with dlltool --output-delaylib under the usual name, found before mingw-w64's own, turns
# each -l<dll> into a delay import resolved at the first call, after the program has narrowed
# the search to the system folder. tests/wine/exe_checks.py keeps the import table to
# KnownDLLs.
set(VORMALIN_DELAY_LOADED_DLLS
  authz bcrypt comctl32 crypt32 d3d9 d3d11 dwmapi dwrite dxgi iphlpapi mpr netapi32 rstrtmgr
  secur32 userenv uxtheme version winmm wtsapi32
  user32 gdi32 imm32 ole32 oleaut32 shell32 shlwapi comdlg32)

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
# The WinRT API sets (Qt's RoGetActivationFactory and WindowsCreateStringReference) resolve to
# combase, which under Wine imports user32 in turn: delay-loaded too, both in the one
# libruntimeobject.a that Qt links.
set(_winrt_dir ${_delay_dir}/winrt)
set(_winrt_lib ${_delay_dir}/libruntimeobject.a)
file(MAKE_DIRECTORY ${_winrt_dir})
file(WRITE ${_winrt_dir}/core.def "LIBRARY api-ms-win-core-winrt-l1-1-0.dll\nEXPORTS\nRoGetActivationFactory\nRoInitialize\nRoUninitialize\n")
file(WRITE ${_winrt_dir}/string.def
     "LIBRARY api-ms-win-core-winrt-string-l1-1-0.dll\nEXPORTS\nWindowsCreateString\nWindowsCreateStringReference\nWindowsDeleteString\nWindowsGetStringRawBuffer\n")
add_custom_command(OUTPUT ${_winrt_lib}
  COMMAND ${VORMALIN_DLLTOOL} --input-def core.def --dllname api-ms-win-core-winrt-l1-1-0.dll --output-delaylib core.a
  COMMAND ${VORMALIN_DLLTOOL} --input-def string.def --dllname api-ms-win-core-winrt-string-l1-1-0.dll
          --output-delaylib string.a
  COMMAND ${CMAKE_AR} x core.a
  COMMAND ${CMAKE_AR} x string.a
  COMMAND ${CMAKE_COMMAND} -E rm -f ${_winrt_lib}
  COMMAND ${CMAKE_AR} rcs ${_winrt_lib} core_a_t.o core_a_h.o core_a_s00000.o core_a_s00001.o core_a_s00002.o
          string_a_t.o string_a_h.o string_a_s00000.o string_a_s00001.o string_a_s00002.o string_a_s00003.o
  WORKING_DIRECTORY ${_winrt_dir}
  DEPENDS ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Delay-import library of the WinRT API sets" VERBATIM)
list(APPEND _delay_libs ${_winrt_lib})
add_custom_target(delay_import_libs DEPENDS ${_delay_libs})
add_dependencies(VormalinManager delay_import_libs)
# Searched before mingw-w64's folder, for the -l<dll> of the program and of Qt's own targets.
target_link_directories(VormalinManager BEFORE PRIVATE ${_delay_dir})
target_link_libraries(VormalinManager PRIVATE delayimp)  # __delayLoadHelper2
