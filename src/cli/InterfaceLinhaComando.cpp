#include "cli/InterfaceLinhaComando.h"

#include "leitura/Coordenadas.h"

namespace tormalis {

void InterfaceLinhaComando::Preparar(int indice, std::string latitude, std::string longitude,
                                     int32_t altitude) {
  registro_ = {};
  indice_ = indice;
  latitude_ = std::move(latitude);
  longitude_ = std::move(longitude);
  DefinirValorAltitude(altitude);
}

void InterfaceLinhaComando::DefinirValorAltitude(int32_t metros) {
  altitude_ = ValorCaixaAltitude(metros);
}

void InterfaceLinhaComando::PosicionaMira(int32_t x, int32_t y) {
  registro_.miraX = x;
  registro_.miraY = y;
  registro_.miraEscondida = false;
}

}  // namespace tormalis
