// SPDX-License-Identifier: GPL-3.0-or-later
// The first load's budget: every file the page fetches when first opened,
// counted as a server sends it compressed (gzip; the .gz data as they are),
// at most 1.5 MB in all.
//   node tamanhos.mjs PASTA_DA_PAGINA
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const LIMITE = 1.5e6;
const pasta = process.argv[2];
const arquivos = ['index.html', 'estilo.css', 'pagina.js', 'manifest.webmanifest', 'icone.svg', 'sw.js',
  'tormalis-core.js', 'tormalis-core.wasm', ...readdirSync(join(pasta, 'dados')).map((n) => `dados/${n}`)];
let total = 0;
console.log('| arquivo | bytes | comprimido |');
console.log('|---|---|---|');
for (const nome of arquivos) {
  const bytes = readFileSync(join(pasta, nome));
  const comprimido = nome.endsWith('.gz') ? bytes.length : gzipSync(bytes, { level: 9 }).length;
  total += comprimido;
  console.log(`| ${nome} | ${bytes.length} | ${comprimido} |`);
}
console.log(`| total | | ${total} |`);
if (total > LIMITE) {
  console.log(`A primeira carga passa de ${LIMITE} bytes comprimidos.`);
  process.exitCode = 1;
}
