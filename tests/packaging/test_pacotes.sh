#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make package's .deb files: their fields, then both unpacked (dpkg -x) into a
# scratch root and the programs run from there. Arguments: the build folder
# and the install prefix.
set -euo pipefail
build=$1 prefixo=$2
source "$(dirname "$0")/comum.sh"

pacotes=$(mktemp -d)
trap 'rm -rf "$pacotes"' EXIT
(cd "$build" && cpack -B "$pacotes" >"$pacotes/cpack.log" 2>&1) || { cat "$pacotes/cpack.log"; falha "cpack"; }
programas=$(ls "$pacotes"/tormalis-rs_*.deb)
dados=$(ls "$pacotes"/tormalis-rs-data_*_all.deb)

versao=$(dpkg-deb -f "$programas" Version)
depende=$(dpkg-deb -f "$programas" Depends)
grep -q "libqt6widgets6" <<<"$depende" || falha "dependências sem Qt: $depende"
grep -q "libgdal" <<<"$depende" || falha "dependências sem GDAL: $depende"
grep -qF "tormalis-rs-data (= $versao)" <<<"$depende" || falha "dependências sem os dados: $depende"
grep -q "fonts-liberation2" <<<"$depende" || falha "dependências sem a fonte da janela: $depende"
[[ $(dpkg-deb -f "$dados" Architecture) == all ]] || falha "dados não são 'all'"
! dpkg-deb -c "$programas" | grep -q "/Dados/" || falha "dados no pacote dos programas"
for deb in "$programas" "$dados"; do
    pacote=$(dpkg-deb -f "$deb" Package)
    conteudo=$(dpkg-deb -c "$deb")
    for f in copyright changelog.Debian.gz; do
        grep -q " \./usr/share/doc/$pacote/$f$" <<<"$conteudo" || falha "$pacote sem $f"
    done
done
[[ $(dpkg-deb -f "$programas" Maintainer) == "$(dpkg-deb -f "$dados" Maintainer)" ]] || falha "mantenedores"

# As the distribution checks a package: neither an error nor a warning
# (informational notes pass), the hardening of the programs among them.
if command -v lintian >/dev/null; then
    relatorio=$(lintian --no-tag-display-limit "$programas" "$dados" 2>&1) || true
    echo "$relatorio"
    ! grep -q '^[EW]: ' <<<"$relatorio" || falha "lintian"
    ! grep -q 'hardening' <<<"$relatorio" || falha "lintian: endurecimento"
else
    falha "lintian não está instalado (scripts/install-deps.sh)"
fi

raiz=$pacotes/raiz
dpkg -x "$programas" "$raiz"
dpkg -x "$dados" "$raiz"
verificar_arvore "$raiz" "$prefixo" "$build"
echo "pacotes verificados"
