#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program as a person meets it, on a real X server with a window
# manager: pick "Santa Maria" from the list, type a point into the three
# boxes, press "Calcular", click the map, open the report after each query and
# compare its values with `tormalis` for the same point; on the way open the
# print dialog (in Portuguese) and the help (wholly on the screen, closed by
# Escape); take screenshots into PASTA_SAIDA; close everything. Then what a
# person typed must survive: Enter in a coordinate box computes the point and
# the program stays, the pointer crossing the map leaves the typed point in
# the boxes, "Sao Borja" typed into the list finds São Borja, "Copiar valores"
# names the place; and a window with no point computed offers no output.
#
#   janela_no_x.sh TORMALIS_RS TORMALIS PASTA_SAIDA
#
# The values are read from the report as a person would take them: select all
# in the report window and copy, then read the clipboard. The copy carries the
# window's own texts (no screenshot reading, no accessibility bus to start),
# and the report holds all 52 values, the point and the altitude.
#
# Every wait polls for what it waits for, with a limit; nothing waits forever.
set -euo pipefail

if [[ "${1:-}" != --dentro ]]; then
  [[ $# -eq 3 ]] || { echo "uso: $0 TORMALIS_RS TORMALIS PASTA_SAIDA" >&2; exit 2; }
  for programa in xvfb-run openbox xdotool xwininfo xclip import; do
    command -v "$programa" > /dev/null || { echo "falta o programa $programa" >&2; exit 1; }
  done
  # -a: a free display number, so runs in parallel do not meet. A small
  # screen, 800 x 600, where the window barely fits and the help must be
  # fitted in.
  exec timeout --kill-after=10 400 \
    xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash "$0" --dentro "$@"
fi
shift

PROGRAMA=$(realpath "$1")
TORMALIS=$(realpath "$2")
SAIDA=$(realpath "$3")
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# For a sanitizer build: the leaks of the system's libraries that only the X11
# platform brings in are left out; the program's own are still found.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/lsan_x11.supp"

# A folder of its own beside the build, so the report's files land there.
PASTA=$(mktemp -d "$SAIDA/janela_no_x.XXXXXX")
ln "$PROGRAMA" "$PASTA/tormalis-rs" 2> /dev/null || cp "$PROGRAMA" "$PASTA/tormalis-rs"
ln -s "$(dirname "$PROGRAMA")/Dados" "$PASTA/Dados"
cp "$(dirname "$PROGRAMA")/Ajuda.html" "$PASTA/" 2> /dev/null || true

pid_wm=""
pid_programa=""
terminar() {
  local estado=$?
  [[ -n "$pid_programa" ]] && kill "$pid_programa" 2> /dev/null || true
  [[ -n "$pid_wm" ]] && kill "$pid_wm" 2> /dev/null || true
  rm -rf "$PASTA"
  exit "$estado"
}
trap terminar EXIT

falhar() {
  echo "FALHOU: $*" >&2
  if [[ -s "$PASTA/programa.log" ]]; then
    echo "--- saída do programa:" >&2
    grep -v '^QStandardPaths: XDG_RUNTIME_DIR' "$PASTA/programa.log" | tail -40 >&2 || true
  fi
  import -window root "$SAIDA/janela_no_x_falha.png" 2> /dev/null || true
  echo "(tela em $SAIDA/janela_no_x_falha.png)" >&2
  exit 1
}

# Polls a command until it succeeds, up to a number of seconds.
esperar() {
  local limite=$1
  shift
  local fim=$((SECONDS + limite))
  until "$@"; do
    ((SECONDS < fim)) || return 1
    sleep 0.2
  done
}

janela_visivel() { xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1; }
sem_janela() { [[ -z "$(janela_visivel "$1")" ]]; }

# A window's frame on the screen, "left top right bottom", from its client
# area and the frame the window manager says it drew; fails before it is
# framed.
moldura() {
  local x y l a be bd bt bb bordas
  read -r x y l a < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  bordas=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -oE '[0-9]+(, [0-9]+){3}' | tr -d ,) || return 1
  read -r be bd bt bb <<< "$bordas"
  echo $((x - be)) $((y - bt)) $((x + l + bd)) $((y + a + bb))
}
na_tela() {
  local e t d b
  read -r e t d b < <(moldura "$1") || return 1
  ((e >= 0 && t >= 0 && d <= LARGURA_TELA && b <= ALTURA_TELA))
}

# The window manager, and the time it takes to own the screen.
openbox --sm-disable > "$PASTA/openbox.log" 2>&1 &
pid_wm=$!
wm_pronto() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
esperar 30 wm_pronto || falhar "o gerenciador de janelas não iniciou"

cd "$PASTA"
./tormalis-rs > "$PASTA/programa.log" 2>&1 &
pid_programa=$!

# The title names the current point's place before the program's name.
JANELA=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tormalis RS$' | head -1) ||
  falhar "a janela não apareceu"
read -r LARGURA_TELA ALTURA_TELA < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
esperar 30 na_tela "$JANELA" ||
  falhar "a janela sai da tela: $(moldura "$JANELA") em ${LARGURA_TELA}x$ALTURA_TELA"
timeout 10 xdotool windowactivate --sync "$JANELA" 2> /dev/null || true

# Client area: 746 x 553 under the menu bar; positions below are the
# window's layout in client pixels.
read -r JX JY JA < <(xwininfo -id "$JANELA" |
  awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Height:/{h=$2} END{print x, y, h}')
MENU=$((JA - 553))
((MENU >= 0 && MENU < 60)) || falhar "janela de altura inesperada: $JA"

clicar() { xdotool mousemove --sync $((JX + $1)) $((JY + MENU + $2)) click 1; }
mover() { xdotool mousemove --sync $((JX + $1)) $((JY + MENU + $2)); }
# The start-up has queried entry 306 once the list shows it selected; the
# report then names it. Nothing else tells from outside, so the first report
# below waits for its values anyway.

# Opens the report with its button, copies its text, closes it with Escape;
# prints the text. With "imprimir", opens the print dialog on the way (Alt+I,
# "&Imprimir"), which must speak Portuguese, and photographs it.
ler_relatorio() {
  local texto relatorio rx ry rl ra
  xclip -selection clipboard -i < /dev/null > /dev/null 2>&1
  clicar 696 481
  relatorio=$(timeout 60 xdotool search --sync --onlyvisible --name '^Relat' | head -1) ||
    falhar "o relatório não abriu"
  read -r rx ry rl ra < <(xwininfo -id "$relatorio" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  copiado() {
    xdotool mousemove --sync $((rx + rl / 2)) $((ry + ra / 2)) click 1 key ctrl+a ctrl+c
    texto=$(timeout 5 xclip -selection clipboard -o 2> /dev/null || true)
    [[ "$texto" == *Anual* ]]
  }
  esperar 30 copiado || falhar "o texto do relatório não foi copiado"
  if [[ "${1:-}" == imprimir ]]; then
    xdotool key alt+i
    timeout 60 xdotool search --sync --onlyvisible --name '^Imprimir$' > /dev/null ||
      falhar "o diálogo de impressão não abriu em português"
    sleep 1
    import -window root "$SAIDA/janela_no_x_imprimir.png"
    fechar_impressao() { xdotool key Escape; esperar 2 sem_janela '^Imprimir$'; }
    esperar 30 fechar_impressao || falhar "o diálogo de impressão não fechou com Escape"
  fi
  fechar_relatorio() { xdotool key Escape; esperar 2 sem_janela '^Relat'; }
  esperar 30 fechar_relatorio || falhar "o relatório não fechou com Escape"
  printf '%s\n' "$texto"
}

MESES='^(Janeiro|Fevereiro|Março|Abril|Maio|Junho|Julho|Agosto|Setembro|Outubro|Novembro|Dezembro|Anual)$'

# The report's copy as lines "Mês v1 v2 v3 v4" and the point's lines.
valores_relatorio() {
  awk -v meses="$MESES" '
    function linha() { getline l; gsub(/^ +| +$/, "", l); return l }
    /^ *Localidade: *$/ { print "Localidade", linha(); next }
    /^ *Latitude: *$/   { print "Latitude", linha(); next }
    /^ *Longitude: *$/  { print "Longitude", linha(); next }
    /^ *Altitude: *$/   { a = linha(); sub(/ m$/, "", a); print "Altitude", a; next }
    $0 ~ meses          { m = $0; printf "%s %s %s %s %s\n", m, linha(), linha(), linha(), linha() }'
}

# `tormalis`'s table in the same lines. Where it shows the text the networks
# got beside the one typed, the report shows the typed one.
valores_tormalis() {
  awk -v meses="$MESES" '
    function digitada(texto) {
      if (match($0, /digitada: [^)]*/)) return substr($0, RSTART + 10, RLENGTH - 10)
      return texto
    }
    /^Localidade:/ { sub(/^Localidade: */, ""); print "Localidade", $0; next }
    /^Latitude:/   { print "Latitude", digitada($2); next }
    /^Longitude:/  { print "Longitude", digitada($2); next }
    /^Altitude:/   { print "Altitude", $2; next }
    $1 ~ meses     { print $1, $2, $3, $4, $5 }'
}

comparar() {
  local nome=$1 janela=$2 linha=$3
  [[ $(grep -c . <<< "$janela") -ge 17 ]] || falhar "$nome: relatório incompleto:"$'\n'"$janela"
  if ! diff <(grep -v '^Localidade' <<< "$janela") <(grep -v '^Localidade' <<< "$linha") > "$PASTA/diff"; then
    falhar "$nome: a janela e tormalis diferem:"$'\n'"$(cat "$PASTA/diff")"
  fi
  echo "$nome: 13 linhas de valores, o ponto e a altitude iguais aos de tormalis"
}

campo() { awk -v c="$1" '$1 == c { $1 = ""; sub(/^ /, ""); print }' <<< "$2"; }

# 1. "Santa Maria" from the list: a click into it, then its name typed. The
#    list finds a name from letters typed in quick succession; a machine so
#    loaded that the program stalls between two letters starts the search
#    again, so a second try is allowed.
for tentativa in 1 2 3; do
  clicar 602 174
  xdotool type --delay 60 "Santa Maria"
  relatorio=$(ler_relatorio imprimir | valores_relatorio)
  [[ $(campo Localidade "$relatorio") == "Santa Maria" ]] && break
  echo "a lista escolheu $(campo Localidade "$relatorio"); de novo" >&2
done
[[ $(campo Localidade "$relatorio") == "Santa Maria" ]] ||
  falhar "a lista não escolheu Santa Maria:"$'\n'"$relatorio"
comparar "Santa Maria" "$relatorio" "$("$TORMALIS" municipio "Santa Maria" | valores_tormalis)"

# 2. A point typed into the three boxes, each reached by a click, then
#    "Calcular" clicked.
clicar 515 382
xdotool key Home type "301500"
clicar 603 382
xdotool key Home type "531000"
clicar 680 383
xdotool key ctrl+a type "250"
clicar 603 419
relatorio=$(ler_relatorio | valores_relatorio)
[[ $(campo Latitude "$relatorio") == "30°15'00\"" && $(campo Altitude "$relatorio") == 250 ]] ||
  falhar "o ponto digitado não foi calculado:"$'\n'"$relatorio"
comparar "Ponto digitado" "$relatorio" \
  "$("$TORMALIS" ponto --lat "30°15'00\"" --lon "53°10'00\"" --alt 250 | valores_tormalis)"

# 3. A click on the map: the pointer moves over it (the boxes follow), then
#    the button goes down and up on map pixel (250, 200).
mover 240 200
mover 259 207
clicar 259 207
relatorio=$(ler_relatorio | valores_relatorio)
latitude=$(campo Latitude "$relatorio")
longitude=$(campo Longitude "$relatorio")
altitude=$(campo Altitude "$relatorio")
[[ "$latitude" != "30°15'00\"" ]] || falhar "o clique no mapa não escolheu o ponto"
# The program hands the networks the point's text as it is; tormalis first
# reads the text into degrees and back, which may drop a second (and never
# adds one). So the text itself or the one a second later is the one that
# comes back as the window's: with it both compute for the same input.
um_segundo_depois() {
  local t=$1
  printf '%s%02d"' "${t%??\"}" $((10#$(sed -E "s/.*'([0-9]{2})\"$/\1/" <<< "$t") + 1))
}
entrada_igual=""
for lat in "$latitude" "$(um_segundo_depois "$latitude")"; do
  for lon in "$longitude" "$(um_segundo_depois "$longitude")"; do
    json=$("$TORMALIS" ponto --lat "$lat" --lon "$lon" --alt "$altitude" --formato json)
    if grep -qF "\"latitude_rede\": \"${latitude//\"/\\\"}\"" <<< "$json" &&
      grep -qF "\"longitude_rede\": \"${longitude//\"/\\\"}\"" <<< "$json"; then
      entrada_igual="$lat $lon"
      break 2
    fi
  done
done
[[ -n "$entrada_igual" ]] || falhar "nenhum texto leva tormalis a $latitude $longitude"
# The report prints the point's text; tormalis, the one it was given.
comparar "Clique no mapa" "$relatorio" \
  "$("$TORMALIS" ponto --lat "$lat" --lon "$lon" --alt "$altitude" | valores_tormalis |
    sed -e "s/^Latitude .*/Latitude $latitude/" -e "s/^Longitude .*/Longitude $longitude/")"

import -window root "$SAIDA/janela_no_x.png"
echo "tela: $SAIDA/janela_no_x.png"

# F1 in the latitude box: the help opens wholly on the screen, its frame
# included, and Escape closes it.
clicar 515 382
xdotool key F1
AJUDA=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ajuda' | head -1) ||
  falhar "a ajuda não abriu com F1"
esperar 30 na_tela "$AJUDA" ||
  falhar "a ajuda sai da tela: $(moldura "$AJUDA") em ${LARGURA_TELA}x$ALTURA_TELA"
echo "Ajuda: moldura $(moldura "$AJUDA"), dentro da tela ${LARGURA_TELA}x$ALTURA_TELA"
import -window root "$SAIDA/janela_no_x_ajuda.png"
timeout 10 xdotool windowactivate --sync "$AJUDA" 2> /dev/null || true
fechar_ajuda() { xdotool key Escape; esperar 2 sem_janela '^Ajuda'; }
esperar 30 fechar_ajuda || falhar "a ajuda não fechou com Escape"

# One window only: no error box stands open.
[[ $(xdotool search --onlyvisible --name 'Tormalis RS$' | wc -l) -eq 1 ]] ||
  falhar "uma caixa de mensagem ficou aberta"
[[ -f "$PASTA/imagemRS.bmp" && ! -e "$PASTA/Relat.html" ]] ||
  falhar "imagemRS.bmp deveria ficar e Relat.html não"


titulo() { xdotool getwindowname "$JANELA"; }
titulo_com() { [[ "$(titulo)" == "$1 – Tormalis RS" ]]; }

# 4. Enter in the latitude box computes the point typed and the program
#    stays; the title names where it lies.
clicar 515 382
xdotool key Home type "291500"
clicar 603 382
xdotool key Home type "512000"
clicar 680 383
xdotool key ctrl+a type "80"
clicar 515 382
xdotool key Return
sleep 1
kill -0 "$pid_programa" 2> /dev/null || falhar "Enter numa caixa de coordenada fechou o programa"
relatorio=$(ler_relatorio | valores_relatorio)
[[ $(campo Latitude "$relatorio") == "29°15'00\"" && $(campo Altitude "$relatorio") == 80 ]] ||
  falhar "Enter na latitude não calculou o ponto digitado:"$'\n'"$relatorio"
comparar "Enter na latitude" "$relatorio" \
  "$("$TORMALIS" ponto --lat "29°15'00\"" --lon "51°20'00\"" --alt 80 | valores_tormalis)"
local_enter=$(campo Localidade "$relatorio")
esperar 10 titulo_com "${local_enter:-fora de qualquer município}" ||
  falhar "o título não nomeia o lugar: $(titulo)"
echo "Enter na latitude: calculou, o programa ficou; título \"$(titulo)\""
import -window root "$SAIDA/janela_no_x_enter.png"

# 5. A point typed, not computed; the pointer crosses the map (the boxes
#    follow it) and leaves it without a click over the list: the boxes hold
#    the typed point again, which "Calcular" then computes.
clicar 515 382
xdotool key Home type "302000"
clicar 603 382
xdotool key Home type "540000"
clicar 680 383
xdotool key ctrl+a type "120"
for passo in 60 120 180 240 300 360 420; do mover "$passo" $((passo / 2 + 100)); done
mover 600 150
import -window root "$SAIDA/janela_no_x_ponteiro.png"
clicar 603 419
relatorio=$(ler_relatorio | valores_relatorio)
[[ $(campo Latitude "$relatorio") == "30°20'00\"" && $(campo Longitude "$relatorio") == "54°00'00\"" &&
  $(campo Altitude "$relatorio") == 120 ]] ||
  falhar "o ponteiro sobre o mapa apagou o ponto digitado:"$'\n'"$relatorio"
echo "Ponteiro atravessou o mapa: o ponto digitado ficou nas caixas"

# 6. "Sao Borja" typed, without its accent, into the list finds São Borja.
for tentativa in 1 2 3; do
  clicar 602 174
  xdotool type --delay 60 "Sao Borja"
  relatorio=$(ler_relatorio | valores_relatorio)
  [[ $(campo Localidade "$relatorio") == "São Borja" ]] && break
  echo "a lista escolheu $(campo Localidade "$relatorio"); de novo" >&2
done
[[ $(campo Localidade "$relatorio") == "São Borja" ]] ||
  falhar "\"Sao Borja\" não escolheu São Borja:"$'\n'"$relatorio"
comparar "Sao Borja" "$relatorio" "$("$TORMALIS" municipio "São Borja" | valores_tormalis)"
esperar 10 titulo_com "São Borja" || falhar "o título não nomeia São Borja: $(titulo)"

# 7. "Copiar valores" from the menu: the text copied names the place.
menu_relatorio() { xdotool mousemove --sync $((JX + 30)) $((JY + MENU / 2)) click 1; sleep 0.5; }
printf 'nada' | xclip -selection clipboard -i
menu_relatorio
import -window root "$SAIDA/janela_no_x_menu.png"
xdotool key c
copiado_lugar() {
  copia=$(timeout 5 xclip -selection clipboard -o 2> /dev/null || true)
  [[ "$copia" == "São Borja, "* ]]
}
esperar 10 copiado_lugar || falhar "Copiar valores não nomeia o lugar: ${copia:0:200}"
primeira=$(head -1 <<< "$copia")
[[ "$primeira" =~ ^"São Borja, "[0-9]{2}°[0-9]{2}\'[0-9]{2}\"" S, "[0-9]{2}°[0-9]{2}\'[0-9]{2}\"" O, "[0-9]+" m"$ ]] ||
  falhar "Copiar valores: lugar incompleto: $primeira"
grep -q $'^Anual\t' <<< "$copia" || falhar "Copiar valores sem a linha Anual"
echo "Copiar valores: \"$primeira\""

# 8. "Fechar" ends the program.
clicar 697 521
saiu() { ! kill -0 "$pid_programa" 2> /dev/null; }
esperar 30 saiu || falhar "o programa não terminou com Fechar"
wait "$pid_programa" || falhar "o programa terminou com erro"
pid_programa=""

# 9. No point computed (the municipality file is missing, so no first query):
#    the "Relatório" menu opens but none of its items does anything, and
#    the button is disabled.
SEM=$(mktemp -d "$SAIDA/janela_no_x_sem_ponto.XXXXXX")
mkdir "$SEM/Dados"
for arquivo in "$(dirname "$PROGRAMA")"/Dados/*; do
  [[ $(basename "$arquivo") == ERRS.bin ]] || ln -s "$(realpath "$arquivo")" "$SEM/Dados/"
done
ln "$PROGRAMA" "$SEM/tormalis-rs" 2> /dev/null || cp "$PROGRAMA" "$SEM/tormalis-rs"
(cd "$SEM" && exec ./tormalis-rs > "$PASTA/programa.log" 2>&1) &
pid_programa=$!
# The start-up names the missing file in a box (titled as the window is
# while no point is computed), closed with Enter.
janelas_abertas() { xdotool search --onlyvisible --name 'Tormalis RS$' 2> /dev/null | wc -l; }
duas_janelas() { [[ $(janelas_abertas) -eq 2 ]]; }
uma_janela() { [[ $(janelas_abertas) -eq 1 ]]; }
esperar 60 duas_janelas || falhar "a mensagem do arquivo que falta não apareceu"
sleep 1
xdotool key Return
esperar 30 uma_janela || falhar "a mensagem de início não fechou"
JANELA=$(xdotool search --onlyvisible --name '^Tormalis RS$' | head -1)
timeout 10 xdotool windowactivate --sync "$JANELA" 2> /dev/null || true
read -r JX JY JA < <(xwininfo -id "$JANELA" |
  awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Height:/{h=$2} END{print x, y, h}')
MENU=$((JA - 553))
printf 'nada' | xclip -selection clipboard -i
menu_relatorio
import -window root "$SAIDA/janela_no_x_sem_ponto.png"
xdotool key c
sleep 1
xdotool key Escape
[[ $(timeout 5 xclip -selection clipboard -o 2> /dev/null) == nada ]] ||
  falhar "sem ponto calculado, Copiar valores copiou algo"
# The report button does nothing either: no report window opens.
clicar 696 481
sleep 2
sem_janela '^Relat' || falhar "sem ponto calculado, o relatório abriu"
[[ "$(xdotool getwindowname "$JANELA")" == "Tormalis RS" ]] ||
  falhar "sem ponto calculado, o título nomeia um lugar: $(xdotool getwindowname "$JANELA")"
echo "Sem ponto calculado: menu e botão do relatório sem efeito"
clicar 697 521
esperar 30 saiu || falhar "o programa sem ponto não terminou com Fechar"
wait "$pid_programa" || falhar "o programa sem ponto terminou com erro"
pid_programa=""
rm -rf "$SEM"
echo "ok"
