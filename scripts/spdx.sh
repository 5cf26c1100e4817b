#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the top of every tracked source file that
# lacks it, in the comment syntax of its language and after a "#!" line where
# there is one. Running it again changes nothing.
#   scripts/spdx.sh              add the line where it is missing
#   scripts/spdx.sh --verificar  only list the files without it; exit 1 if any
# The copied source data of data/ keep their own terms and bytes.
set -euo pipefail

linha="SPDX-License-Identifier: GPL-3.0-or-later"
verificar=0
[[ ${1-} == --verificar ]] && verificar=1

raiz=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cd "$raiz"

# The comment that carries the line in a file's language; nothing when the
# file is not source code.
comentario() {
    case $1 in
        data/*) ;;
        *.cpp | *.cc | *.cxx | *.c | *.h | *.hpp | *.js | *.mjs | *.cjs | *.ts) echo "// $linha" ;;
        *.css) echo "/* $linha */" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | Makefile | */Makefile | *.sh | *.bash | *.py)
            echo "# $linha" ;;
    esac
}

# The line counts where it stands first, or second after a "#!" line.
tem_linha() {
    local primeira segunda
    { IFS= read -r primeira || true; IFS= read -r segunda || true; } <"$1"
    [[ $primeira == *"$linha"* ]] || [[ $primeira == '#!'* && $segunda == *"$linha"* ]]
}

faltam=0
while IFS= read -r -d '' arquivo; do
    [[ -f $arquivo && ! -L $arquivo ]] || continue
    texto=$(comentario "$arquivo")
    [[ -n $texto ]] || continue
    tem_linha "$arquivo" && continue
    if ((verificar)); then
        echo "sem a linha SPDX: $arquivo"
        faltam=1
        continue
    fi
    novo=$(mktemp "$arquivo.XXXXXX")
    {
        IFS= read -r primeira || true
        if [[ $primeira == '#!'* ]]; then
            printf '%s\n%s\n' "$primeira" "$texto"
        else
            printf '%s\n' "$texto"
            [[ -z $primeira && ! -s $arquivo ]] || printf '%s\n' "$primeira"
        fi
        cat
    } <"$arquivo" >"$novo"
    chmod --reference="$arquivo" "$novo"
    mv "$novo" "$arquivo"
done < <(git ls-files -z)
exit "$faltam"
