# Fails when an include in the code runs back up the layers. Run as a test:
#   cmake -DSOURCE_DIR=<repository> -P cmake/CheckLayers.cmake
#
# The layers, lowest first: platform, game, content, app. A file includes from its own layer
# and the ones below it, never from tests/ or bench/. Within platform, the window code (the
# OpenGL backend under platform/render/gl/ and the Sdl* files) is a tier of its own above the
# rest: only it and app include it, so that everything else builds and runs without a window.
# Includes name their file from the repository root or from the including file's folder; a
# "../" could hide a wrong layer and is refused too.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: pass -DSOURCE_DIR=<repository root>")
endif()

set(layers platform game content app)
set(window_tier "^platform/(render/gl/|(.*/)?Sdl[^/]*$)")

set(faults "")
set(checked 0)
list(LENGTH layers layer_count)
math(EXPR last "${layer_count} - 1")
foreach(index RANGE ${last})
  list(GET layers ${index} layer)
  set(forbidden tests bench)
  if(index LESS last)
    math(EXPR next "${index} + 1")
    list(SUBLIST layers ${next} -1 higher)
    list(APPEND forbidden ${higher})
  endif()

  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.hpp" "${SOURCE_DIR}/${layer}/*.inl"
       "${SOURCE_DIR}/${layer}/*.c" "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.mm")
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]*" top "${included}")
      set(why "")
      if(included MATCHES "(^|/)\\.\\./")
        set(why "names its file through \"..\" instead of from the repository root")
      elseif(top IN_LIST forbidden)
        set(why "${layer} sits below ${top}")
      elseif(included MATCHES "${window_tier}" AND NOT layer STREQUAL "app"
             AND NOT file MATCHES "${window_tier}")
        set(why "only the window code and app include the window code")
      endif()
      if(why)
        list(APPEND faults "  ${file} includes \"${included}\": ${why}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${count} include(s) run back up the layers:\n${text}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no source files under ${SOURCE_DIR}")
endif()
message(STATUS "${checked} files include down the layers only")
