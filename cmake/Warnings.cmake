# Warnings everywhere; errors when CI is set or SWISHLINE_WERROR is on.
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  set(_werror_default ON)
else()
  set(_werror_default OFF)
endif()
option(SWISHLINE_WERROR "Treat warnings as errors" ${_werror_default})

function(swishline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(SWISHLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
