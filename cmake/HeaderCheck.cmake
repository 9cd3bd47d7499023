# Every header compiles on its own: for each header of a library a generated source that includes
# it twice (so a missing include or a missing #pragma once fails), compiled with that library's
# usage requirements and its own include paths. The objects build only as the target s30_header_check, which the test
# headers.self_contained builds.

add_custom_target(s30_header_check)

# s30_check_headers(LAYER DIRECTORY): the headers under DIRECTORY (relative to src/), each compiled
# against s30_<LAYER>.
function(s30_check_headers layer directory)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
       ${PROJECT_SOURCE_DIR}/src/${directory}/*.h)
  if(NOT headers)
    return()
  endif()
  set(units "")
  foreach(header ${headers})
    set(unit ${PROJECT_BINARY_DIR}/header_check/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()
  add_library(s30_headers_${layer} OBJECT EXCLUDE_FROM_ALL ${units})
  # The library's own include paths and definitions too: its internal headers may use private
  # dependencies (Bullet behind the physics kit).
  target_link_libraries(s30_headers_${layer} PRIVATE s30_${layer} s30_warnings)
  target_include_directories(s30_headers_${layer} PRIVATE $<TARGET_PROPERTY:s30_${layer},INCLUDE_DIRECTORIES>)
  target_compile_definitions(s30_headers_${layer} PRIVATE $<TARGET_PROPERTY:s30_${layer},COMPILE_DEFINITIONS>)
  add_dependencies(s30_header_check s30_headers_${layer})
endfunction()
