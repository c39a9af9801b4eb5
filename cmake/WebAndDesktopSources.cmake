# Sources only one build carries, matched on their paths. The desktop's number formats (ICU),
# music (FluidSynth) and window loop stay out of the browser; the browser's own sources are
# named Web*.cpp and stay out of the desktop.
set(SWISHLINE_DESKTOP_ONLY "/platform/services/IcuNumberFormatter\\.cpp$"
                           "/platform/audio/FluidSynth[^/]*\\.cpp$" "/app/Desktop[^/]*\\.cpp$")
set(SWISHLINE_WEB_ONLY "/Web[^/]*\\.cpp$")
if(EMSCRIPTEN)
  set(SWISHLINE_OTHER_BUILD_ONLY ${SWISHLINE_DESKTOP_ONLY})
else()
  set(SWISHLINE_OTHER_BUILD_ONLY ${SWISHLINE_WEB_ONLY})
endif()
# Drops from the list in `sources_var` the sources the other build carries.
function(swishline_this_build_only sources_var)
  set(sources ${${sources_var}})
  foreach(pattern IN LISTS SWISHLINE_OTHER_BUILD_ONLY)
    list(FILTER sources EXCLUDE REGEX ${pattern})
  endforeach()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
