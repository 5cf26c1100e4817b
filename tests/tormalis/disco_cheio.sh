#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The report with --pdf onto a disk that fills up at the PDF: a small tmpfs
# where the document and the picture fit and the PDF does not. The tool must
# say which file it could not write, end with status 1, and leave no PDF
# behind. A tmpfs needs a mount namespace of one's own; where the machine
# allows none, the test is skipped (status 77).
set -euo pipefail
programa=$1
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

# The sizes of the three files on an ordinary disk, in 4 KiB pages.
"$programa" relatorio --lat 30 --lon 55 -o "$trabalho/livre" --pdf >/dev/null
paginas() { echo $(( ($(stat -c %s "$1") + 4095) / 4096 )); }
documento=$(paginas "$trabalho/livre/Relat.html")
figura=$(paginas "$trabalho/livre/imagemRS.bmp")
pdf=$(paginas "$trabalho/livre/Relat.pdf")
tamanho=$(( (documento + figura + pdf / 2) * 4 ))k

mkdir "$trabalho/cheio"
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "no mount namespace here: skipped"
  exit 77
fi
# Inside the namespace: mount, run, and report what is left in the folder.
unshare --user --map-root-user --mount bash -c '
  set -u
  mount -t tmpfs -o size="$1" tmpfs "$2" || exit 77
  "$3" relatorio --lat 30 --lon 55 -o "$2" --pdf >"$4/saida" 2>"$4/erros"
  echo $? >"$4/situacao"
  LC_ALL=C ls -A "$2" >"$4/restou"
' _ "$tamanho" "$trabalho/cheio" "$programa" "$trabalho"

falhas=0
falha() { echo "FAIL: $*"; falhas=1; }
[ "$(cat "$trabalho/situacao")" = 1 ] || falha "status $(cat "$trabalho/situacao"), expected 1"
esperado="tormalis relatorio: Não foi possível escrever \"$trabalho/cheio/Relat.pdf\": não há espaço livre no disco."
[ "$(cat "$trabalho/erros")" = "$esperado" ] ||
  falha "standard error: $(cat "$trabalho/erros")"
[ ! -s "$trabalho/saida" ] || falha "paths reported as written: $(cat "$trabalho/saida")"
[ "$(tr '\n' ' ' <"$trabalho/restou")" = "Relat.html imagemRS.bmp " ] ||
  falha "left in the folder: $(tr '\n' ' ' <"$trabalho/restou")"
exit $falhas
