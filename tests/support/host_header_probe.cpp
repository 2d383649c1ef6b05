// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Must not compile: kernel code has no way to reach a host header.
#include <stddef.h>
