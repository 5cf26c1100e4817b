#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program given links Qt Widgets or Qt PrintSupport: among the
# libraries the build links it with, followed through the project's own
# libraries (the build's link lines, "target: what it links" a line), or
# among the shared libraries it loads. Fails too when the link lines or ldd
# show nothing of the program (then the check would prove nothing).
# Usage: bibliotecas.sh PROGRAM LINK_LINES
set -euo pipefail
programa=$1
gerado=$2
alvo=$(basename "$programa")

declare -A liga
while IFS= read -r linha; do
  [ -n "$linha" ] || continue
  liga[${linha%%:*}]=${linha#*:}
done <"$gerado"
if [ -z "${liga[$alvo]+x}" ]; then
  echo "$gerado has no link line for $alvo; cannot check it"
  exit 1
fi
declare -A visto=()
pilha=("$alvo")
while [ ${#pilha[@]} -gt 0 ]; do
  atual=${pilha[-1]}; unset 'pilha[-1]'
  for dep in ${liga[$atual]}; do
    [ -n "${visto[$dep]-}" ] && continue
    visto[$dep]=1
    [ -n "${liga[$dep]+x}" ] && pilha+=("$dep")
  done
done
alcance=$(printf '%s\n' "${!visto[@]}" | LC_ALL=C sort)
if grep -E '^Qt6::(Widgets|PrintSupport)$' <<<"$alcance"; then
  echo "the build links $alvo with a widget or printing library (above), through:"
  grep "^$alvo:" "$gerado"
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
echo "$alvo links, directly or through its libraries:" $alcance
echo "Qt libraries loaded:" $(grep -o 'libQt6[A-Za-z]*' <<<"$bibliotecas" | sort -u)
