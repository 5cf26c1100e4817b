#!/usr/bin/env bash
# Fails when the program given links Qt Widgets or Qt PrintSupport, or when
# ldd cannot read it (then the check would prove nothing).
set -euo pipefail
programa=$1
bibliotecas=$(ldd "$programa")
if ! grep -q 'libQt6Gui' <<<"$bibliotecas"; then
  echo "ldd shows no libQt6Gui for $programa; cannot check it:"
  echo "$bibliotecas"
  exit 1
fi
if grep -E 'libQt6(Widgets|PrintSupport)' <<<"$bibliotecas"; then
  echo "$programa links a widget or printing library (above)"
  exit 1
fi
echo "$programa: Qt libraries:"
grep -o 'libQt6[A-Za-z]*' <<<"$bibliotecas" | sort -u
