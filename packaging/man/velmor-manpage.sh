#!/bin/sh
# Writes the manual page velmor(1) to standard output from the text of
# "velmor --help", so every command the tool knows is in it: the usage line
# becomes the synopsis, each command under "Commands:" a subsection, and each
# further "Heading: text" paragraph a section of its own.
#   velmor-manpage.sh VELMOR_BINARY VERSION
set -eu
velmor=$1
version=$2
help=$("$velmor" --help)

cat <<HEAD
.TH VELMOR 1 "" "velmor $version" "User Commands"
.nh
.ad l
.SH NAME
velmor \\- RF circuit calculations for scripts: two-port files, ladder sweeps, conversions and matching networks
HEAD

printf '%s\n' "$help" | awk '
  # roff text: backslashes and hyphens escaped, a leading dot or quote guarded.
  function roff(s) {
    gsub(/\\/, "\\e", s)
    gsub(/-/, "\\-", s)
    if (s ~ /^[.\047]/) s = "\\&" s
    return s
  }
  function fill() {
    if (synopsis != "") { print ".SS " roff(synopsis); synopsis = "" }
    if (nofill) { print ".fi"; nofill = 0 }
  }
  function heading(s) { fill(); print ".SH " toupper(s) }
  /^Usage: / {
    sub(/^Usage: /, "")
    heading("synopsis"); print roff($0)
    print ".SH DESCRIPTION"
    print "velmor opens the engine of the velmor RF calculators to scripts. Each command reads its"
    print "input (an S\\-parameter file, a circuit file written by gammaplot, or numbers given as"
    print "options), prints a tab\\-separated table with a header line on standard output, and"
    print "reports a fault as one line on standard error. Numbers accept the SI prefixes of the"
    print "programs (f, p, n, u, m, k, M, G, T: 100M is 1e8) and are printed in the shortest"
    print "form that reads back to the same value."
    section = "usage"; next
  }
  /^Commands:$/ { heading("commands"); section = "commands"; next }
  /^$/ { fill(); if (section != "commands") print ".PP"; next }
  section == "commands" && /^  [a-z]/ {
    # A command: its synopsis, continued on lines indented further.
    fill(); sub(/^  /, ""); synopsis = $0; next
  }
  section == "commands" && synopsis != "" && /^        [^ ]/ {
    sub(/^ +/, ""); synopsis = synopsis " " $0; next
  }
  section == "commands" && /^      [^ -]/ {
    # Prose of a command: filled to the reader s width.
    fill(); sub(/^ +/, ""); print roff($0); next
  }
  section == "commands" && /^      / {
    # Options and their continuation lines keep their columns.
    if (synopsis != "") fill()
    if (!nofill) { print ".PP"; print ".nf"; nofill = 1 }
    sub(/^      /, ""); print roff($0); next
  }
  /^[A-Z][A-Za-z ]*: / {
    # "Exit status: 0 on success; ..." starts a section of its own.
    name = $0; sub(/:.*/, "", name)
    text = $0; sub(/^[^:]*: /, "", text)
    heading(name); section = name; print roff(text); next
  }
  { print roff($0) }
  END { fill() }
'

cat <<'TAIL'
.SH FILES
.TP
.I *.s2p, *.spm
two\-port S\-parameter files (Touchstone and Super\-Compact), read by analyse and convert
.TP
.I *.gpc
circuit files of the ladder designer gammaplot, read by sweep
.SH SEE ALSO
The window programs of the suite: gammaplot (Smith chart ladder designer), quadnet (two\-port
calculator), tunenet (matching networks), radiolink (RX/TX systems), rcombo (series and
parallel circuits), lineparm (transmission lines), coilset (transformers), decicalc (decibels)
and stubline (line transformations). Each answers
.B \-\-help
and keeps its inputs in
.IR ~/.config/velmor/ program .ini.
TAIL
