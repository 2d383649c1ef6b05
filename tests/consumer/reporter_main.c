/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/* Drives a reporter of velkns_kern_assert(3): one null string, one report,
 * which the test reads from standard error.  Once the reporter has returned, the null
 * string must sort first. */
#include <velk/velk.h>

#include <stdio.h>

int main(void)
{
	if (velkns_strncasecmp(NULL, "a", 1) >= 0)
		printf("the call went on wrongly after the report\n");
	return 0;
}
