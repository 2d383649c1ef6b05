# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
qemu-system-ppc -M ppce500 -cpu e500mc -nodefaults -display none -monitor none \
  -serial stdio -no-reboot -kernel build/ppc32/tests/baremetal/baremetal_e500.elf
