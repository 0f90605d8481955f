#!/bin/sh
# Fails, naming the files, when a C++ file of the tree is not as clang-format
# writes it with .clang-format. The style is that of clang-format 14 (Debian
# 12); other versions break some lines differently. To mend:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -e
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format-14 || command -v clang-format) || {
  echo "clang-format is missing (tools/setup.sh installs it)" >&2
  exit 1
}
files=$(git ls-files '*.cpp' '*.h')
unformatted=$(for file in $files; do
  "$formatter" --dry-run -Werror "$file" 2>/dev/null || echo "$file"
done)
if [ -n "$unformatted" ]; then
  echo "Not formatted with .clang-format:" >&2
  echo "$unformatted" | sed 's/^/  /' >&2
  exit 1
fi
