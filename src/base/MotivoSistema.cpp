// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/MotivoSistema.h"

#include <cerrno>
#include <cstring>

namespace tormalis {

// Fixed Portuguese texts as Windows-1252 bytes; EACCES and EPERM, EMFILE and ENFILE, ETXTBSY and
// EBUSY share one text each.
std::string MotivoSistema(int codigo) {
  switch (codigo) {
    case ENOSPC: return "n\xE3o h\xE1 espa\xE7o livre no disco";
    case EDQUOT: return "a cota de disco foi excedida";
    case EFBIG: return "o arquivo passa do tamanho m\xE1ximo permitido";
    case EACCES:
    case EPERM: return "permiss\xE3o negada";
    case EROFS: return "o sistema de arquivos \xE9 somente de leitura";
    case ENOENT: return "arquivo ou pasta inexistente";
    case ENOTDIR: return "uma parte do caminho n\xE3o \xE9 uma pasta";
    case EISDIR: return "\xE9 uma pasta";
    case ENAMETOOLONG: return "nome longo demais";
    case EIO: return "erro de leitura ou grava\xE7\xE3o no dispositivo";
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case ENOMEM: return "mem\xF3ria insuficiente";
    case ETXTBSY:
    case EBUSY: return "o arquivo est\xE1 em uso";
    case ELOOP:
      // The literal is split after the escape because the following letters are hex digits:
      // written together, "\xF5es" would read the "e" as part of the escape.
      return "liga\xE7\xF5"
             "es simb\xF3licas demais no caminho";
    case EPIPE:
      // Split for the same reason: "d" and "a" would continue the "\xED" escape.
      return "a sa\xED"
             "da foi fechada";
    case EXDEV: return "o arquivo est\xE1 em outro sistema de arquivos";
    case EEXIST: return "o arquivo j\xE1 existe";
    case EBADF:
      return "a sa\xED"
             "da est\xE1 fechada";
    default: break;
  }
  // Codes without a case here keep the number and strerror's text, which is not translated.
  return "erro " + std::to_string(codigo) + " do sistema (" + std::strerror(codigo) + ")";
}

}  // namespace tormalis
