# Makes a delay-import library for DLL from the names mingw-w64's import library IMPORT_LIB
# holds. Run with cmake -P; NM, DLLTOOL, IMPORT_LIB, DLL and OUTPUT are given with -D.
execute_process(COMMAND ${NM} --defined-only ${IMPORT_LIB} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${symbols}")
set(exports)
foreach(line IN LISTS lines)
  # Each function has a thunk, "<address> T <name>"; the library's own symbols start with "_".
  if(line MATCHES "^[0-9a-fA-F]+ T ([A-Za-z][A-Za-z0-9_@]*)$")
    list(APPEND exports ${CMAKE_MATCH_1})
  endif()
endforeach()
list(REMOVE_DUPLICATES exports)
if(NOT exports)
  message(FATAL_ERROR "no functions found in ${IMPORT_LIB}")
endif()
list(JOIN exports "\n" names)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT}.def "LIBRARY ${DLL}\nEXPORTS\n${names}\n")
execute_process(COMMAND ${DLLTOOL} --input-def ${OUTPUT}.def --dllname ${DLL} --output-delaylib ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)
