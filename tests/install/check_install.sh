#!/bin/bash
# Installs the build into a temporary prefix and checks the tree as a desktop
# and a user meet it: every file where the freedesktop and Debian conventions
# look, the desktop entry and the AppStream record valid and pointing at what
# is installed, the man pages free of warnings and naming the options that
# --help names, the completion completing, and the surface file type telling
# a saved surface from any other text.
#   check_install.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
share=$prefix/share
id=org.morvanta.Morvanta
cli=$prefix/bin/morvanta-cli

# --- the files, where they belong -------------------------------------------
for file in bin/morvanta bin/morvanta-cli \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
  share/man/man1/morvanta.1.gz share/man/man1/morvanta-cli.1.gz \
  share/bash-completion/completions/morvanta-cli \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
  [ -s "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
  actual=$(identify -format '%wx%h' "$share/icons/hicolor/${size}x$size/apps/$id.png" 2>/dev/null)
  [ "$actual" = "${size}x$size" ] || fail "icon ${size}x$size is '$actual'"
done
[ "$(identify -format '%wx%h' "$share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null)" = 256x256 ] ||
  fail "the SVG icon does not read as a 256 x 256 picture"

# --- desktop entry and AppStream record -------------------------------------
desktop=$share/applications/$id.desktop
# Hints pass: the categories the menu entry wants (Education, Math, Science)
# hold two main categories, which desktop-file-validate merely mentions.
complaints=$(desktop-file-validate "$desktop" 2>&1 | grep -v ': hint: ')
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate: $(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml")"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(entry Exec | cut -d' ' -f1)" ] || fail "Exec names no installed program: $(entry Exec)"
[ -s "$share/icons/hicolor/256x256/apps/$(entry Icon).png" ] || fail "Icon names no installed icon: $(entry Icon)"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream record launches no installed desktop entry"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$id.xml")
[ "$(entry MimeType)" = "$mime_type;" ] || fail "MimeType=$(entry MimeType), the package defines $mime_type"

# --- the surface file type: a saved surface, and other texts that stay text --
mime=$(mktemp -d -p "$prefix")
mkdir -p "$mime/data/mime/packages"
# The package's type in a data folder of its own, beside the system's, as the
# desktop finds it after an install into a prefix.
cp "$share/mime/packages/$id.xml" "$mime/data/mime/packages/"
PKGSYSTEM_ENABLE_FSYNC=0 update-mime-database "$mime/data/mime" 2>/dev/null
{ echo "[Morvanta"; "$cli" example 2 | tail -n +2; } >"$mime/torus.txt"
echo "Einkaufsliste" >"$mime/list.txt"
: >"$mime/empty.txt"
cp "$mime/torus.txt" "$mime/torus"
while read -r file expected; do
  actual=$(XDG_DATA_DIRS="$mime/data:/usr/share" XDG_DATA_HOME="$mime/none" gio info -a standard::content-type "$mime/$file" |
    sed -n 's/.*content-type: //p')
  [ "$actual" = "$expected" ] || fail "$file is $actual, expected $expected"
done <<EOF
torus.txt application/x-morvanta-surface
torus application/x-morvanta-surface
list.txt text/plain
empty.txt text/plain
EOF

# --- man pages: clean roff, and the options --help names ----------------------
for page in morvanta morvanta-cli; do
  warnings=$(zcat "$share/man/man1/$page.1.gz" | groff -z -ww -man 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
options() { grep -o -e '--[a-z][a-z0-9-]*' -e '-[a-zA-Z],' | tr -d , | sort -u; }
roff=$(zcat "$share/man/man1/morvanta-cli.1.gz" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
man_section() { awk -v name="$1" '/^\.SH/ { inside = 0 } /^\.SS / { inside = ($2 == name) } inside' <<<"$roff"; }
commands=$("$cli" --help | sed -n 's/^  \([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p' | sort)
[ "$commands" = "$(sed -n 's/^\.SS //p' <<<"$roff" | sort)" ] ||
  fail "commands in --help and in morvanta-cli.1 differ:" $'\n'"$(diff <(echo "$commands") <(sed -n 's/^\.SS //p' <<<"$roff" | sort))"
every_command_option=""
for command in $commands; do
  from_help=$("$cli" "$command" --help | options)
  every_command_option+=$from_help$'\n'
  from_man=$(man_section "$command" | options)
  [ "$from_help" = "$from_man" ] || fail "'morvanta-cli $command --help' (<) and morvanta-cli.1 (>) differ:"$'\n'"$(
    diff <(echo "$from_help") <(echo "$from_man"))"
done
general() { grep -v -x -F -f <(echo "$every_command_option" | sed '/^$/d'); }
difference=$(diff <("$cli" --help | options | general) \
  <(awk '/^\.SH/ { commands = ($2 == "COMMANDS") } !commands' <<<"$roff" | options | general))
[ -z "$difference" ] || fail "'morvanta-cli --help' (<) and morvanta-cli.1 (>) differ:"$'\n'"$difference"

# --- bash completion ----------------------------------------------------------
completion=$share/bash-completion/completions/morvanta-cli
bash -n "$completion" || fail "bash -n $completion"
fixture=$(mktemp -d -p "$prefix")
mkdir "$fixture/sub"
: >"$fixture/surface.txt"
while IFS='|' read -r words expected; do
  actual=$(cd "$fixture" && PATH="$prefix/bin:$PATH" bash -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _morvanta_cli morvanta-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -s -d " "' _ "$completion" $words)
  [ "$actual" = "$expected" ] || fail "completing '$words': '$actual', expected '$expected'"
done <<'EOF'
morvanta-cli ren|render
morvanta-cli help comp|compile
morvanta-cli --v|--version
morvanta-cli render --out-|--out-dir
morvanta-cli render --grid-|--grid-off --grid-only
morvanta-cli term --f|--field
morvanta-cli render --example 11|11 110 111 112 113 114 115 116 117 118 119
morvanta-cli example 9|9 90 91 92 93 94 95 96 97 98 99
morvanta-cli render --out s|sub surface.txt
morvanta-cli render -o s|sub surface.txt
morvanta-cli render --out-dir s|sub
morvanta-cli render --sc|--scale --scheme
EOF

# --- the installed programs run -------------------------------------------------
"$cli" render --example 2 --out "$prefix/torus.png" && [ -s "$prefix/torus.png" ] ||
  fail "the installed morvanta-cli does not draw the torus"
[ "$(man -l "$share/man/man1/morvanta-cli.1.gz" 2>/dev/null | head -c 200 | grep -c MORVANTA-CLI)" = 1 ] ||
  fail "man -l does not show morvanta-cli.1"

[ "$failures" = 0 ] && echo "installed tree: all checks passed"
exit $((failures != 0))
