# Every library comes from Debian's packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Bullet REQUIRED)
find_package(glm REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(CLI11 CONFIG REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED fluidsynth)
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)

# FluidSynth is loaded when the music is (platform/audio/FluidSynthLibrary.h), not linked: the
# build takes its headers and the soname of the library they belong to.
find_library(FLUIDSYNTH_LIBRARY fluidsynth HINTS ${FLUIDSYNTH_LIBRARY_DIRS} REQUIRED)
execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${FLUIDSYNTH_LIBRARY} OUTPUT_VARIABLE _fluidsynth_dump
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT _fluidsynth_dump MATCHES "SONAME +([^ \n]+)")
  message(FATAL_ERROR "no soname in ${FLUIDSYNTH_LIBRARY}")
endif()
add_library(swishline_fluidsynth INTERFACE)
target_include_directories(swishline_fluidsynth SYSTEM INTERFACE ${FLUIDSYNTH_INCLUDE_DIRS})
target_compile_definitions(swishline_fluidsynth INTERFACE
                           SWISHLINE_FLUIDSYNTH_LIBRARY="${CMAKE_MATCH_1}")
target_link_libraries(swishline_fluidsynth INTERFACE ${CMAKE_DL_LIBS})

# Bullet's headers warn under our flags; include them as system headers.
add_library(swishline_bullet INTERFACE)
target_include_directories(swishline_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(swishline_bullet INTERFACE ${BULLET_LIBRARIES})
target_compile_definitions(swishline_bullet INTERFACE ${BULLET_DEFINITIONS})

add_library(swishline_stb INTERFACE)
target_include_directories(swishline_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
find_library(STB_LIBRARY stb REQUIRED)
target_link_libraries(swishline_stb INTERFACE ${STB_LIBRARY})

add_library(swishline_deps_core INTERFACE)
target_link_libraries(swishline_deps_core INTERFACE SQLite::SQLite3 ICU::uc ICU::i18n swishline_bullet
                                                    glm::glm swishline_stb swishline_fluidsynth
                                                    Threads::Threads)
target_compile_definitions(swishline_deps_core INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
add_library(swishline::deps_core ALIAS swishline_deps_core)

add_library(swishline_deps_window INTERFACE)
target_link_libraries(swishline_deps_window INTERFACE SDL2::SDL2 PkgConfig::EPOXY)
add_library(swishline::deps_window ALIAS swishline_deps_window)

add_library(swishline_deps_cli INTERFACE)
target_link_libraries(swishline_deps_cli INTERFACE CLI11::CLI11)
add_library(swishline::deps_cli ALIAS swishline_deps_cli)
