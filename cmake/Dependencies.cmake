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
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)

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
                                                    glm::glm swishline_stb PkgConfig::FLUIDSYNTH
                                                    Threads::Threads)
target_compile_definitions(swishline_deps_core INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
add_library(swishline::deps_core ALIAS swishline_deps_core)

add_library(swishline_deps_window INTERFACE)
target_link_libraries(swishline_deps_window INTERFACE SDL2::SDL2 PkgConfig::EPOXY)
add_library(swishline::deps_window ALIAS swishline_deps_window)

add_library(swishline_deps_cli INTERFACE)
target_link_libraries(swishline_deps_cli INTERFACE CLI11::CLI11)
add_library(swishline::deps_cli ALIAS swishline_deps_cli)
