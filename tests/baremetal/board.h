/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// What the test image needs of a board: a console and a way to end the
// machine.  One board per image, chosen with -DVELK_BOARD_*.
#ifndef VELK_BAREMETAL_BOARD_H
#define VELK_BAREMETAL_BOARD_H

void board_putc(char c);
[[noreturn]] void board_exit();

#endif
