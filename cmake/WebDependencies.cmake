# The browser build's libraries. scripts/web builds SDL2, Bullet and SQLite with emscripten from
# the Debian archive's source packages and passes their install prefixes here; glm, stb and
# CLI11 are headers only and come from the system's own packages (scripts/install-deps).
# ICU and FluidSynth are not carried into the browser: see SWISHLINE_DESKTOP_ONLY.
set(SWISHLINE_WEB_SDL2 "" CACHE PATH "SDL2 built for the browser (install prefix)")
set(SWISHLINE_WEB_BULLET "" CACHE PATH "Bullet built for the browser (install prefix)")
set(SWISHLINE_WEB_SQLITE3 "" CACHE PATH "SQLite built for the browser (install prefix)")
foreach(prefix SWISHLINE_WEB_SDL2 SWISHLINE_WEB_BULLET SWISHLINE_WEB_SQLITE3)
  if(NOT IS_DIRECTORY "${${prefix}}/lib")
    message(FATAL_ERROR "${prefix} is not a built library (${${prefix}}): build with scripts/web")
  endif()
endforeach()

# The system's header-only packages, seen through a folder that holds them alone, so that no
# other header of the host system is in the browser build's include path.
set(_web_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${_web_headers}/stb)
foreach(entry glm CLI)
  file(CREATE_LINK /usr/include/${entry} ${_web_headers}/${entry} SYMBOLIC)
endforeach()
foreach(entry stb_truetype.h stb_image_write.h)
  file(CREATE_LINK /usr/include/stb/${entry} ${_web_headers}/stb/${entry} SYMBOLIC)
endforeach()

# Exceptions are caught in the game (a failed shader, a bad file); SDL runs on the page's one
# thread, with no pthreads.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(swishline_bullet INTERFACE)
target_include_directories(swishline_bullet SYSTEM INTERFACE ${SWISHLINE_WEB_BULLET}/include/bullet)
target_link_directories(swishline_bullet INTERFACE ${SWISHLINE_WEB_BULLET}/lib)
target_link_libraries(swishline_bullet INTERFACE BulletSoftBody BulletDynamics BulletCollision
                                                 LinearMath)

# The desktop links Debian's libstb; here its two headers are compiled once in a source of ours.
# Written only when it changes, so that configuring again rebuilds nothing.
file(CONFIGURE OUTPUT ${_web_headers}/stb/stb_implementation.c
     CONTENT "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(swishline_stb STATIC ${_web_headers}/stb/stb_implementation.c)
target_include_directories(swishline_stb SYSTEM PUBLIC ${_web_headers}/stb)

add_library(swishline_sqlite3 INTERFACE)
target_include_directories(swishline_sqlite3 SYSTEM INTERFACE ${SWISHLINE_WEB_SQLITE3}/include)
target_link_libraries(swishline_sqlite3 INTERFACE ${SWISHLINE_WEB_SQLITE3}/lib/libsqlite3.a)

add_library(swishline_deps_core INTERFACE)
target_include_directories(swishline_deps_core SYSTEM INTERFACE ${_web_headers})
target_link_libraries(swishline_deps_core INTERFACE swishline_sqlite3 swishline_bullet swishline_stb)
target_compile_definitions(swishline_deps_core INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
add_library(swishline::deps_core ALIAS swishline_deps_core)

add_library(swishline_deps_window INTERFACE)
target_include_directories(swishline_deps_window SYSTEM INTERFACE ${SWISHLINE_WEB_SDL2}/include/SDL2)
target_link_libraries(swishline_deps_window INTERFACE ${SWISHLINE_WEB_SDL2}/lib/libSDL2.a)
add_library(swishline::deps_window ALIAS swishline_deps_window)

add_library(swishline_deps_cli INTERFACE)
add_library(swishline::deps_cli ALIAS swishline_deps_cli)
