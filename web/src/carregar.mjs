// SPDX-License-Identifier: GPL-3.0-or-later
// Loading of the module and its data, shared by the page and the node
// program: each hands over how it reads a file of the data folder (already
// decompressed). The files go into the module's own file system, where the
// core reads them with its usual readers.

// The data folder's files, as `make web` writes them.
export const ARQUIVOS_REDES = ['W1.txt', 'W2.txt', 'W3.txt', 'b1.txt', 'b2.txt', 'b3.txt',
  'minp.txt', 'maxp.txt', 'mint.txt', 'maxt.txt'];
export const ARQUIVOS_DADOS = [...ARQUIVOS_REDES, 'redes.txt', 'incerteza.txt', 'ERRS.bin', 'rs_alt.tgc'];
export const CAMADAS = [
  { arquivo: 'municipios.geojson', indice: 0, campo: 'NOMEMUNIC' },
  { arquivo: 'limite.geojson', indice: 1 },
  { arquivo: 'lagoa.geojson', indice: 2 },
];

// The rings of a GeoJSON geometry as one list of x, y and where each ring starts.
function aneis(geometria) {
  const poligonos = geometria.type === 'Polygon' ? [geometria.coordinates]
    : geometria.type === 'MultiPolygon' ? geometria.coordinates : [];
  const xy = [];
  const inicios = [];
  for (const poligono of poligonos) {
    for (const anel of poligono) {
      inicios.push(xy.length / 2);
      for (const [x, y] of anel) xy.push(x, y);
    }
  }
  return { xy: Float64Array.from(xy), inicios: Float64Array.from(inicios) };
}

function verificar(resposta) {
  if (resposta && resposta.erro !== undefined) throw new Error(resposta.erro);
  return resposta;
}

// Opens a data folder in the module: `lerArquivo(nome)` gives the file's bytes
// (Uint8Array), or null when the file is optional and missing. Returns the
// module, what `abrir` answered and the map's layers as GeoJSON.
export async function abrirPasta(modulo, pasta, lerArquivo, camadas) {
  if (!modulo.FS.analyzePath(pasta).exists) modulo.FS.mkdir(pasta);
  for (const nome of ARQUIVOS_DADOS) {
    const bytes = await lerArquivo(nome);
    if (bytes) modulo.FS.writeFile(pasta + nome, bytes);
  }
  verificar(modulo.expandirGrade(pasta + 'rs_alt.tgc', pasta + 'rs_alt.txt'));
  const aberto = verificar(modulo.abrir(pasta));
  for (const camada of CAMADAS) {
    const dados = camadas[camada.arquivo];
    for (const feicao of dados.features) {
      if (!feicao.geometry) continue;
      const { xy, inicios } = aneis(feicao.geometry);
      if (inicios.length === 0) continue;
      const nome = camada.campo ? String(feicao.properties[camada.campo] ?? '') : '';
      verificar(modulo.adicionarForma(camada.indice, nome, xy, inicios));
    }
  }
  return aberto;
}

// The map's layers, read once.
export async function lerCamadas(lerArquivo) {
  const camadas = {};
  const texto = new TextDecoder('utf-8');
  for (const camada of CAMADAS) camadas[camada.arquivo] = JSON.parse(texto.decode(await lerArquivo(camada.arquivo)));
  return camadas;
}
