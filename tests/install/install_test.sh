#!/usr/bin/env bash
# install_test.sh CMAKE BUILD_DIR: installs BUILD_DIR into a temporary prefix
# and checks the installed tree. Prints every fault found; fails if there is one.
set -uo pipefail
cmake=$1
build=$2
. "$build/installed_programs.txt"   # programs="...", windows="..."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
faults=0
fault() { echo "FAULT: $*" >&2; faults=$((faults + 1)); }

for round in first second; do
  if ! "$cmake" --install "$build" --prefix "$prefix" > "$work/$round.log" 2>&1; then
    cat "$work/$round.log" >&2
    fault "the $round installation failed"
  fi
  (cd "$prefix" && find . | sort) > "$work/$round.files"
done
cmp -s "$work/first.files" "$work/second.files" || fault "installing again changed the installed files"

[ -n "$windows" ] || fault "no window program was registered for installation"
apps=$prefix/share/applications
icons=$prefix/share/icons/hicolor/scalable/apps

# Every program runs from the installed folder (no path into the build left).
for p in $programs; do
  exe=$prefix/bin/$p
  if [ ! -x "$exe" ]; then fault "$p is not installed in bin"; continue; fi
  out=$("$exe" --help 2>&1) || fault "installed $p --help failed: $out"
  case "$out" in *"$p"*) ;; *) fault "installed $p --help does not name it: $out" ;; esac
done

# A menu entry and an icon for each window program; the entry starts the
# program directly, a file as one argument and never through a shell.
for p in $windows; do
  entry=$apps/$p.desktop
  if [ ! -f "$entry" ]; then fault "no menu entry $p.desktop (packaging/applications)"; continue; fi
  report=$(desktop-file-validate "$entry" 2>&1) || fault "desktop-file-validate rejects $p.desktop: $report"
  [ -z "$report" ] || fault "desktop-file-validate remarks on $p.desktop: $report"
  exec_line=$(grep '^Exec=' "$entry")
  [ "$exec_line" = "Exec=$p" ] || [ "$exec_line" = "Exec=$p %f" ] || fault "$p.desktop: unexpected $exec_line"
  grep -qx "Icon=$p" "$entry" || fault "$p.desktop does not name the icon $p"
  if grep -q '^MimeType=' "$entry" && [ "$exec_line" != "Exec=$p %f" ]; then
    fault "$p.desktop opens files but does not pass one"
  fi
  icon=$icons/$p.svg
  if [ ! -f "$icon" ]; then fault "no icon $p.svg (packaging/icons)"; continue; fi
  xmllint --noout "$icon" 2>&1 || fault "$p.svg is not well-formed"
  rsvg-convert -w 48 -h 48 "$icon" -o "$work/$p.png" 2>&1 && [ -s "$work/$p.png" ] || fault "$p.svg does not render"
  rm -f "$work/$p.png"
done
for entry in "$apps"/*.desktop; do
  p=$(basename "$entry" .desktop)
  case " $windows " in *" $p "*) ;; *) fault "$p.desktop is installed but $p is not" ;; esac
done

# The file types: the database built from our XML knows the extensions, and
# the menu entries' cache names the program that opens each.
mime=$prefix/share/mime
if [ -f "$mime/packages/velmor.xml" ]; then
  report=$(XDG_DATA_DIRS=$prefix/share update-mime-database "$mime" 2>&1) || fault "update-mime-database fails: $report"
  [ -z "$report" ] || fault "update-mime-database remarks: $report"
  report=$(update-desktop-database "$apps" 2>&1) || fault "update-desktop-database fails: $report"
  for expected in "application/x-velmor-circuit *.gpc gammaplot" \
                  "application/x-velmor-touchstone *.s2p quadnet" \
                  "application/x-velmor-supercompact *.spm quadnet"; do
    read -r type glob program <<< "$expected"
    awk -F: -v t="$type" -v g="$glob" '$2 == t && $3 == g { found = 1 } END { exit !found }' "$mime/globs2" || fault "the MIME database does not map $glob to $type"
    case " $windows " in *" $program "*) ;; *) continue ;; esac
    grep -qx "$type=$program.desktop;" "$apps/mimeinfo.cache" || fault "$type is not opened by $program"
  done
else
  fault "no MIME file share/mime/packages/velmor.xml"
fi

# The manual page renders without warnings and has a subsection for every
# command velmor's help lists.
page=$prefix/share/man/man1/velmor.1.gz
if [ -f "$page" ]; then
  report=$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1) || fault "the manual page does not render: $report"
  [ -z "$report" ] || fault "the manual page renders with warnings: $report"
  commands=$("$prefix/bin/velmor" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z]*\) .*/\1/p')
  [ -n "$commands" ] || fault "velmor --help lists no commands"
  for c in $commands; do
    gzip -dc "$page" | grep -q "^\.SS $c\( \|\$\)" || fault "the manual page has no section for velmor $c"
  done
else
  fault "no manual page share/man/man1/velmor.1.gz"
fi

if [ "$faults" -ne 0 ]; then
  echo "$faults fault(s) in the installed tree" >&2
  exit 1
fi
echo "installed: $programs; menu entries and icons: $windows; MIME types and the manual page"
