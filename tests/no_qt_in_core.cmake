# Fails when the computation depends on Qt: when a library of lib/ other than
# the window library lib/ui, or any program's core/, includes a Qt header;
# when LINKS (lines "target: its link libraries, direct and inherited") names
# a Qt library for a core library or a core test program; or when one of
# BINARIES (the core test programs and velmor, joined with "|") loads a Qt
# library.
set(offenders "")

file(GLOB_RECURSE files ${ROOT}/lib/* ${ROOT}/*/core/*)
foreach(file IN LISTS files)
  if(file MATCHES "\\.(h|hpp|cpp)$" AND NOT file MATCHES "^${ROOT}/lib/ui/")
    file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    if(hits)
      list(APPEND offenders "${file} includes Qt")
    endif()
  endif()
endforeach()

if(NOT LINKS OR NOT EXISTS "${LINKS}")
  message(FATAL_ERROR "no list of link libraries given (LINKS=${LINKS})")
endif()
file(STRINGS ${LINKS} lines)
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "the list of link libraries ${LINKS} is empty")
endif()
foreach(line IN LISTS lines)
  if(line MATCHES "Qt|qt_test_main")
    list(APPEND offenders "links Qt: ${line}")
  endif()
endforeach()

string(REPLACE "|" ";" BINARIES "${BINARIES}")
if(NOT BINARIES)
  message(FATAL_ERROR "no core test programs given")
endif()
find_program(READELF readelf REQUIRED)
foreach(binary IN LISTS BINARIES)
  execute_process(COMMAND ${READELF} -d ${binary} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf -d ${binary} failed")
  endif()
  string(REGEX MATCHALL "Shared library: \\[libQt[^]]*\\]" qt "${dynamic}")
  if(qt)
    list(APPEND offenders "${binary} loads ${qt}")
  endif()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Qt in the computation:\n  ${text}")
endif()
list(LENGTH BINARIES binaries)
message(STATUS "${count} link lists and ${binaries} programs free of Qt")
