#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of tormalis, as bash-completion runs it: each case
# types a command line and checks what a Tab offers. Arguments: the
# completion script and the folder of the tool.
# Not -u: completion scripts are written for an interactive shell.
set -eo pipefail
completar=$1
export PATH=$2:$PATH
source /usr/share/bash-completion/bash_completion
source "$completar"
source "$(dirname "$0")/comum.sh"

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cd "$pasta"
touch pontos.csv notas.txt
mkdir saida

# Offers for the words of a line whose last word is being typed.
ofertas() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tormalis
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

# caso NOME OFERECIDO NAO_OFERECIDO PALAVRAS...: the line's last word is the
# one being typed; an empty OFERECIDO or NAO_OFERECIDO checks nothing.
caso() {
    local nome=$1 sim=$2 nao=$3
    shift 3
    local obtido
    obtido=$(ofertas "$@")
    [[ -z $sim || $obtido == *"$sim"* ]] || falha "$nome: esperava '$sim' em '$obtido'"
    [[ -z $nao || $obtido != *"$nao"* ]] || falha "$nome: não esperava '$nao' em '$obtido'"
    echo "ok: $nome"
}

caso "subcomandos" "lote " "ponto" tormalis l
caso "depois de --planilha, o arquivo de pontos" "pontos.csv " "notas.txt" tormalis lote --planilha ""
caso "depois de --planilha, as opções de ponto" "--formato " "notas.txt" tormalis ponto --planilha --f
caso "-o leva qualquer arquivo" "notas.txt " "" tormalis lote pontos.csv -o ""
caso "--graficos leva uma pasta" "saida" "notas.txt" tormalis lote pontos.csv --graficos ""
caso "valores de --formato" "csv " "" tormalis ponto --formato ""
caso "opções do subcomando" "--planilha " "" tormalis lote --pl
caso "--sem-incerteza em ponto" "--sem-incerteza " "" tormalis ponto --sem
caso "--sem-incerteza em lote" "--sem-incerteza " "" tormalis lote pontos.csv --sem
caso "valores de --incerteza" "inferior superior " "" tormalis mapa --incerteza ""
