# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
find_package(velk 0.1 REQUIRED)                   # CMAKE_PREFIX_PATH=/opt/velk
target_link_libraries(app PRIVATE velk::velk)     # libvelk.a
if(TARGET velk::velk_shared)                      # where there are shared libraries
  target_link_libraries(app_shared PRIVATE velk::velk_shared)   # libvelk.so
endif()
