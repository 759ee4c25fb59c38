#!/usr/bin/env bash
# CI: the Debian package. A release build of the program alone (no tests: the package needs
# nothing else), packaged with CPack and checked by tests/package/check_deb.sh (its file list,
# the stripped program, dependencies, AppStream metadata and lintian). The package is left as
# build-package/qnk_<version>_<arch>.deb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QNK_PACKAGE_BUILD:-$here/build-package}"
"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DQNK_BUILD_TESTS=OFF -DQNK_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" --target qnk
cd "$build"
rm -f qnk_*.deb
cpack -G DEB
"$here/tests/package/check_deb.sh" "$build"/qnk_*.deb
