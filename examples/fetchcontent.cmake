# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# VELK_REPOSITORY: your libvelk repository; VELK_COMMIT: a full commit hash.
include(FetchContent)
FetchContent_Declare(velk GIT_REPOSITORY ${VELK_REPOSITORY} GIT_TAG ${VELK_COMMIT})
FetchContent_MakeAvailable(velk)
target_link_libraries(app PRIVATE velk::velk)
