# Writes the Debian changelog of the package from the project's version history: one entry for
# this version listing what each change did, dated by the last change. Without a git checkout
# (a source archive) the entry names the version alone. OUTPUT and OUTPUT.gz are rewritten only
# when the text changed.
#
#     cmake -DSOURCE=... -DOUTPUT=... -DVERSION=... -DMAINTAINER=... -P changelog.cmake
set(changes "")
set(date "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${SOURCE}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} log --no-merges --format=%s
                  OUTPUT_VARIABLE subjects RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} log -1 --format=%cD
                  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed AND subjects)
    string(REPLACE ";" "," subjects "${subjects}")
    string(REPLACE "\n" ";" subjects "${subjects}")
    foreach(subject IN LISTS subjects)
      # Wrapped within 80 columns, continued under the text.
      string(REPLACE " " ";" words "${subject}")
      set(line "  *")
      foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 79 AND NOT line STREQUAL "   ")
          string(APPEND changes "${line}\n")
          set(line "   ")
        endif()
        string(APPEND line " ${word}")
      endforeach()
      string(APPEND changes "${line}\n")
    endforeach()
  endif()
endif()
if(changes STREQUAL "")
  set(changes "  * Release ${VERSION}.\n")
endif()
if(date STREQUAL "")
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
set(text "zelpages (${VERSION}) unstable; urgency=medium\n\n${changes}\n -- ${MAINTAINER}  ${date}\n")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT "${old}" STREQUAL "${text}" OR NOT EXISTS ${OUTPUT}.gz)
  file(WRITE ${OUTPUT} "${text}")
  # -n: no name or time inside, so the same history gives the same bytes.
  execute_process(COMMAND gzip -9nkf ${OUTPUT} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${OUTPUT} failed")
  endif()
endif()
