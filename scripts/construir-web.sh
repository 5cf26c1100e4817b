#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page into BUILD/web: the core compiled to WebAssembly
# (BUILD/web-wasm), the data folder's networks, municipalities, altitude
# grid (compact) and map layers (GeoJSON from the shapefiles, the
# municipalities simplified), the page's scripts bundled by esbuild, and the
# node program that checks the module against the command line.
# The same sources give the same bytes: gzip without names or times.
set -euo pipefail
build=${1:-build}
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
# emscripten's optimiser runs on Debian's node-acorn.
export NODE_PATH=/usr/share/nodejs
wasm=$build/web-wasm
saida=$build/web
mkdir -p "$wasm" "$saida/dados"
if [[ ! -f $wasm/build.ninja ]]; then
  emcmake cmake -S web -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release > "$wasm/configure.log" 2>&1 \
    || { cat "$wasm/configure.log"; exit 1; }
fi
cmake --build "$wasm"

cp "$wasm/tormalis-core.js" "$wasm/tormalis-core.wasm" web/tormalis-node.mjs web/src/carregar.mjs "$saida/"

for f in W1 W2 W3 b1 b2 b3 minp maxp mint maxt; do cp "Dados/$f.txt" "$saida/dados/"; done
cp Dados/redes.txt Dados/incerteza.txt Dados/ERRS.bin "$saida/dados/"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
node web/ferramentas/compactar-grade.mjs "$wasm" Dados/rs_alt.txt "$tmp/rs_alt.tgc"
# The outline and the lagoon at full precision: the lookups use them. The
# municipalities about 300 m simplified: they are drawn and name the place.
ogr2ogr -f GeoJSON -lco SIGNIFICANT_FIGURES=17 -lco RFC7946=NO "$tmp/limite.geojson" Dados/rs_lim.shp
ogr2ogr -f GeoJSON -lco SIGNIFICANT_FIGURES=17 -lco RFC7946=NO "$tmp/lagoa.geojson" Dados/rs_lagoaDosPatos.shp
ogr2ogr -f GeoJSON -simplify 0.003 -lco COORDINATE_PRECISION=3 -lco RFC7946=NO \
  "$tmp/municipios.geojson" Dados/rs_munic.shp
for f in rs_alt.tgc limite.geojson lagoa.geojson municipios.geojson; do
  gzip -9n -c "$tmp/$f" > "$saida/dados/$f.gz"
done

# The page: its scripts bundled, its static files copied.
if [[ -f web/package-lock.json ]]; then
  if [[ ! -x web/node_modules/.bin/esbuild ]]; then (cd web && npm ci --no-audit --no-fund --silent); fi
  if [[ -f web/src/pagina.mjs ]]; then
    web/node_modules/.bin/esbuild web/src/pagina.mjs --bundle --format=esm --minify \
      --external:./tormalis-core.js --outfile="$saida/pagina.js" --log-level=warning
    cp web/pagina/index.html web/pagina/estilo.css web/pagina/manifest.webmanifest web/pagina/icone.svg "$saida/"
    # The service worker keeps the page's files, named by a checksum of them
    # so that a new build replaces the old copies.
    arquivos=(./ index.html estilo.css pagina.js manifest.webmanifest icone.svg tormalis-core.js tormalis-core.wasm)
    for f in "$saida"/dados/*; do arquivos+=("dados/$(basename "$f")"); done
    lista=$(printf '"%s",' "${arquivos[@]}")
    versao=$(cd "$saida" && cat "${arquivos[@]:1}" | sha256sum | cut -c1-12)
    sed -e "s|__ARQUIVOS__|[${lista%,}]|" -e "s|__VERSAO__|$versao|" web/pagina/sw.js > "$saida/sw.js"
  fi
fi
echo "Página em $saida"
