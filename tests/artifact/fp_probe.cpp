// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Floating point as ordinary code does it: arithmetic, a conversion, a
// float argument and a double result.  Never linked: the artifact check
// must find it in this object's instructions (tests/artifact/).
double velk_fp_probe(double x, float y, long n);

double velk_fp_probe(double x, float y, long n) {
  return x * static_cast<double>(y) + static_cast<double>(n) / 3.0;
}
