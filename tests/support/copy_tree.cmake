# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# Copy the libvelk tree at `from` to `to`, as a user who vendors it would:
# everything but build folders and the repository.
function(velk_copy_tree from to)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${from}" "${from}/*")
  list(REMOVE_ITEM entries build .git)
  file(MAKE_DIRECTORY "${to}")
  foreach(entry IN LISTS entries)
    file(COPY "${from}/${entry}" DESTINATION "${to}")
  endforeach()
endfunction()
