# Warning flags and sanitizer settings shared by every target.
option(S30_WERROR "Treat warnings as errors" OFF)
option(S30_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(s30_warnings INTERFACE)
# -Wshadow=local is GCC's; the browser build's Clang has no such form.
target_compile_options(s30_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                                              -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(S30_WERROR)
  target_compile_options(s30_warnings INTERFACE -Werror)
endif()

if(S30_SANITIZE)
  # GCC 12 reports false "may be used uninitialized" inside the standard library (std::function in
  # std::regex) once sanitizer instrumentation meets optimisation; the release build keeps the check.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds a platform kit: a static library named s30_<kit> over the listed sources.
function(s30_platform_kit kit)
  add_library(s30_${kit} STATIC ${ARGN})
  target_include_directories(s30_${kit} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(s30_${kit} PRIVATE s30_warnings)
endfunction()
