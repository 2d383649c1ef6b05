# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# A Buildroot-style cross build: the compilers from the environment, no
# toolchain file, the system by name, installed into the staging folder;
# then the next package, app, finds libvelk below the staging only.
# BUILD_SHARED_LIBS is the package build's choice.
export CC=powerpc-linux-gnu-gcc CXX=powerpc-linux-gnu-g++
STAGING=${STAGING:-$PWD/staging}
cmake -S libvelk -B build -G Ninja -DCMAKE_SYSTEM_NAME=Linux \
  -DCMAKE_SYSTEM_PROCESSOR=powerpc -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=${BUILD_SHARED_LIBS:-ON}
cmake --build build
DESTDIR=$STAGING cmake --install build

# The next package: pkg-config and find_package below the staging only.
export PKG_CONFIG_SYSROOT_DIR=$STAGING PKG_CONFIG_LIBDIR=$STAGING/usr/lib/pkgconfig
pkg-config --cflags --libs velk
cmake -S app -B app-build -G Ninja -DCMAKE_SYSTEM_NAME=Linux \
  -DCMAKE_SYSTEM_PROCESSOR=powerpc -DCMAKE_FIND_ROOT_PATH=$STAGING \
  -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
cmake --build app-build
