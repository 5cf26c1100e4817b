# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tormalis
# The subcommands and their options are read from the tool's own help, so the
# completion follows the installed version.

_tormalis_ajuda() {
    # $1: empty for the tool's help, else a subcommand
    local chave="_tormalis_ajuda_${1:-geral}"
    chave=${chave//-/_}
    if [[ -z ${!chave-} ]]; then
        printf -v "$chave" '%s' "$(tormalis $1 --help 2>/dev/null)"
    fi
    printf '%s' "${!chave}"
}

_tormalis() {
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        local subcomandos
        subcomandos=$(_tormalis_ajuda | awk '/^Subcomandos:/ {s=1; next} s && /^  [a-z]/ {print $1} s && /^$/ {s=0}')
        COMPREPLY=($(compgen -W "$subcomandos --help --version" -- "$cur"))
        return
    fi

    local subcomando=${words[1]}
    # The rainfall command writes into a folder.
    if [[ $subcomando == chuvas && ($prev == -o || $prev == --saida) ]]; then
        _filedir -d
        return
    fi
    case $prev in
        --dados | --graficos)
            _filedir -d
            return ;;
        -o | --saida | --png)
            _filedir
            return ;;
        --grandeza)
            COMPREPLY=($(compgen -W "ke25-f ke25-wm ei30-f ei30-wm" -- "$cur"))
            return ;;
        --mes)
            COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8 9 10 11 12 anual" -- "$cur"))
            return ;;
        --formato)
            COMPREPLY=($(compgen -W "tabela csv json" -- "$cur"))
            return ;;
        --compressao)
            COMPREPLY=($(compgen -W "deflate zstd nenhuma" -- "$cur"))
            return ;;
        --incerteza)
            COMPREPLY=($(compgen -W "inferior superior" -- "$cur"))
            return ;;
        --separacao)
            COMPREPLY=($(compgen -W "seca 6h-1mm 6h-1,27mm" -- "$cur"))
            return ;;
        --erosiva)
            COMPREPLY=($(compgen -W "cabeda wischmeier todas" -- "$cur"))
            return ;;
        --passo)
            COMPREPLY=($(compgen -W "1 5 10 15 30" -- "$cur"))
            return ;;
        --fuso | --cobertura-minima)
            return ;;
        --lat | --lon | --alt | --threads | --municipio)
            return ;;
    esac

    if [[ $cur == -* ]]; then
        local opcoes
        opcoes=$(_tormalis_ajuda "$subcomando" | grep -oE '(^|[ ,\[])--?[a-z][a-z0-9-]*' | tr -d ' ,[' | sort -u)
        COMPREPLY=($(compgen -W "$opcoes" -- "$cur"))
        return
    fi
    [[ $subcomando == lote || $subcomando == chuvas ]] && _filedir csv
} &&
    complete -F _tormalis tormalis
