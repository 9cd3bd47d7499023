# The browser build's libraries, built from Debian's source packages by scripts/web-deps.sh into a
# prefix (S30_WEB_DEPS). The targets carry the desktop's names, so the kits link them unchanged.
if(NOT S30_WEB_DEPS OR NOT EXISTS ${S30_WEB_DEPS}/complete)
  message(FATAL_ERROR "S30_WEB_DEPS must name the libraries built by scripts/web-deps.sh "
                      "(scripts/build-web.sh passes it)")
endif()
set(S30_WEB_INCLUDE ${S30_WEB_DEPS}/include)
set(S30_WEB_LIB ${S30_WEB_DEPS}/lib)

function(s30_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(L_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}")
  endif()
  if(L_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${L_LIBS}")
  endif()
  if(L_OPTIONS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_OPTIONS "${L_OPTIONS}")
  endif()
endfunction()

s30_web_library(PkgConfig::SDL2 INCLUDES ${S30_WEB_INCLUDE}/SDL2 LIBS ${S30_WEB_LIB}/libSDL2.a)
s30_web_library(PkgConfig::SDL2_TTF INCLUDES ${S30_WEB_INCLUDE}/SDL2
                LIBS ${S30_WEB_LIB}/libSDL2_ttf.a ${S30_WEB_LIB}/libfreetype.a)
s30_web_library(PkgConfig::EPOXY) # WebGL 2 needs no loader
s30_web_library(PkgConfig::FONTCONFIG) # the page bundles its font
s30_web_library(PkgConfig::OPENAL OPTIONS -lopenal)
s30_web_library(SQLite::SQLite3 INCLUDES ${S30_WEB_INCLUDE} LIBS ${S30_WEB_LIB}/libsqlite3.a)
s30_web_library(nlohmann_json::nlohmann_json INCLUDES ${S30_WEB_INCLUDE})
s30_web_library(CLI11::CLI11 INCLUDES ${S30_WEB_INCLUDE})
s30_web_library(Threads::Threads)
s30_web_library(PkgConfig::ALSA) # the browser's audio needs no quieting
# Header-only libraries come from the desktop's own Debian packages, each folder linked into a
# folder of its own (the system's include folder itself must stay out of a WebAssembly build).
set(S30_WEB_HEADERS ${PROJECT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${S30_WEB_HEADERS})
foreach(folder spdlog fmt)
  file(CREATE_LINK /usr/include/${folder} ${S30_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()
# Debian's spdlog formats through the external fmt; both are used in their header-only forms.
s30_web_library(spdlog::spdlog INCLUDES ${S30_WEB_HEADERS})
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_COMPILE_DEFINITIONS "FMT_HEADER_ONLY")
set(GLM_INCLUDE_DIR ${S30_WEB_INCLUDE})

# Debian's stb is a shared library of the implementations; here they are compiled into the game.
set(S30_STB_SOURCE ${PROJECT_BINARY_DIR}/stb_implementations.c)
file(CONFIGURE OUTPUT ${S30_STB_SOURCE} CONTENT "#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_vorbis.h>
")
add_library(s30_stb_implementations STATIC ${S30_STB_SOURCE})
target_include_directories(s30_stb_implementations SYSTEM PRIVATE ${S30_WEB_INCLUDE}/stb)
add_library(s30_stb INTERFACE)
target_include_directories(s30_stb INTERFACE ${S30_WEB_INCLUDE}/stb)
target_link_libraries(s30_stb INTERFACE s30_stb_implementations)

add_library(s30_recast INTERFACE)
target_include_directories(s30_recast INTERFACE ${S30_WEB_INCLUDE}/recastnavigation)
target_link_libraries(s30_recast INTERFACE ${S30_WEB_LIB}/libDetour.a ${S30_WEB_LIB}/libRecast.a)

add_library(s30_bullet INTERFACE)
target_include_directories(s30_bullet INTERFACE ${S30_WEB_INCLUDE}/bullet)
target_link_libraries(s30_bullet INTERFACE ${S30_WEB_LIB}/libBulletDynamics.a
                      ${S30_WEB_LIB}/libBulletCollision.a ${S30_WEB_LIB}/libLinearMath.a)

# The standard library of Debian's Emscripten (libc++ 13) lacks <coroutine> and the floating-point
# <charconv>: src/platform/web/compat supplies them. Exceptions are on, as on the desktop. GLM's
# half floats use volatile compound assignment, which Clang warns of in C++20.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-deprecated-volatile)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/platform/web/compat)
