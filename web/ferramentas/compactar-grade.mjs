// SPDX-License-Identifier: GPL-3.0-or-later
// The altitude grid's compact form for the page, made by the module itself
// from the grid's text: node compactar-grade.mjs PASTA_DO_MODULO rs_alt.txt rs_alt.tgc
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';

const [pastaModulo, origem, destino] = process.argv.slice(2);
const criarTormalis = createRequire(import.meta.url)(resolve(pastaModulo, 'tormalis-core.js'));
const modulo = await criarTormalis({ wasmBinary: readFileSync(join(pastaModulo, 'tormalis-core.wasm')) });
modulo.FS.writeFile('/rs_alt.txt', readFileSync(origem));
const resposta = modulo.compactarGrade('/rs_alt.txt', '/rs_alt.tgc');
if (resposta.erro !== undefined) {
  process.stderr.write(`compactar-grade: ${resposta.erro}\n`);
  process.exit(1);
}
writeFileSync(destino, modulo.FS.readFile('/rs_alt.tgc'));
