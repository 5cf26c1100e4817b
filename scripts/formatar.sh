#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out every tracked C++ file as .clang-format says.
#   scripts/formatar.sh              rewrite the files that differ
#   scripts/formatar.sh --verificar  only list them; exit 1 if any
set -euo pipefail

raiz=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cd "$raiz"
mapfile -d '' arquivos < <(git ls-files -z -- '*.cpp' '*.h' ':!:data/*')

if [[ ${1-} != --verificar ]]; then
    clang-format -i -- "${arquivos[@]}"
    exit 0
fi
fora=0
for arquivo in "${arquivos[@]}"; do
    [[ -f $arquivo ]] || continue
    if ! clang-format --dry-run -Werror -- "$arquivo" >/dev/null 2>&1; then
        echo "fora do .clang-format: $arquivo (scripts/formatar.sh o arruma)"
        fora=1
    fi
done
exit $fora
