# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the installation tests: checks on a tree installed under a root.

falha() { echo "FALHOU: $*" >&2; exit 1; }

# The point's answer from the build tree's own tool, to compare with.
PONTO=(ponto --lat "29°41'00\"" --lon "53°48'00\"" --alt 95 --formato csv)

# Runs the installed programs under $1 (the root) with prefix $2, from an
# unrelated folder, and checks they find their data and help there.
verificar_arvore() {
    local raiz=$1 prefixo=$2 build=$3
    local bin=$raiz$prefixo/bin share=$raiz$prefixo/share/tormalis-rs
    [[ -x $bin/tormalis && -x $bin/tormalis-rs ]] || falha "programas ausentes em $bin"
    [[ -f $share/Dados/W1.txt && -f $share/Dados/ERRS.bin && -f $share/Dados/incerteza.txt && -f $share/Ajuda.html ]] \
        || falha "dados ou ajuda ausentes em $share"

    local trabalho
    trabalho=$(mktemp -d)
    cd "$trabalho"

    # The tool, from elsewhere, with no hint of where its data lie.
    local versao
    versao=$(env -u TORMALIS_DADOS "$bin/tormalis" --version) || falha "tormalis --version"
    grep -q "^tormalis [0-9]" <<<"$versao" || falha "versão: $versao"
    grep -q "^Conjunto de redes: .*sha256 [0-9a-f]\{12\}" <<<"$versao" || falha "redes: $versao"
    grep -qxF "Pasta de dados: $share/Dados" <<<"$versao" || falha "pasta: $versao"
    # The installed set carries its intervals.
    grep -q "^Incerteza: faixa provável de 80 %" <<<"$versao" || falha "incerteza: $versao"
    env -u TORMALIS_DADOS "$bin/tormalis-rs" --version | grep -qxF "Pasta de dados: $share/Dados" \
        || falha "tormalis-rs --version"

    local esperado instalado
    esperado=$("$build/tormalis" "${PONTO[@]}" --dados "$build/Dados") || falha "ponto na árvore de construção"
    instalado=$(env -u TORMALIS_DADOS "$bin/tormalis" "${PONTO[@]}") || falha "ponto instalado"
    [[ $instalado == "$esperado" ]] || falha "ponto instalado difere: $instalado"

    # The window, off screen: it must still be up after its start (no crash)
    # with no error box (each one is also written to standard error).
    local situacao=0
    env -u TORMALIS_DADOS HOME="$trabalho" QT_QPA_PLATFORM=offscreen \
        timeout 8 "$bin/tormalis-rs" >saida.txt 2>erros.txt || situacao=$?
    [[ $situacao -eq 124 ]] || falha "a janela terminou com $situacao: $(cat erros.txt)"
    ! grep -q "Tormalis RS:" erros.txt || falha "a janela mostrou um erro: $(cat erros.txt)"

    # A copy of the program elsewhere finds nothing, and says where it looked;
    # TORMALIS_DADOS and --dados point it to the data.
    mkdir copia
    cp "$bin/tormalis" copia/
    if [[ ! -d $prefixo/share/tormalis-rs/Dados ]]; then
        situacao=0
        env -u TORMALIS_DADOS copia/tormalis "${PONTO[@]}" >saida.txt 2>erros.txt || situacao=$?
        [[ $situacao -eq 1 ]] || falha "cópia sem dados: situação $situacao"
        grep -qF "$trabalho/copia/Dados (ao lado do programa)" erros.txt || falha "cópia: $(cat erros.txt)"
        grep -qF "$trabalho/share/tormalis-rs/Dados (pasta instalada)" erros.txt || falha "cópia: $(cat erros.txt)"
        grep -qF "$prefixo/share/tormalis-rs/Dados (pasta instalada)" erros.txt || falha "cópia: $(cat erros.txt)"
    fi
    [[ $(TORMALIS_DADOS=$share/Dados copia/tormalis "${PONTO[@]}") == "$esperado" ]] || falha "TORMALIS_DADOS"
    [[ $(copia/tormalis "${PONTO[@]}" --dados "$share/Dados") == "$esperado" ]] || falha "--dados"
    situacao=0
    TORMALIS_DADOS=$trabalho/nada copia/tormalis "${PONTO[@]}" --dados "$trabalho/nenhuma" 2>erros.txt || situacao=$?
    [[ $situacao -eq 1 ]] && grep -qF "$trabalho/nenhuma (opção --dados)" erros.txt \
        || falha "--dados inexistente: $(cat erros.txt)"

    cd /
    rm -rf "$trabalho"
}
