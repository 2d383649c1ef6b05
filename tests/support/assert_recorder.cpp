// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
#include "assert_recorder.h"

#include <velk/velk.h>

#include <cstdarg>
#include <mutex>
#include <utility>

namespace {
// Held by both functions below whenever they touch the vector, so reports may come from several
// threads.
std::mutex reports_lock;
std::vector<AssertReport> reports;

std::string text(const char *s) { return s != nullptr ? s : "(null)"; }
}  // namespace

std::vector<AssertReport> take_assert_reports() {
  std::lock_guard<std::mutex> hold(reports_lock);
  return std::exchange(reports, {});
}

extern "C" void velkns_kern_assert(const char *fmt, ...) {
  AssertReport r;
  r.format = text(fmt);
  va_list ap;
  va_start(ap, fmt);
  // Arguments are taken by position, without parsing fmt: callers must pass three strings, then an
  // int.
  r.qualifier = text(va_arg(ap, const char *));
  r.expression = text(va_arg(ap, const char *));
  r.file = text(va_arg(ap, const char *));
  r.line = va_arg(ap, int);
  va_end(ap);
  std::lock_guard<std::mutex> hold(reports_lock);
  reports.push_back(std::move(r));
}
