// SPDX-License-Identifier: GPL-3.0-or-later
// A small static server of the built page, on this machine only:
//   node servir.mjs PASTA [PORTA]   (port 0 picks a free one; the address is printed)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TIPOS = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=windows-1252', '.gz': 'application/gzip',
  '.bin': 'application/octet-stream',
};

export function servir(pasta, porta = 0) {
  const raiz = resolve(pasta);
  const servidor = createServer(async (pedido, resposta) => {
    try {
      let caminho = decodeURIComponent(new URL(pedido.url, 'http://localhost').pathname);
      if (caminho.endsWith('/')) caminho += 'index.html';
      const arquivo = normalize(join(raiz, caminho));
      if (arquivo !== raiz && !arquivo.startsWith(raiz + sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
      if (!(await stat(arquivo)).isFile()) throw Object.assign(new Error(), { code: 'ENOENT' });
      const corpo = await readFile(arquivo);
      resposta.writeHead(200, { 'Content-Type': TIPOS[extname(arquivo)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      resposta.end(corpo);
    } catch (erro) {
      resposta.writeHead(erro.code === 'ENOENT' || erro instanceof URIError ? 404 : 500);
      resposta.end();
    }
  });
  return new Promise((pronto) => servidor.listen(porta, '127.0.0.1', () => pronto(servidor)));
}

if (process.argv[1] && import.meta.url === new URL(`file://${resolve(process.argv[1])}`).href) {
  const [pasta = '.', porta = '8080'] = process.argv.slice(2);
  const servidor = await servir(pasta, Number(porta));
  console.log(`Tormalis RS em http://localhost:${servidor.address().port}/ (Ctrl+C para parar)`);
}
