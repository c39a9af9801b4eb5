# The page: the game linked as swishline.js + swishline.wasm, its data file (the font, at the
# path the game looks for it), and web/'s page, style and loader beside them, in
# SWISHLINE_WEB_OUT (build-web/ from scripts/web).
set(SWISHLINE_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is assembled")
set(_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

set_target_properties(swishline PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SWISHLINE_WEB_OUT})
target_link_options(
  swishline PRIVATE
  # WebGL 2 is OpenGL ES 3.0, which the renderer's GLSL 3.00 ES shaders need.
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  # The loader (web/loader.js) starts the game once the page has its canvas.
  -sEXPORT_NAME=createSwishline -sMODULARIZE=1 -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=callMain -sINVOKE_RUN=0
  # SDL's browser audio calls dynCall, which nothing else pulls in, and a helper that emscripten
  # 3.1.6 does not have (web/sdl-audio.js). The list is in a file: its '$' outlives no quoting.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  --pre-js ${CMAKE_SOURCE_DIR}/web/sdl-audio.js
  --preload-file ${_font}@${_font}
  # The progress store's folder lives on IndexedDB.
  -lidbfs.js)
# The browser's side of the web-only services: Web*.js beside their Web*.cpp.
file(GLOB_RECURSE SWISHLINE_WEB_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/Web*.js
     ${CMAKE_SOURCE_DIR}/app/Web*.js)
# Links `target` with them.
function(swishline_web_libraries target)
  foreach(library IN LISTS SWISHLINE_WEB_LIBRARIES)
    target_link_options(${target} PRIVATE "SHELL:--js-library ${library}")
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SWISHLINE_WEB_LIBRARIES})
endfunction()
swishline_web_libraries(swishline)
set_property(TARGET swishline APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/sdl-audio.js
                                                            ${CMAKE_SOURCE_DIR}/web/library-functions.json ${_font})

# The page's own files, copied beside the game on every build.
file(GLOB _page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
list(FILTER _page_files EXCLUDE REGEX "/(sdl-audio\\.js|library-functions\\.json)$")
add_custom_target(swishline_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_page_files} ${SWISHLINE_WEB_OUT}
  # The service worker's list of this build's files, and the build's name for its cache.
  COMMAND ${CMAKE_COMMAND} -DPAGE=${SWISHLINE_WEB_OUT} -P ${CMAKE_SOURCE_DIR}/cmake/ServiceWorkerStamp.cmake
  DEPENDS ${_page_files} VERBATIM)
add_dependencies(swishline_page swishline)

# The music: FluidSynth for the browser from npm's js-synthesizer (scripts/web installs it with
# npm ci) and the desktop's soundfont, copied beside the page, which fetches them once its
# first frame is out.
set(SWISHLINE_WEB_NODE_MODULES "${CMAKE_SOURCE_DIR}/node_modules" CACHE PATH "npm's packages")
set(_synth ${SWISHLINE_WEB_NODE_MODULES}/js-synthesizer)
set(_music_files ${_synth}/externals/libfluidsynth-2.3.0.js ${_synth}/dist/js-synthesizer.min.js
                 /usr/share/sounds/sf2/TimGM6mb.sf2)
foreach(file IN LISTS _music_files)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: scripts/web installs it (npm ci, timgm6mb-soundfont)")
  endif()
endforeach()
add_custom_target(swishline_music ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_music_files} ${SWISHLINE_WEB_OUT}
  DEPENDS ${_music_files} VERBATIM)
add_dependencies(swishline_page swishline_music)
