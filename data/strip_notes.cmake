# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after the files are staged and stripped: strip leaves the compilers' .comment
# and the .note section in the program, which an installed program has no use for.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/orvanel")
if(NOT EXISTS "${program}")
    message(FATAL_ERROR "no staged program at ${program}")
endif()
execute_process(
    COMMAND "${CPACK_ORVANEL_OBJCOPY}" --remove-section=.comment --remove-section=.note "${program}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "objcopy failed on ${program}")
endif()
