// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's chromium, headless, as a user meets it: served from
// this machine, a municipality picked by typing, a point typed, the map
// clicked, a shared link opened, the CSV exported and read back against the
// command line, no request to any other host; screenshots at desktop and
// phone sizes left in the output folder.
//   node navegador.mjs PASTA_DA_PAGINA CAMINHO_DO_TORMALIS PASTA_DE_SAIDA
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const [paginaDir, tormalis, saidaDir] = process.argv.slice(2).map((p) => resolve(p));
const raiz = resolve(new URL('../..', import.meta.url).pathname);
const puppeteer = createRequire(join(raiz, 'web', 'package.json'))('puppeteer-core');
const { servir } = await import(pathToFileURL(join(raiz, 'web', 'servir.mjs')));

mkdirSync(saidaDir, { recursive: true });
const perfil = mkdtempSync(join(tmpdir(), 'tormalis-chromium-'));
const downloads = mkdtempSync(join(tmpdir(), 'tormalis-downloads-'));
const servidor = await servir(paginaDir, 0);
const base = `http://localhost:${servidor.address().port}/`;
const navegador = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: perfil,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

let falhas = 0;
function verificar(condicao, texto) {
  console.log(`${condicao ? 'ok  ' : 'FALHA'} ${texto}`);
  if (!condicao) ++falhas;
}
const cli = (args) => {
  try { return execFileSync(tormalis, args, { stdio: ['ignore', 'pipe', 'pipe'] }); } catch (e) { return e.stdout; }
};

const pedidosDeFora = [];
async function novaPagina(largura, altura, movel) {
  const pagina = await navegador.newPage();
  await pagina.setViewport({ width: largura, height: altura, isMobile: movel, hasTouch: movel });
  pagina.on('request', (p) => {
    const url = new URL(p.url());
    if (!['localhost', '127.0.0.1'].includes(url.hostname) && !['data:', 'blob:'].includes(url.protocol))
      pedidosDeFora.push(p.url());
  });
  pagina.on('pageerror', (e) => { console.log(`erro na página: ${e.message}`); ++falhas; });
  // Whatever the page's policy refuses is a fault of the page.
  await pagina.evaluateOnNewDocument(() => document.addEventListener('securitypolicyviolation', (e) => {
    console.error(`política violada: ${e.violatedDirective} ${e.blockedURI}`);
  }));
  pagina.on('console', (m) => {
    if (m.text().startsWith('política violada')) { console.log(m.text()); ++falhas; }
  });
  return pagina;
}
const valoresMostrados = (pagina) => pagina.$$eval('#tabela-impressao tbody td', (tds) => tds.map((t) => t.textContent));
const esperarConsulta = (pagina) => pagina.waitForFunction(() => document.body.dataset.consulta, { timeout: 10000 });

try {
  // Desktop: open, pick "São Borja" by typing without accents.
  const pagina = await novaPagina(1280, 900, false);
  const inicio = Date.now();
  await pagina.goto(base, { waitUntil: 'load' });
  await pagina.waitForFunction(() => document.body.dataset.pronta, { timeout: 20000 });
  const pronta = Date.now() - inicio;
  verificar(await pagina.$eval('body', (b) => b.dataset.pronta) === 'sim', `página pronta em ${pronta} ms`);

  await pagina.click('#busca');
  await pagina.keyboard.type('sao borja');
  await pagina.keyboard.press('ArrowDown');
  await pagina.keyboard.press('Enter');
  await esperarConsulta(pagina);
  verificar(await pagina.$eval('#lugar', (e) => e.textContent) === 'São Borja', 'município achado pela busca sem acentos');
  const json = JSON.parse(cli(['municipio', 'São Borja', '--formato', 'json']).toString());
  const tabela = await valoresMostrados(pagina);
  verificar(tabela[48 / 4 * 4 + 2] !== '—', 'valores anuais mostrados');
  // The annual EI30 (F) shown equals the command line's, in the window's format.
  const anualCli = json.valores[12].ei30_f;
  const anualPagina = Number(tabela[12 * 4 + 2].replace(/\./g, '').replace(',', '.'));
  verificar(Math.round(anualCli) === anualPagina, `EI30 anual (F) ${tabela[12 * 4 + 2]} = ${anualCli} da linha de comando`);
  await pagina.screenshot({ path: join(saidaDir, 'pagina_desktop.png') });

  // "Copiar valores": the window's tab-separated rows, as the boxes show them.
  // Headless chromium has no system clipboard: what the page hands it is kept.
  await pagina.evaluate(() => {
    navigator.clipboard.writeText = async (texto) => { globalThis.textoCopiado = texto; };
  });
  await pagina.click('#copiar');
  const copiado = await pagina.evaluate(() => globalThis.textoCopiado ?? '');
  const linhas = copiado.split('\n');
  verificar(linhas[0] === 'Mês\tKE>25 (F)\tKE>25 (W&M)\tEI30 (F)\tEI30 (W&M)' &&
    linhas[13] === ['Anual', ...tabela.slice(48, 52)].join('\t') && linhas[14].startsWith('Redes: '),
    `valores copiados: ${JSON.stringify(linhas[13])}`);

  // Export the CSV and read it back against `tormalis municipio --planilha`.
  const cdp = await pagina.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await pagina.click('#exportar');
  let baixados = [];
  for (let i = 0; i < 50 && !(baixados = readdirSync(downloads).filter((n) => n.endsWith('.csv'))).length; ++i)
    await new Promise((r) => setTimeout(r, 100));
  const csv = baixados.length ? readFileSync(join(downloads, baixados[0])) : Buffer.alloc(0);
  const csvCli = cli(['municipio', 'São Borja', '--formato', 'csv', '--planilha']);
  verificar(Buffer.compare(csv, csvCli) === 0, `CSV exportado (${baixados[0]}, ${csv.length} bytes) igual ao da linha de comando`);

  // A typed point, by keyboard.
  const digitar = async (seletor, texto) => {
    await pagina.click(seletor);
    await pagina.keyboard.down('Control');
    await pagina.keyboard.press('KeyA');
    await pagina.keyboard.up('Control');
    await pagina.keyboard.type(texto);
  };
  await digitar('#lat', '29°41\'00"');
  await digitar('#lon', '-53,8');
  await digitar('#alt', '151');
  await pagina.evaluate(() => { delete document.body.dataset.consulta; });
  await pagina.keyboard.press('Enter');
  await esperarConsulta(pagina);
  const ponto = await pagina.evaluate(() => ({ url: location.search, aviso: document.getElementById('aviso').textContent }));
  verificar(ponto.url.includes('alt=151'), `link da consulta: ${decodeURIComponent(ponto.url)} ${ponto.aviso}`);
  const tabelaPonto = await valoresMostrados(pagina);
  const jsonPonto = JSON.parse(cli(['ponto', '--lat', '29°41\'00"', '--lon', '-53,8', '--alt', '151', '--formato', 'json']).toString());
  verificar(Number(tabelaPonto[12 * 4].replace(',', '.')) === Math.round(jsonPonto.valores[12].ke25_f * 100) / 100,
    `KE>25 anual (F) do ponto: ${tabelaPonto[12 * 4]}`);

  // The map: a click on the middle of the state, then one on the lagoon.
  const clicar = async (lat, lon) => {
    await pagina.evaluate(() => { delete document.body.dataset.consulta; });
    const alvo = await pagina.evaluate((la, lo) => {
      const mapa = document.getElementById('mapa');
      const p = mapa.createSVGPoint();
      p.x = lo * Math.cos(Math.PI / 6);
      p.y = -la;
      const t = p.matrixTransform(mapa.getScreenCTM());
      return { x: t.x, y: t.y };
    }, lat, lon);
    await pagina.mouse.click(alvo.x, alvo.y);
    await esperarConsulta(pagina);
  };
  await clicar(-29.7, -53.7);
  verificar((await pagina.$eval('#lugar', (e) => e.textContent)) === 'Santa Maria', 'clique no mapa em Santa Maria');
  await clicar(-31.0, -51.3);
  verificar((await pagina.$eval('#aviso', (e) => e.textContent)).startsWith('Localidade sobre a Lagoa dos Patos'), 'clique na lagoa dá o aviso');
  await pagina.screenshot({ path: join(saidaDir, 'pagina_lagoa.png') });

  // Another network set read from the disk: the same ten files without their
  // identity file, so the page names the set by its checksum alone.
  await pagina.click('summary');
  const arquivos = await pagina.$('#arquivos-redes');
  await arquivos.uploadFile(...['W1', 'W2', 'W3', 'b1', 'b2', 'b3', 'minp', 'maxp', 'mint', 'maxt']
    .map((n) => join(raiz, 'Dados', `${n}.txt`)));
  await pagina.waitForFunction(() => document.getElementById('redes').textContent.includes('sem identificação'),
    { timeout: 20000 }).catch(() => {});
  verificar((await pagina.$eval('#redes', (e) => e.textContent)).includes('sem identificação'),
    'outro conjunto de redes lido do disco');

  // With no network after the first visit, the service worker serves the page.
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await pagina.setOfflineMode(true);
  await pagina.goto(`${base}?municipio=Pelotas`, { waitUntil: 'load' });
  await esperarConsulta(pagina);
  verificar((await pagina.$eval('#lugar', (e) => e.textContent)) === 'Pelotas', 'sem rede, a página abre e calcula');
  await pagina.setOfflineMode(false);

  // A shared link opens with its result, no click.
  const compartilhada = await novaPagina(1280, 900, false);
  await compartilhada.goto(`${base}?municipio=Santa%20Maria`, { waitUntil: 'load' });
  await esperarConsulta(compartilhada);
  verificar((await compartilhada.$eval('#lugar', (e) => e.textContent)) === 'Santa Maria', 'link ?municipio=Santa%20Maria');
  // What the query took in the browser, as the page measured it (not a pass/fail:
  // the budget is held by the benchmark).
  const primeira = await compartilhada.$eval('body', (b) => b.dataset.tempoConsulta);
  const tempos = [];
  for (let i = 0; i < 5; ++i) {
    await compartilhada.click('#form-municipio button[type=submit]');
    tempos.push(Number(await compartilhada.$eval('body', (b) => b.dataset.tempoConsulta)));
  }
  console.log(`consulta no navegador: a primeira ${primeira} ms, as seguintes ${tempos.join(', ')} ms`);

  // Phone: a point link, and the screenshot.
  const celular = await novaPagina(360, 640, true);
  await celular.goto(`${base}?lat=-29.6833&lon=-53.8&alt=151`, { waitUntil: 'load' });
  await esperarConsulta(celular);
  verificar((await celular.$eval('#r-alt', (e) => e.textContent)).startsWith('151 m'), 'link ?lat=-29.6833&lon=-53.8&alt=151 no celular');
  const largura = await celular.evaluate(() => document.documentElement.scrollWidth);
  verificar(largura <= 360, `sem rolagem lateral no celular (largura ${largura})`);
  await celular.screenshot({ path: join(saidaDir, 'pagina_celular.png') });
  await celular.screenshot({ path: join(saidaDir, 'pagina_celular_inteira.png'), fullPage: true });

  verificar(pedidosDeFora.length === 0, `nenhum pedido a outro endereço${pedidosDeFora.length ? ': ' + pedidosDeFora.join(', ') : ''}`);
} finally {
  await navegador.close();
  servidor.close();
  rmSync(perfil, { recursive: true, force: true });
  rmSync(downloads, { recursive: true, force: true });
}
console.log(falhas ? `${falhas} verificações falharam.` : 'Todas as verificações passaram.');
process.exitCode = falhas ? 1 : 0;
