/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * Between the test module's C side (velktest_main.c: the kernel's services,
 * the reporter, guarded memory, the contexts) and its checks
 * (velktest_checks.cpp, freestanding C++ over the shared table of cases).
 */
#ifndef VELKTEST_H
#define VELKTEST_H

#ifdef __cplusplus
extern "C" {
#endif

/* What the reporter received, in the order of the calls. */
struct velktest_report {
	const char *fmt, *qualifier, *expression, *file;
	int line;
};

/* What one run of the checks did. */
struct velktest_counts {
	unsigned long checks, failures;
	unsigned long rows, null_rows, guarded_rows;
};

/*
 * Two pages of readable memory, each right before a page that is not
 * mapped, as the C side allocates them.
 */
struct velktest_guard {
	char *page[2];
	unsigned long size;
};

/* The C side's: a failed check, printed (the first few), and the reports. */
void velktest_failed(const char *what, unsigned long row, unsigned long way, int got,
		     int want);
unsigned velktest_take_reports(const struct velktest_report **reports);

/* The checks: every row of the tables, in the caller's context. */
void velktest_run(const struct velktest_guard *guard, struct velktest_counts *counts);

#ifdef __cplusplus
}
#endif

#endif /* VELKTEST_H */
