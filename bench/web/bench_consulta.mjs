// SPDX-License-Identifier: GPL-3.0-or-later
// The module's query time under node, after load: a municipality, a typed
// point and a map pick, each repeated. The page's budget is 5 ms a query.
//   node bench_consulta.mjs PASTA_DA_PAGINA
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const pasta = resolve(process.argv[2] ?? 'build/web');
const { abrirModulo } = await import(pathToFileURL(resolve(pasta, 'tormalis-node.mjs')));
const t0 = performance.now();
const { modulo } = await abrirModulo();
console.log(`abertura do módulo e dos dados: ${(performance.now() - t0).toFixed(0)} ms`);
const casos = [
  ['municipio', () => modulo.municipio(306)],
  ['ponto digitado', () => modulo.ponto('-29.6833', '-53.8', '151')],
  ['ponto no mapa', () => modulo.mapa(-29.7, -53.7)],
];
const N = 200;
let pior = 0;
for (const [nome, consulta] of casos) {
  consulta();
  const inicio = performance.now();
  for (let i = 0; i < N; ++i) consulta();
  const media = (performance.now() - inicio) / N;
  pior = Math.max(pior, media);
  console.log(`${nome}: ${media.toFixed(3)} ms por consulta`);
}
console.log(pior < 5 ? 'Dentro do orçamento de 5 ms.' : 'ACIMA do orçamento de 5 ms.');
process.exitCode = pior < 5 ? 0 : 1;
