# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
add_subdirectory(third_party/libvelk)
target_link_libraries(app PRIVATE velk::velk)
