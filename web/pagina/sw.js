// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's own files, so that it opens and computes with no network
// after the first visit. A new build changes the version and replaces them.
const VERSAO = 'tormalis-__VERSAO__';
const ARQUIVOS = __ARQUIVOS__;

self.addEventListener('install', (evento) => {
  evento.waitUntil(caches.open(VERSAO).then((cache) => cache.addAll(ARQUIVOS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(caches.keys()
    .then((nomes) => Promise.all(nomes.filter((n) => n !== VERSAO).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (evento) => {
  const url = new URL(evento.request.url);
  if (evento.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page itself whatever its query: shared links open offline too.
  const pedido = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html') ? new URL('./', self.location).href : evento.request;
  evento.respondWith(caches.match(pedido).then((guardado) => guardado || fetch(evento.request)));
});
