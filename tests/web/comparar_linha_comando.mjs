// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module against the command line: for each case of the table,
// `tormalis ponto|municipio --formato csv` and the node program over the
// WebAssembly module must write the same bytes and end with the same status.
//   node comparar_linha_comando.mjs PASTA_DA_PAGINA CAMINHO_DO_TORMALIS
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [paginaDir, tormalis] = process.argv.slice(2);
const { abrirModulo, executar } = await import(pathToFileURL(resolve(paginaDir, 'tormalis-node.mjs')));

const municipio = (nome, ...extra) => [[nome, ...extra].join(' '), ['municipio', nome, '--formato', 'csv', ...extra]];
const ponto = (nome, lat, lon, alt, ...extra) =>
  [nome, ['ponto', '--lat', lat, '--lon', lon, ...(alt === undefined ? [] : ['--alt', alt]), '--formato', 'csv', ...extra]];

const casos = [
  // Municipalities from every region of the state.
  municipio('Santa Maria'), municipio('São Borja'), municipio('Uruguaiana'),
  municipio('Santana do Livramento'), municipio('Pelotas'), municipio('Rio Grande'),
  municipio('Chuí'), municipio('Porto Alegre'), municipio('Caxias do Sul'),
  municipio('Vacaria'), municipio('Torres'), municipio('Passo Fundo'), municipio('Erechim'),
  municipio('Santa Rosa'), municipio('Bagé'), municipio('Cambará do Sul'),
  ['sem acentos nem maiúsculas', ['municipio', 'sao borja', '--formato', 'csv']],
  municipio('Pelotas', '--planilha'),
  // Typed points.
  ponto('Santa Maria em DMS, altitude dada', '29°41\'00"', '53°48\'00"', '151'),
  ponto('decimal com a altitude da grade', '-29.6833', '-53.8'),
  ponto('vírgula decimal', '30,0333', '51,2167'),
  ponto('75 minutos', '29 75 00', '53 10 00', '300'),
  ponto('altitude negativa vale 0', '-29.5', '-52.5', '-5'),
  ponto('planilha', '-28.26', '-52.41', undefined, '--planilha'),
  // The lagoon, outside the state and the frame's edges.
  ponto('Lagoa dos Patos', '-31.0', '-51.3'),
  ponto('Lagoa dos Patos, norte', '-30.5', '-51.0', '10'),
  ponto('Santa Catarina, dentro do quadro', '-28', '-50'),
  ponto('Uruguai, dentro do quadro', '-33', '-55.5'),
  ponto('fora do quadro', '-35', '-60'),
  ponto('borda norte do quadro', '27.0833341605026', '-53'),
  ponto('borda sul do quadro', '33.750001174863', '-53.4'),
  ponto('borda oeste do quadro', '-30.2', '57.641665474977'),
  ponto('borda leste do quadro', '-29.4', '49.69166506035222'),
  ponto('Barra do Quaraí, no extremo oeste', '-30.21', '-57.55'),
  ponto('Chuí, no extremo sul', '-33.69', '-53.46'),
  ponto('coordenada ilegível', 'abc', '-53'),
  ponto('altitude ilegível', '-29.5', '-53', 'muito'),
];

const { modulo } = await abrirModulo();
let falhas = 0;
console.log('| caso | saída | status | bytes |');
console.log('|---|---|---|---|');
for (const [nome, argumentos] of casos) {
  let esperado;
  try {
    esperado = { status: 0, saida: execFileSync(tormalis, argumentos, { stdio: ['ignore', 'pipe', 'pipe'] }) };
  } catch (erro) {
    if (erro.status === null || erro.status === undefined) throw erro;
    esperado = { status: erro.status, saida: erro.stdout };
  }
  const obtido = executar(modulo, argumentos);
  const iguais = Buffer.compare(Buffer.from(esperado.saida), Buffer.from(obtido.saida)) === 0 &&
    esperado.status === obtido.status;
  if (!iguais) ++falhas;
  const situacao = obtido.status !== 0 ? 'erro' : Buffer.from(obtido.saida).includes('lagoa') ? 'lagoa' : 'ok';
  console.log(`| ${nome} | ${situacao} | ${esperado.status}/${obtido.status} | ` +
    `${iguais ? 'iguais' : 'DIFERENTES'} (${Buffer.from(obtido.saida).length}) |`);
  if (!iguais) {
    console.log(`  tormalis: ${Buffer.from(esperado.saida).toString().split('\n').slice(0, 3).join(' / ')}`);
    console.log(`  módulo:   ${Buffer.from(obtido.saida).toString().split('\n').slice(0, 3).join(' / ')}`);
  }
}
console.log(falhas ? `${falhas} de ${casos.length} casos diferem.` : `Os ${casos.length} casos são iguais, byte a byte.`);
process.exitCode = falhas ? 1 : 0;
