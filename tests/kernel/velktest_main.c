// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
/*
 * The test module: libvelk's units, built by examples/kbuild/velk.kbuild,
 * checked inside a running kernel, once in process context and once with
 * interrupts off, against strings that end right before vmalloc's
 * unmapped guard page.  It prints one PASS line with its counts, or FAIL
 * lines, and refuses to load if a check failed.
 */
#include <linux/irqflags.h>
#include <linux/kernel.h>
#include <linux/module.h>
#include <linux/printk.h>
#include <linux/vmalloc.h>

#include <velk/velk.h>

#include "velktest.h"

static struct velktest_report reports[4];
static unsigned int report_count;
static bool reported;

/*
 * The kernel's assertion reporter, as a module that embeds libvelk
 * defines it: it prints the first report through its va_list, with the
 * stack that led to it (libvelk's frames by their names, and the frames
 * below them found through libvelk's unwind data), and records each
 * one's arguments for the checks.
 */
void velkns_kern_assert(const char *fmt, ...)
{
	va_list ap;

	if (!reported) {
		struct va_format vaf = { .fmt = fmt, .va = &ap };

		reported = true;
		va_start(ap, fmt);
		pr_info("velktest: reported: %pV\n", &vaf);
		va_end(ap);
		dump_stack();
	}
	va_start(ap, fmt);
	if (report_count < ARRAY_SIZE(reports)) {
		struct velktest_report *r = &reports[report_count];

		r->fmt = fmt;
		r->qualifier = va_arg(ap, const char *);
		r->expression = va_arg(ap, const char *);
		r->file = va_arg(ap, const char *);
		r->line = va_arg(ap, int);
	}
	report_count++;
	va_end(ap);
}

unsigned int velktest_take_reports(const struct velktest_report **out)
{
	unsigned int count = report_count;

	report_count = 0;
	*out = reports;
	return count;
}

static unsigned long failures_printed;

void velktest_failed(const char *what, unsigned long row, unsigned long way, int got,
		     int want)
{
	if (++failures_printed <= 20)
		pr_err("velktest: FAIL: %s %lu, way %lu: got %d, want %d\n", what, row, way,
		       got, want);
}

static int __init velktest_init(void)
{
	struct velktest_counts process = { 0 }, irqs_off = { 0 };
	struct velktest_guard guard = { .size = PAGE_SIZE };
	unsigned long flags;
	int i;

	/* vmalloc leaves the page after each area unmapped. */
	for (i = 0; i < 2; i++)
		guard.page[i] = vmalloc(PAGE_SIZE);
	if (!guard.page[0] || !guard.page[1]) {
		vfree(guard.page[0]);
		vfree(guard.page[1]);
		pr_err("velktest: FAIL: no memory for the guarded strings\n");
		return -ENOMEM;
	}

	velktest_run(&guard, &process);
	local_irq_save(flags);
	velktest_run(&guard, &irqs_off);
	local_irq_restore(flags);
	vfree(guard.page[0]);
	vfree(guard.page[1]);

	if (process.failures || irqs_off.failures || process.checks != irqs_off.checks) {
		pr_err("velktest: FAIL: %lu of %lu checks in process context, %lu of %lu with interrupts off\n",
		       process.failures, process.checks, irqs_off.failures, irqs_off.checks);
		return -EINVAL;
	}
	pr_info("velktest: PASS: %lu checks: %lu rows, %lu null rows, %lu guarded rows, each in process context and with interrupts off\n",
		process.checks + irqs_off.checks, process.rows, process.null_rows,
		process.guarded_rows);
	return 0;
}

static void __exit velktest_exit(void)
{
	pr_info("velktest: unloaded\n");
}

module_init(velktest_init);
module_exit(velktest_exit);
MODULE_DESCRIPTION("libvelk's routines checked in a running kernel");
MODULE_LICENSE("Dual BSD/GPL");
