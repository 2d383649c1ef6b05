// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Compiled with the library units' own flags: kernel code is freestanding,
// so the compiler may assume no hosted library behind any name.  The
// objects of a hosted build would not differ, so only this shows it.
static_assert(__STDC_HOSTED__ == 0, "the kernel units are compiled as hosted code");
