# Run as `cmake -DPAGE=<folder> -P ServiceWorkerStamp.cmake` once the page is assembled: writes
# PAGE/build-version.js, which names the build by its files' contents and lists the files the
# service worker keeps for offline play (all of the page's files but the worker's own and the
# soundfont, which is kept once fetched).
if(NOT PAGE)
  message(FATAL_ERROR "ServiceWorkerStamp.cmake needs -DPAGE=<folder>")
endif()
file(GLOB _files LIST_DIRECTORIES false RELATIVE ${PAGE} ${PAGE}/*)
list(FILTER _files EXCLUDE REGEX "^(service-worker\\.js|build-version\\.js|\\..*|.*\\.sf2)$")
list(SORT _files)
set(_contents "")
set(_list "'./'")
foreach(_file IN LISTS _files)
  file(SHA256 ${PAGE}/${_file} _hash)
  string(APPEND _contents "${_file} ${_hash}\n")
  string(APPEND _list ", '${_file}'")
endforeach()
string(SHA256 _version "${_contents}")
string(SUBSTRING ${_version} 0 16 _version)
set(_text "// Written by the build (cmake/ServiceWorkerStamp.cmake): this build's name and files.\nself.swishlineBuild = { version: '${_version}', files: [${_list}] };\n")
# Left alone when the build is the same, so the browser sees no new worker.
set(_old "")
if(EXISTS ${PAGE}/build-version.js)
  file(READ ${PAGE}/build-version.js _old)
endif()
if(NOT _old STREQUAL _text)
  file(WRITE ${PAGE}/build-version.js "${_text}")
endif()
