#!/usr/bin/env bash
# Fails when the program given links Qt Widgets or Qt PrintSupport: in the
# libraries the build links it with (the list given, one a line), or in the
# shared libraries it loads. Fails too when ldd cannot read the program or the
# list is empty (then the check would prove nothing).
set -euo pipefail
programa=$1
ligacoes=$2
if ! grep -q '^cli$' "$ligacoes"; then
  echo "the list of libraries $ligacoes does not hold the tool's own; cannot check it:"
  cat "$ligacoes"
  exit 1
fi
if grep -E '^Qt6::(Widgets|PrintSupport)$' "$ligacoes"; then
  echo "the build links $programa with a widget or printing library (above):"
  cat "$ligacoes"
  exit 1
fi
bibliotecas=$(ldd "$programa")
if ! grep -q 'libQt6Gui' <<<"$bibliotecas"; then
  echo "ldd shows no libQt6Gui for $programa; cannot check it:"
  echo "$bibliotecas"
  exit 1
fi
if grep -E 'libQt6(Widgets|PrintSupport)' <<<"$bibliotecas"; then
  echo "$programa loads a widget or printing library (above)"
  exit 1
fi
echo "$programa: linked with:"
tr '\n' ' ' <"$ligacoes"
echo
echo "Qt libraries loaded:"
grep -o 'libQt6[A-Za-z]*' <<<"$bibliotecas" | sort -u
