# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The ppc32 preset's build (./scripts/build makes it), under a prefix of its own.
cmake --install build/ppc32 --prefix /opt/velk-ppc32
