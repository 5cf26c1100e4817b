#!/usr/bin/env bash
# cmake --install into a scratch root (DESTDIR), then the installed programs
# run from there. Arguments: the build folder and the install prefix.
set -euo pipefail
build=$1 prefixo=$2
source "$(dirname "$0")/comum.sh"

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
DESTDIR=$raiz cmake --install "$build" >/dev/null || falha "cmake --install"

share=$raiz$prefixo/share
for f in applications/tormalis-rs.desktop metainfo/tormalis-rs.metainfo.xml \
         icons/hicolor/scalable/apps/tormalis-rs.svg icons/hicolor/48x48/apps/tormalis-rs.png \
         man/man1/tormalis.1.gz man/man1/tormalis-rs.1.gz bash-completion/completions/tormalis; do
    [[ -f $share/$f ]] || falha "falta $f"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/tormalis-rs.desktop" || falha "entrada de menu"
fi
if command -v appstreamcli >/dev/null; then
    # Errors only: the id is the program's name, not a reverse domain name
    # (the project has no domain of its own), which is a warning.
    validacao=$(appstreamcli validate --no-net "$share/metainfo/tormalis-rs.metainfo.xml" 2>&1 || true)
    ! grep -q '^E:' <<<"$validacao" || falha "metainfo: $validacao"
fi
# The manual pages tell every subcommand, and no path of the build.
zcat "$share/man/man1/tormalis.1.gz" | grep -q '^\.SS lote' || falha "manual sem os subcomandos"
! zcat "$share/man/man1/"*.gz | grep -qF "$build" || falha "manual com o caminho da construção"

verificar_arvore "$raiz" "$prefixo" "$build"
echo "instalação verificada"
