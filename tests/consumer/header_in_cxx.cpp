// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// The public header, included from C++ in the same program as the C code
// that uses it: the declarations must agree in linkage.
#include <velk/velk.h>

extern "C" int velk_header_compiles_as_cxx() {
  return velkns_strncasecmp("x", "X", 1);
}
