// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the municipality list, typed coordinates, the map, the 52 values
// on tabs, the chart, and the copies, files and links of a result. Every
// number comes from the module; this script only shows what it answers.
import { abrirPasta, lerCamadas, ARQUIVOS_REDES } from './carregar.mjs';

const MESES = ['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto',
  'Setembro', 'Outubro', 'Novembro', 'Dezembro', 'Anual'];
const ABREV = ['jan', 'fev', 'mar', 'abr', 'mai', 'jun', 'jul', 'ago', 'set', 'out', 'nov', 'dez'];
const COMPRIMIDOS = new Set(['rs_alt.tgc', 'municipios.geojson', 'limite.geojson', 'lagoa.geojson']);
// The map drawn with longitudes shortened to their length at the state's middle.
const ESCALA_X = Math.cos((30 * Math.PI) / 180);
const SVG = 'http://www.w3.org/2000/svg';

const $ = (id) => document.getElementById(id);
const estado = { modulo: null, municipios: [], chaves: [], camadas: null, resposta: null, aba: 0, pasta: 0 };

async function bytesDe(resposta, nome) {
  if (!resposta.ok) throw new Error(`Arquivo de dados ausente: ${nome}`);
  const bytes = new Uint8Array(await resposta.arrayBuffer());
  // A server may have undone the compression already.
  if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
  const fluxo = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(fluxo).arrayBuffer());
}

async function lerDados(nome) {
  const caminho = `dados/${nome}${COMPRIMIDOS.has(nome) ? '.gz' : ''}`;
  return bytesDe(await fetch(caminho), nome);
}

function mostrarAviso(texto) {
  const aviso = $('aviso');
  aviso.textContent = texto || '';
  aviso.hidden = !texto;
}

// ---- the map ----

const px = (lon) => (lon * ESCALA_X).toFixed(4);
const py = (lat) => (-lat).toFixed(4);

function caminho(geometria) {
  const poligonos = geometria.type === 'Polygon' ? [geometria.coordinates] : geometria.coordinates;
  let d = '';
  for (const poligono of poligonos)
    for (const anel of poligono) d += `M${anel.map(([x, y]) => `${px(x)} ${py(y)}`).join('L')}Z`;
  return d;
}

function desenharMapa() {
  const mapa = $('mapa');
  const grupos = [['municipios.geojson', 'municipio'], ['lagoa.geojson', 'lagoa'], ['limite.geojson', 'limite']];
  for (const [arquivo, classe] of grupos) {
    const g = document.createElementNS(SVG, 'g');
    for (const feicao of estado.camadas[arquivo].features) {
      if (!feicao.geometry) continue;
      const p = document.createElementNS(SVG, 'path');
      p.setAttribute('d', caminho(feicao.geometry));
      p.setAttribute('class', classe);
      g.appendChild(p);
    }
    mapa.appendChild(g);
  }
  // The frame of the state's outline, with a small margin.
  const caixa = mapa.getBBox();
  const m = 0.1;
  mapa.setAttribute('viewBox', `${caixa.x - m} ${caixa.y - m} ${caixa.width + 2 * m} ${caixa.height + 2 * m}`);
  const mira = document.createElementNS(SVG, 'g');
  mira.setAttribute('class', 'mira');
  mira.setAttribute('id', 'mira');
  mira.innerHTML = '<line x1="-0.25" y1="0" x2="0.25" y2="0"/><line x1="0" y1="-0.25" x2="0" y2="0.25"/><circle r="0.08"/>';
  mira.style.display = 'none';
  mapa.appendChild(mira);
  mapa.addEventListener('click', (evento) => {
    const ponto = mapa.createSVGPoint();
    ponto.x = evento.clientX;
    ponto.y = evento.clientY;
    const p = ponto.matrixTransform(mapa.getScreenCTM().inverse());
    consultar(() => estado.modulo.mapa(-p.y, p.x / ESCALA_X), 'mapa');
  });
}

function marcar(lat, lon) {
  const mira = $('mira');
  if (lat === null) { mira.style.display = 'none'; return; }
  mira.setAttribute('transform', `translate(${px(lon)} ${py(lat)})`);
  mira.style.display = '';
}

// ---- the values ----

function desenharAbas() {
  const abas = $('abas');
  MESES.forEach((mes, i) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.role = 'tab';
    b.setAttribute('role', 'tab');
    b.id = `aba-${i}`;
    b.textContent = mes;
    b.setAttribute('aria-controls', 'painel');
    b.addEventListener('click', () => escolherAba(i, true));
    b.addEventListener('keydown', (e) => {
      const passo = { ArrowRight: 1, ArrowLeft: -1, Home: -i, End: 12 - i }[e.key];
      if (passo === undefined) return;
      e.preventDefault();
      escolherAba((i + passo + 13) % 13, true);
    });
    abas.appendChild(b);
  });
  const corpo = document.querySelector('#tabela-impressao tbody');
  MESES.forEach((mes) => {
    const tr = document.createElement('tr');
    tr.innerHTML = `<th scope="row">${mes}</th><td></td><td></td><td></td><td></td>`;
    corpo.appendChild(tr);
  });
  escolherAba(0, false);
}

function escolherAba(i, focar) {
  estado.aba = i;
  document.querySelectorAll('#abas [role=tab]').forEach((b, j) => {
    b.setAttribute('aria-selected', String(j === i));
    b.tabIndex = j === i ? 0 : -1;
  });
  if (focar) $(`aba-${i}`).focus();
  $('painel').setAttribute('aria-labelledby', `aba-${i}`);
  mostrarValores();
}

function mostrarValores() {
  const r = estado.resposta;
  const texto = (q) => (r && r.situacao === 'ok' ? r.textos[4 * estado.aba + q] : '—');
  const faixa = (q) => (r && r.situacao === 'ok' && r.faixas ? r.faixas[4 * estado.aba + q] : '');
  const v = (rotulo, q) => valor(rotulo, texto(q), faixa(q));
  $('painel').innerHTML =
    `<fieldset><legend>KE&gt;25</legend>${v('F', 0)}${v('W&amp;M', 1)}</fieldset>` +
    `<fieldset><legend>EI<sub>30</sub></legend>${v('F', 2)}${v('W&amp;M', 3)}</fieldset>`;
}

// The value and, beneath it, its interval in the same format.
function valor(rotulo, texto, faixa) {
  const linha = faixa ? `<small class="faixa">faixa provável: ${faixa}</small>` : '';
  return `<div class="valor"><span>${rotulo}</span><output>${texto}</output>${linha}</div>`;
}

function desenharGrafico(r) {
  const g = $('grafico');
  const L = 360, A = 170, base = 150, topo = 12, esquerda = 8;
  g.setAttribute('viewBox', `0 0 ${L} ${A}`);
  g.innerHTML = '';
  if (!r || r.situacao !== 'ok') return;
  let maximo = 0;
  for (let m = 0; m < 12; ++m) maximo = Math.max(maximo, r.valores[4 * m + 2], r.valores[4 * m + 3]);
  if (!(maximo > 0)) return;
  const largura = (L - esquerda) / 12;
  let html = '';
  for (let m = 0; m < 12; ++m) {
    [2, 3].forEach((q, k) => {
      const h = ((base - topo) * r.valores[4 * m + q]) / maximo;
      const x = esquerda + m * largura + 3 + k * (largura - 6) / 2;
      html += `<rect class="${q === 2 ? 'f' : 'wm'}" x="${x.toFixed(1)}" y="${(base - h).toFixed(1)}" ` +
        `width="${((largura - 6) / 2).toFixed(1)}" height="${h.toFixed(1)}"><title>${MESES[m]}, EI30 ` +
        `${q === 2 ? 'F' : 'W&amp;M'}: ${r.textos[4 * m + q]}</title></rect>`;
    });
    html += `<text x="${(esquerda + m * largura + largura / 2).toFixed(1)}" y="${base + 13}" text-anchor="middle">${ABREV[m]}</text>`;
  }
  html += `<line x1="${esquerda}" y1="${base}" x2="${L}" y2="${base}" stroke="#444"/>`;
  html += `<rect class="f" x="${L - 120}" y="2" width="8" height="8"/><text x="${L - 108}" y="10">F</text>`;
  html += `<rect class="wm" x="${L - 80}" y="2" width="8" height="8"/><text x="${L - 68}" y="10">W&amp;M</text>`;
  g.innerHTML = html;
}

// ---- a query ----

function mostrar(r, origem, pedido) {
  estado.resposta = r;
  mostrarAviso(r.situacao === 'lagoa' ? r.aviso : '');
  $('lugar').textContent = r.municipio ?? 'Fora dos municípios';
  $('r-lat').textContent = r.latitude;
  $('r-lon').textContent = r.longitude;
  $('r-alt').textContent = `${r.altitude} m (${r.altitudeDaGrade ? 'da grade de altitudes' : 'informada'})`;
  mostrarValores();
  const linhas = document.querySelectorAll('#tabela-impressao tbody tr');
  linhas.forEach((tr, m) => tr.querySelectorAll('td').forEach((td, q) => {
    td.textContent = r.situacao === 'ok' ? r.textos[4 * m + q] : '—';
  }));
  desenharGrafico(r);
  marcar(r.latGraus, r.lonGraus);
  $('lat').value = origem === 'ponto' ? $('lat').value : r.latitude;
  $('lon').value = origem === 'ponto' ? $('lon').value : r.longitude;
  if (origem !== 'ponto') $('alt').value = '';
  // The link that gives this result again.
  const params = new URLSearchParams();
  if (origem === 'municipio') params.set('municipio', r.municipio);
  else if (origem === 'ponto') {
    params.set('lat', pedido.lat);
    params.set('lon', pedido.lon);
    if (pedido.alt) params.set('alt', pedido.alt);
  } else {
    params.set('lat', r.latitude);
    params.set('lon', r.longitude);
    params.set('alt', String(r.altitude));
  }
  const url = `${location.pathname}?${params}`;
  history.replaceState(null, '', url);
  $('link').href = url;
  document.body.dataset.consulta = 'pronta';
  if (matchMedia('(max-width: 700px)').matches) $('lugar').scrollIntoView();
}

function consultar(fazer, origem, pedido) {
  estado.ultimaConsulta = () => consultar(fazer, origem, pedido);
  const inicio = performance.now();
  const r = fazer();
  document.body.dataset.tempoConsulta = (performance.now() - inicio).toFixed(2);
  if (r.erro !== undefined) {
    mostrarAviso(r.erro);
    if (origem !== 'municipio') marcar(null);
    document.body.dataset.consulta = 'erro';
    return false;
  }
  mostrar(r, origem, pedido);
  return true;
}

function consultarMunicipio(indice) {
  consultar(() => estado.modulo.municipio(indice), 'municipio');
}

function consultarPonto(lat, lon, alt) {
  consultar(() => estado.modulo.ponto(lat, lon, alt), 'ponto', { lat, lon, alt });
}

// ---- the list ----

function filtrar() {
  const chave = estado.modulo.chave($('busca').value);
  const lista = $('lista');
  lista.innerHTML = '';
  estado.municipios.forEach((nome, i) => {
    if (!estado.chaves[i].includes(chave)) return;
    const opcao = document.createElement('option');
    opcao.value = String(i);
    opcao.textContent = nome;
    lista.appendChild(opcao);
  });
  if (lista.options.length) lista.selectedIndex = 0;
}

function ligarControles() {
  $('busca').addEventListener('input', filtrar);
  $('busca').addEventListener('keydown', (e) => {
    if (e.key === 'ArrowDown') { e.preventDefault(); $('lista').focus(); }
  });
  $('lista').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') { e.preventDefault(); $('form-municipio').requestSubmit(); }
  });
  $('lista').addEventListener('dblclick', () => $('form-municipio').requestSubmit());
  $('form-municipio').addEventListener('submit', (e) => {
    e.preventDefault();
    const opcao = $('lista').selectedOptions[0] ?? $('lista').options[0];
    if (opcao) consultarMunicipio(Number(opcao.value));
    else mostrarAviso('Nenhum município com esse nome.');
  });
  $('form-ponto').addEventListener('submit', (e) => {
    e.preventDefault();
    consultarPonto($('lat').value, $('lon').value, $('alt').value.trim());
  });
  $('copiar').addEventListener('click', async () => {
    if (!estado.resposta) return;
    try {
      const texto = estado.modulo.textoValores();
      if (texto.erro !== undefined) throw new Error(texto.erro);
      await navigator.clipboard.writeText(texto);
      mostrarAviso('Valores copiados: cole numa planilha.');
    } catch {
      mostrarAviso('A cópia não foi permitida pelo navegador.');
    }
  });
  $('exportar').addEventListener('click', () => {
    if (!estado.resposta) return;
    const a = document.createElement('a');
    const csv = estado.modulo.csv(true);
    if (csv.erro !== undefined) { mostrarAviso(csv.erro); return; }
    a.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv' }));
    const nome = estado.modulo.chave(estado.resposta.municipio ?? 'ponto') || 'ponto';
    a.download = `erosividade-${nome}.csv`;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  });
  $('imprimir').addEventListener('click', () => window.print());
  $('arquivos-redes').addEventListener('change', (e) => carregarRedesDoDisco(e.target.files));
}

// Another network set from the user's disk, with this set's grid and list.
async function carregarRedesDoDisco(lista) {
  const arquivos = new Map([...lista].map((a) => [a.name, a]));
  const faltam = ARQUIVOS_REDES.filter((n) => !arquivos.has(n));
  if (faltam.length) { mostrarAviso(`Faltam os arquivos: ${faltam.join(', ')}.`); return; }
  const atual = estado.pastaAtual;
  const pasta = `/redes-${++estado.pasta}/`;
  const ler = async (nome) => {
    if (arquivos.has(nome)) return new Uint8Array(await arquivos.get(nome).arrayBuffer());
    // Optional: a set without them has no name or no intervals.
    if (nome === 'redes.txt' || nome === 'incerteza.txt') return null;
    return estado.modulo.FS.readFile(atual + nome);
  };
  try {
    const aberto = await abrirPasta(estado.modulo, pasta, ler, estado.camadas);
    estado.pastaAtual = pasta;
    mostrarRedes(aberto);
    mostrarAviso('');
    // The result shown is recomputed by the new set.
    if (estado.ultimaConsulta) estado.ultimaConsulta();
  } catch (erro) {
    mostrarAviso(erro.message);
  }
}

function mostrarRedes(aberto) {
  const r = aberto.redes;
  const texto = `Redes: ${r.descricao} · Tormalis RS ${r.versao}`;
  $('redes').textContent = texto + (r.demonstracao ? '. Os valores não são os das redes da pesquisa.' : '');
  // What the intervals mean, or once that the set gives none.
  const sentido = r.sentidoIncerteza.charAt(0).toUpperCase() + r.sentidoIncerteza.slice(1);
  $('redes-resultado').textContent = `${texto}. ${sentido}${sentido.endsWith('.') ? '' : '.'}`;
  estado.municipios = aberto.municipios;
  estado.chaves = aberto.chaves;
  filtrar();
}

function consultaDoLink() {
  const params = new URLSearchParams(location.search);
  if (params.has('municipio')) {
    const achado = estado.modulo.procurar(params.get('municipio'));
    if (achado.erro !== undefined) { mostrarAviso(achado.erro); return; }
    $('busca').value = estado.municipios[achado.indice];
    filtrar();
    consultarMunicipio(achado.indice);
  } else if (params.has('lat') && params.has('lon')) {
    $('lat').value = params.get('lat');
    $('lon').value = params.get('lon');
    $('alt').value = params.get('alt') ?? '';
    consultarPonto(params.get('lat'), params.get('lon'), params.get('alt') ?? '');
  }
}

async function iniciar() {
  try {
    estado.modulo = await globalThis.criarTormalis();
    estado.camadas = await lerCamadas(lerDados);
    estado.pastaAtual = '/dados/';
    const aberto = await abrirPasta(estado.modulo, estado.pastaAtual, lerDados, estado.camadas);
    desenharMapa();
    desenharAbas();
    ligarControles();
    mostrarRedes(aberto);
    consultaDoLink();
    document.body.dataset.pronta = 'sim';
  } catch (erro) {
    $('redes').textContent = `Erro ao abrir os dados: ${erro.message}`;
    document.body.dataset.pronta = 'erro';
  }
  if ('serviceWorker' in navigator && location.protocol !== 'file:') navigator.serviceWorker.register('sw.js').catch(() => {});
}

iniciar();
