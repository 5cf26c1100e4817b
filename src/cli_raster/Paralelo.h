// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work split into blocks spread over the machine's cores.
#include <cstddef>
#include <functional>

namespace tormalis {

// Calls trabalho(inicio, fim) for consecutive blocks of at most tamanhoBloco
// items covering 0..total, from up to `linhas` threads (0: one per core).
// progresso(feitos, total), when given, is called from the calling thread
// only, now and then and once at the end. The first exception a block
// raises stops the blocks not yet begun and is raised again here.
void ParaCadaBloco(std::size_t total, std::size_t tamanhoBloco,
                   const std::function<void(std::size_t, std::size_t)>& trabalho,
                   const std::function<void(std::size_t, std::size_t)>& progresso = {}, unsigned linhas = 0);

}  // namespace tormalis
