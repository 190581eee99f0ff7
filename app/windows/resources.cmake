# Windows resources of the program: icon, version information and manifest (runs as
# invoker, per-monitor DPI aware, long-path aware).
enable_language(RC)
set(VORMALIN_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/VormalinManager.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/VormalinManager.rc @ONLY)
target_sources(VormalinManager PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/VormalinManager.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/VormalinManager.rc APPEND PROPERTY OBJECT_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/VormalinManager.ico ${CMAKE_CURRENT_LIST_DIR}/VormalinManager.manifest)
