# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# app.c linked with libvelk.a (velk-static.pc) and with libvelk.so
# (velk.pc); CC is the target's C compiler.
export PKG_CONFIG_PATH=${PKG_CONFIG_PATH:-/opt/velk/lib/pkgconfig}
${CC:-cc} $(pkg-config --cflags velk-static) app.c $(pkg-config --libs velk-static) -o app
# libvelk.so lies outside the loader's path: the program records its folder.
${CC:-cc} $(pkg-config --cflags velk) app.c $(pkg-config --libs velk) \
  -Wl,-rpath,$(pkg-config --variable=libdir velk) -o app-shared
