// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/Seats.h"

#include "base/Erros.h"
#include "base/ImagemArquivo.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/uBD.h"
#include "model/ArquivoMatriz.h"
#include "model/TabelaErosividade.h"
#include "treinador/Coordinates.h"

namespace tormalis {

// Seats come in ERRS.bin order, with inputs built the way a station's are, so they can serve as
// check points.
std::vector<Seat> ReadSeats(const std::string& dadosFolder) {
  std::string dados = dadosFolder;
  // Appends the separator, so the folder may be given with or without one.
  if (!dados.ends_with('/')) dados += '/';
  TMatriz grid;
  ArquivoMatriz(LerImagemArquivo(dados + "rs_alt.txt")).LerMatriz(grid);
  // An empty grid would leave no cell to look up.
  if (grid.NumLinhas() == 0) throw Erro(dados + "rs_alt.txt holds no altitude grid");
  TBDErosividade bd;
  bd.LerArquivo(dados + "ERRS.bin");
  std::vector<Seat> seats;
  for (int i = 0; i < bd.Quantidade(); ++i) {
    TLocalidade l;
    bd.ObterLocalidade(static_cast<uint16_t>(i), l);
    Seat s{l.Nome, l.Latitude, l.Longitude, 0, {}};
    // The cell lookup takes decimal degrees, while the network inputs below still use the DMS
    // texts.
    const Celula cell = CelulaLocalidade(grid, DMSParaGraus(l.Latitude), DMSParaGraus(l.Longitude));
    s.altitude = AltitudeGrade(grid, cell.linha, cell.coluna);
    // Same input form as a station: NetworkInput of each DMS text, with the altitude in whole
    // metres.
    s.inputs = {NetworkInput(l.Latitude), NetworkInput(l.Longitude), static_cast<double>(s.altitude)};
    seats.push_back(std::move(s));
  }
  return seats;
}

Eigen::MatrixXd SeatInputs(const std::vector<Seat>& seats) {
  Eigen::MatrixXd inputs(0, 3);
  for (const Seat& s : seats) {
    // Seats without an altitude are left out, so the rows no longer line up with the seats by
    // index.
    if (s.altitude == kAltitudeSemDados) continue;
    // conservativeResize keeps the rows already written.
    inputs.conservativeResize(inputs.rows() + 1, 3);
    inputs.row(inputs.rows() - 1) << s.inputs[0], s.inputs[1], s.inputs[2];
  }
  return inputs;
}

}  // namespace tormalis
