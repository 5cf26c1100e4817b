#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a scratch root (DESTDIR), then the installed programs
# run from there. Arguments: the build folder and the install prefix.
set -euo pipefail
build=$1 prefixo=$2
source "$(dirname "$0")/comum.sh"

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
DESTDIR=$raiz cmake --install "$build" >/dev/null || falha "cmake --install"

share=$raiz$prefixo/share
# Desktop entry, icon and description under one reverse-DNS id.
id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$share"/metainfo/*.metainfo.xml)
[[ $id =~ ^[a-z]+\.[a-z0-9_]+\.[A-Za-z0-9_.]+$ ]] || falha "id da aplicação: $id"
for f in "applications/$id.desktop" "metainfo/$id.metainfo.xml" \
         "icons/hicolor/scalable/apps/$id.svg" "icons/hicolor/48x48/apps/$id.png" \
         tormalis-rs/capturas/janela.png doc/tormalis-rs/copyright doc/tormalis-rs-data/copyright \
         doc/tormalis-rs/changelog.Debian.gz \
         man/man1/tormalis.1.gz man/man1/tormalis-rs.1.gz bash-completion/completions/tormalis; do
    [[ -f $share/$f ]] || falha "falta $f"
done
grep -qxF "Icon=$id" "$share/applications/$id.desktop" || falha "ícone da entrada de menu"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
    || falha "metainfo sem a entrada de menu"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$share/metainfo/$id.metainfo.xml" \
    || falha "metainfo sem a licença"
desktop-file-validate "$share/applications/$id.desktop" || falha "entrada de menu"
# Neither an error nor a warning (informational notes pass).
validacao=$(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" 2>&1) \
    || falha "metainfo: $validacao"
! grep -q '^[EW]:' <<<"$validacao" || falha "metainfo: $validacao"

# The manual pages tell every subcommand, and no path of the build; their
# headings are Portuguese, and each points to the other program's page.
zcat "$share/man/man1/tormalis.1.gz" | grep -q '^\.SS lote' || falha "manual sem os subcomandos"
! zcat "$share/man/man1/"*.gz | grep -qF "$build" || falha "manual com o caminho da construção"
for par in "tormalis tormalis-rs" "tormalis-rs tormalis"; do
    read -r pagina outra <<<"$par"
    texto=$(zcat "$share/man/man1/$pagina.1.gz")
    titulos=$(grep '^\.SH' <<<"$texto" | tr '\n' ' ')
    [[ $titulos == ".SH NOME .SH SINOPSE .SH DESCRIÇÃO .SH OPÇÕES "*'.SH "VEJA TAMBÉM" ' ]] \
        || falha "$pagina: títulos $titulos"
    ! grep -q 'User Commands' <<<"$texto" || falha "$pagina: cabeçalho em inglês"
    veja=$(sed -n '/^\.SH "VEJA TAMBÉM"/,$p' <<<"$texto")
    grep -qF ".BR $outra (1)" <<<"$veja" || falha "$pagina: não aponta para $outra"
    ! grep -qF ".BR $pagina (1)" <<<"$veja" || falha "$pagina: aponta para si mesma"
done

verificar_arvore "$raiz" "$prefixo" "$build"
echo "instalação verificada"
