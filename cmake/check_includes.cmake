# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the build (cmake -P): fails when one of FILES includes a header that matches FORBIDDEN,
# a regular expression over the quoted include's path; touches STAMP otherwise.
set(found "")
foreach(file IN LISTS FILES)
    if(NOT EXISTS "${file}")
        continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        if(header MATCHES "${FORBIDDEN}")
            string(APPEND found "\n  ${file} includes \"${header}\"")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "${LAYER} must not use what it includes here:${found}")
endif()
get_filename_component(folder "${STAMP}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(TOUCH "${STAMP}")
