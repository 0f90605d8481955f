#!/bin/sh
# Runs every test: the format check (tools/check_format.sh), the suite of the
# release build in build/ (made by tools/setup.sh), then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/,
# where any report fails. Under CI (CI set) all three builds treat warnings as
# errors. Last, the browser edition (tools/web.sh builds it in build-web/):
# the core's suites under Node and the page in headless Chromium against the
# release build's morvanta-cli. The window soak (label soak) runs on its own,
# as the README says.
set -e
cd "$(dirname "$0")/.."
sh tools/check_format.sh
ctest --test-dir build --output-on-failure -j2 -LE soak
cmake -S . -B build-sanitize -DMORVANTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CI:+-DMORVANTA_WERROR=ON} >/dev/null
cmake --build build-sanitize -j"$(nproc)"
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j2 -LE soak
sh tools/web.sh
ctest --test-dir build-web --output-on-failure -j2
