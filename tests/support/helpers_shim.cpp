// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Compiled with the kernel's flags and headers only.
#include <lib/libkern/libkern.h>

#include "helpers_shim.h"

// The helpers are constexpr: their edges hold at compile time, on every ISA.
// isupper() promises non-zero, not 1, so the tests compare with zero (which
// also keeps clang from warning of a constant int under &&).
static_assert(isupper('A') != 0 && isupper('Z') != 0, "A and Z are upper case");
static_assert(isupper('@') == 0 && isupper('[') == 0, "the bytes beside A..Z are not");
static_assert(tolower('A') == 'a' && tolower('Z') == 'z', "A..Z fold by 0x20");
static_assert(tolower('@') == '@' && tolower('[') == '[', "neighbours stay");
static_assert(tolower(0xc0) == 0xc0 && tolower(-1) == -1, "non-ASCII stays");

int shim_isupper(int ch) { return isupper(ch); }
int shim_tolower(int ch) { return tolower(ch); }
