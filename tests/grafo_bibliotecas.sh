#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# docs/libraries.md lists what each library and program links, as the build
# does; the libraries it names as Qt-free reach no Qt module, directly or
# through what they link, and the graph has no cycle.
# Usage: grafo_bibliotecas.sh DOC GENERATED_LINK_LINES
set -u
doc=$1
gerado=$2
falhou=0
escrito=$(sed -n '/^<!-- link lines -->$/,/^<!-- end -->$/p' "$doc" | grep -v -e '^<!--' -e '^```')
if [ "$escrito" != "$(cat "$gerado")" ]; then
  echo "$doc does not match the build's link lines; the build says:"
  cat "$gerado"
  echo "difference (< document, > build):"
  diff <(echo "$escrito") "$gerado"
  falhou=1
fi

declare -A liga
while IFS= read -r linha; do
  [ -n "$linha" ] || continue
  liga[${linha%%:*}]=${linha#*:}
done < "$gerado"

# Everything a target reaches, following the project's own targets.
alcance() {
  local -A visto=()
  local pilha=("$1") alvo dep
  while [ ${#pilha[@]} -gt 0 ]; do
    alvo=${pilha[-1]}; unset 'pilha[-1]'
    for dep in ${liga[$alvo]-}; do
      [ -n "${visto[$dep]-}" ] && continue
      visto[$dep]=1
      [ -n "${liga[$dep]+x}" ] && pilha+=("$dep")
    done
  done
  echo "${!visto[@]}"
}

for alvo in "${!liga[@]}"; do
  for dep in $(alcance "$alvo"); do
    if [ "$dep" = "$alvo" ]; then echo "$alvo links itself through a cycle"; falhou=1; fi
  done
done

for alvo in $(sed -n 's/^Qt-free: *//p' "$doc"); do
  if [ -z "${liga[$alvo]+x}" ]; then echo "$doc names $alvo as Qt-free, but the build has no such target"; falhou=1; continue; fi
  qt=$(alcance "$alvo" | tr ' ' '\n' | grep '^Qt6::' | tr '\n' ' ')
  if [ -n "$qt" ]; then echo "$alvo should be Qt-free but reaches $qt"; falhou=1; fi
done
exit $falhou
