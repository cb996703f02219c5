# Run by build_kind.sh, never included:
#   cmake -DCACHE_FILE=DIR/CMakeCache.txt -P scripts/lib/cache_entries.cmake
# Prints "-- NAME=VALUE" on stdout for each of HOPBRAWL_FUZZ, HOPBRAWL_SANITIZE and
# HOPBRAWL_HANDHELD that the cache sets (the last entry of a name wins), read as a configure
# reads the cache: an entry of any type, INTERNAL, STATIC, UNINITIALIZED or none, counts, since
# configure obeys every one. Changes nothing.
#
# Not load_cache(READ_WITH_PREFIX), the one form a script may use: it reads each line as it
# stands, so it misses an entry with blanks before it and a last line without a newline, both of
# which a configure reads. The lines are taken here as CMake's cache reader takes them
# (cmCacheManager::LoadCache), and each entry split by the expressions of
# cmState::ParseCacheEntry, in CMake's own regular expressions. What that reader reports as an
# error (a line that is no entry), `cmake -N` says in CMake's words: build_kind.sh asks it.
cmake_minimum_required(VERSION 3.16)

file(READ "${CACHE_FILE}" text)
# A line right after a help comment ("//...") is read as it stands: blanks before it belong to
# the name, and "#" starts no comment there.
set(after_help FALSE)
set(blanks "\r\t ")
# An entry is NAME:TYPE=VALUE or NAME=VALUE, NAME in double quotes or not; its value ends
# without the blanks after it.
set(value_end "=(.*[^${blanks}]|[${blanks}]*)[${blanks}]*$")
while(NOT text STREQUAL "")
  string(FIND "${text}" "\n" end)
  if(end EQUAL -1)
    set(line "${text}")
    set(text "")
  else()
    string(SUBSTRING "${text}" 0 ${end} line)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" ${end} -1 text)
  endif()
  if(NOT after_help)
    string(REGEX REPLACE "^[${blanks}]+" "" line "${line}")
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
  endif()
  if(line MATCHES "^//")
    set(after_help TRUE)
    continue()
  endif()
  set(after_help FALSE)
  # Tried in CMake's order, typed first; an empty group stands for the type where there is none.
  if(line MATCHES "^\"([^\"]*)\":([^=]*)${value_end}")
  elseif(line MATCHES "^([^=:]*):([^=]*)${value_end}")
  elseif(line MATCHES "^\"([^\"]*)\"()${value_end}")
  elseif(line MATCHES "^([^=]*)()${value_end}")
  else()
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(value "${CMAKE_MATCH_3}")
  # Single quotes keep trailing blanks in a value, and go.
  if(value MATCHES "^'(.*)'$")
    set(value "${CMAKE_MATCH_1}")
  endif()
  if(name MATCHES "^HOPBRAWL_(FUZZ|SANITIZE|HANDHELD)$")
    set(entry_${name} "${value}")
  endif()
endwhile()

foreach(name HOPBRAWL_FUZZ HOPBRAWL_SANITIZE HOPBRAWL_HANDHELD)
  if(DEFINED entry_${name})
    message(STATUS "${name}=${entry_${name}}")
  endif()
endforeach()
