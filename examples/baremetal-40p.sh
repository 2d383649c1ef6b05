# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The 40p needs its default devices for the UART.
qemu-system-ppc -M 40p -net none -vga none -audiodev none,id=snd -global cs4231a.audiodev=snd \
  -display none -monitor none -serial stdio -no-reboot \
  -bios build/ppc32/tests/baremetal/baremetal_40p.elf -cpu 750
