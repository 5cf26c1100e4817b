#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's `ponto` and `municipio` over the WebAssembly module, for
// checking that the page gives what `tormalis` gives:
//   node tormalis-node.mjs ponto --lat LAT --lon LON [--alt M] [--formato csv] [--planilha]
//   node tormalis-node.mjs municipio NOME [--formato csv] [--planilha]
// Only the CSV is written (the page's "Exportar CSV"); the data folder is the
// page's `dados/` beside this file.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { gunzipSync } from 'node:zlib';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { abrirPasta, lerCamadas } from './carregar.mjs';

const aqui = dirname(fileURLToPath(import.meta.url));
// The module's loader is a CommonJS script, as the page also loads it.
const criarTormalis = createRequire(import.meta.url)('./tormalis-core.js');

function lerDados(nome) {
  const caminho = join(aqui, 'dados', nome);
  try {
    return new Uint8Array(gunzipSync(readFileSync(caminho + '.gz')));
  } catch (erro) {
    if (erro.code !== 'ENOENT') throw erro;
  }
  return new Uint8Array(readFileSync(caminho));
}

class ErroUso extends Error {}

function lerArgumentos(lista) {
  const opcoes = {};
  const operandos = [];
  for (let i = 0; i < lista.length; ++i) {
    const a = lista[i];
    if (a === '--planilha') opcoes.planilha = true;
    else if (['--lat', '--lon', '--alt', '--formato'].includes(a)) {
      if (i + 1 >= lista.length) throw new ErroUso(`falta o valor de ${a}`);
      opcoes[a.slice(2)] = lista[++i];
    } else if (a.startsWith('--')) throw new ErroUso(`opção desconhecida: ${a}`);
    else operandos.push(a);
  }
  if ((opcoes.formato ?? 'csv') !== 'csv') throw new ErroUso('só o formato csv é escrito aqui');
  return { opcoes, operandos };
}

// The module with the page's data folder open.
export async function abrirModulo() {
  // The .wasm read here: node's fetch does not read files.
  const modulo = await criarTormalis({ wasmBinary: readFileSync(join(aqui, 'tormalis-core.wasm')) });
  const aberto = await abrirPasta(modulo, '/dados/', lerDados, await lerCamadas(lerDados));
  return { modulo, avisos: aberto.avisos };
}

// One command: the bytes it writes on standard output, the text it writes on
// standard error and its exit status (0, 1 error, 2 bad usage), as `tormalis`
// gives them.
export function executar(modulo, argumentos) {
  const [comando, ...resto] = argumentos;
  let resposta;
  try {
    if (comando !== 'ponto' && comando !== 'municipio') throw new ErroUso('use ponto ou municipio');
    const { opcoes, operandos } = lerArgumentos(resto);
    if (comando === 'ponto') {
      if (opcoes.lat === undefined || opcoes.lon === undefined) throw new ErroUso('faltam --lat e --lon');
      resposta = modulo.ponto(opcoes.lat, opcoes.lon, opcoes.alt ?? '');
    } else {
      const nome = operandos.join(' ');
      if (!nome) throw new ErroUso('falta o nome do município');
      const achado = modulo.procurar(nome);
      resposta = achado.erro !== undefined ? achado : modulo.municipio(achado.indice);
    }
    if (resposta.erro !== undefined) return { status: 1, saida: new Uint8Array(), erros: `erro: ${resposta.erro}\n` };
    return {
      status: 0,
      saida: modulo.csv(Boolean(opcoes.planilha)),
      erros: resposta.aviso ? `${resposta.aviso}\n` : '',
    };
  } catch (erro) {
    if (erro instanceof ErroUso) return { status: 2, saida: new Uint8Array(), erros: `tormalis-node: ${erro.message}\n` };
    throw erro;
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  try {
    const { modulo, avisos } = await abrirModulo();
    for (const aviso of avisos) process.stderr.write(`aviso: ${aviso}\n`);
    const { status, saida, erros } = executar(modulo, process.argv.slice(2));
    process.stdout.write(saida);
    process.stderr.write(erros);
    process.exitCode = status;
  } catch (erro) {
    process.stderr.write(`erro: ${erro.message}\n`);
    process.exitCode = 1;
  }
}
