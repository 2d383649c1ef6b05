/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/* An embedding program in C: it supplies the reporter and checks what the
 * library gives back, including when the reporter returns. */
#include <velk/velk.h>

#include <stdio.h>

int velk_header_compiles_as_cxx(void);

static int reports;

/* Counts the reports: their texts are the reporter examples' tests. */
void velkns_kern_assert(const char *fmt, ...)
{
	(void)fmt;
	reports++;
}

int main(void)
{
	int bad = 0;

	if (velkns_strncasecmp("Content-Type", "content-type", (size_t)-1) != 0)
		bad |= 1;
	if (velkns_strncasecmp("abc", "ABD", 3) != -1 || velkns_strncasecmp("abc", "ABD", 2) != 0)
		bad |= 2;
	if (velkns_strncasecmp("", "A", 1) != -97)
		bad |= 4;
	if (velkns_strncasecmp(NULL, "a", 1) >= 0 || reports != 1)
		bad |= 8;
#ifdef WITH_CXX_UNIT
	if (velk_header_compiles_as_cxx() != 0)
		bad |= 16;
#endif
	if (bad != 0)
		printf("consumer failed: %#x\n", bad);
	return bad;
}
