// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/FluxosConsulta.h"

#include <cmath>
#include <utility>

#include "base/Plataforma.h"
#include "location/Graus.h"
#include "map_core/CamadasMapa.h"
#include "map_core/QuadroMapa.h"
#include "query_core/VerificacaoPasta.h"

namespace tormalis {

// Holds references to the interface and the map, so the caller must keep both alive as long as
// this object. The network list gets its kNumRedes slots here, before any loading.
FluxosConsulta::FluxosConsulta(InterfaceConsulta& ui, Mapa& mapa) : ui_(ui), mapa_(mapa) {
  redes_.Redes.resize(kNumRedes);
}

template <class Passos>
DesfechoConsulta FluxosConsulta::Transacao(Passos&& passos) {
  // A failed query must not leave a half-written point behind: a report made
  // next would present it as a result.
  const EstadoConsulta anterior = estado_;
  // Only the query state and the crosshair pixel are saved and put back; whatever the steps
  // already sent to ui_ stays as it was sent.
  const double miraX = miraX_;
  const double miraY = miraY_;
  const auto restaurar = [&] {
    estado_ = anterior;
    miraX_ = miraX;
    miraY_ = miraY;
  };
  Desfecho tipo;
  try {
    // The steps return how the query ended; that outcome alone decides whether the snapshot is put
    // back.
    tipo = std::forward<Passos>(passos)();
  } catch (...) {
    restaurar();
    // The snapshot is put back first, then the same exception goes on to the caller unchanged.
    throw;
  }
  // Only ForaDoEstado rolls back. Nenhum, Feito and Lagoa keep every change the steps made,
  // including the degrees AcompanharPonteiro leaves behind.
  if (tipo == Desfecho::ForaDoEstado) restaurar();
  // The returned outcome carries its own EstadoConsulta member, filled from the state as it stands
  // after the steps or after the rollback.
  return {tipo, estado_, miraX_, miraY_};
}

void FluxosConsulta::CarregarRedes(const PastaDados& pastaDados) {
  // The whole set is replaced, failures included. Failures that VerificarPastaDados appended
  // earlier are therefore lost if the networks are loaded again afterwards.
  redes_ = tormalis::CarregarRedes(pastaDados.ComSeparador());
}

void FluxosConsulta::VerificarPastaDados() {
  std::vector<FalhaCarga> falhas = tormalis::VerificarPastaDados(mapa_, redes_.GradeAltitude);
  // A proportion failure on the grid empties it, so Calculavel returns false and the grid is never
  // read for a query.
  for (const FalhaCarga& falha : falhas)
    if (falha.arquivo == "rs_alt.txt") redes_.GradeAltitude = TMatriz();
  // Failures are appended, so the loader's own failures are kept ahead of these.
  redes_.Falhas.insert(redes_.Falhas.end(), falhas.begin(), falhas.end());
}

bool FluxosConsulta::Calculavel() const {
  // An emptied or never-loaded grid alone is enough to make every point uncomputable.
  if (redes_.GradeAltitude.NumLinhas() == 0 || redes_.GradeAltitude.NumColunas() == 0) return false;
  // The map's datasets are checked apart; the networks and the grid are the
  // loader's text files. A file that ended early left zeros in place of
  // weights: the values would be invented.
  for (const FalhaCarga& falha : redes_.Falhas)
    if (falha.arquivo.ends_with(".txt")) return false;
  return true;
}

void FluxosConsulta::CalcularErosividadeRede(const std::string& latitude, const std::string& longitude,
                                             int32_t altitude) {
  // The result is written straight into the state's table through avaliador_, and it replaces the
  // previous point's values.
  tormalis::CalcularErosividadeRede(latitude, longitude, altitude, redes_.Redes, avaliador_,
                                    estado_.Erosividade());
}

Celula FluxosConsulta::CelulaLocalidade(double latitude, double longitude) const {
  return tormalis::CelulaLocalidade(redes_.GradeAltitude, latitude, longitude);
}

int32_t FluxosConsulta::AltitudeGrade(int32_t linha, int32_t coluna) const {
  return tormalis::AltitudeGrade(redes_.GradeAltitude, linha, coluna);
}

void FluxosConsulta::MostrarMira() {
  // The pixel is held as double and rounded here to the whole pixel the crosshair takes.
  ui_.PosicionaMira(static_cast<int32_t>(Round(miraX_)), static_cast<int32_t>(Round(miraY_)));
}

void FluxosConsulta::NomearMunicipio(const PontoMapa& ponto) {
  // Outside every municipality the previous query's name would stay, and the
  // report would put this point in it.
  std::string nome;
  MunicipioNoPonto(mapa_, ponto, nome);
  estado_.SetLocalidade(nome);
}

DesfechoConsulta FluxosConsulta::ConsultarLocalidade() {
  return Transacao([&] {
    // The list index is stored in the state and used as the record number for the database.
    const int indice = ui_.IndiceSelecionado();
    estado_.SetIndiceLocalidade(static_cast<int16_t>(indice));
    TLocalidade registro;
    bd_.ObterLocalidade(static_cast<uint16_t>(indice), registro);
    estado_.SetLocalidade(registro.Nome);
    estado_.SetLatitude(registro.Latitude);
    estado_.SetLongitude(registro.Longitude);
    // The report texts take the record's coordinates as they are stored.
    estado_.SetLatitudeRelat(registro.Latitude);
    estado_.SetLongitudeRelat(registro.Longitude);

    const double lat = DMSParaGraus(estado_.Latitude());
    const double lon = DMSParaGraus(estado_.Longitude());
    miraX_ = LongitudeParaX(lon);
    miraY_ = LatitudeParaY(lat);
    // The grid cell comes from decimal degrees, not from the DMS text.
    const Celula celula = CelulaLocalidade(lat, lon);
    estado_.SetAltitudeM(AltitudeGrade(celula.linha, celula.coluna));

    // The networks receive the DMS texts and the grid altitude just stored in the state.
    CalcularErosividadeRede(estado_.Latitude(), estado_.Longitude(), estado_.AltitudeM());
    ui_.AtualizaErosividade(estado_.Erosividade());
    ui_.DefinirTextoLatitude(estado_.Latitude());
    ui_.DefinirTextoLongitude(estado_.Longitude());
    ui_.DefinirValorAltitude(StrToInt(estado_.Altitude()));
    ui_.DefinirRotuloLatitude(estado_.Latitude());
    ui_.DefinirRotuloLongitude(estado_.Longitude());
    MostrarMira();
    // The record's name is set again last, so the state ends holding it whatever the steps in
    // between did to it.
    estado_.SetLocalidade(registro.Nome);
    // This flow makes no outline or lagoon check, so it ends Feito unless a step throws.
    return Desfecho::Feito;
  });
}

DesfechoConsulta FluxosConsulta::ConsultarCoordenadas() {
  return Transacao([&] {
    ui_.LimparSelecao();
    const std::string latitude = ui_.TextoLatitude();
    const std::string longitude = ui_.TextoLongitude();
    estado_.SetLatitude(latitude);
    estado_.SetLongitude(longitude);
    // The altitude comes from the box, whose own rule has already been applied to the value.
    estado_.SetAltitude(IntToStr(ui_.ValorAltitude()));
    estado_.SetLatitudeRelat(latitude);
    estado_.SetLongitudeRelat(longitude);
    ui_.DefinirRotuloLatitude(estado_.Latitude());
    ui_.DefinirRotuloLongitude(estado_.Longitude());

    // Rewritten in normal form: these texts go to the networks.
    estado_.SetLonGraus(DMSParaGraus(estado_.Longitude()));
    miraX_ = LongitudeParaX(estado_.LonGraus());
    estado_.SetLatGraus(DMSParaGraus(estado_.Latitude()));
    miraY_ = LatitudeParaY(estado_.LatGraus());
    MostrarMira();

    // The point is looked up from the rounded-to-float pixel of the typed coordinates, not from
    // the degrees.
    const PontoMapa ponto = mapa_.PontoDoPixel(static_cast<float>(miraX_), static_cast<float>(miraY_));
    const bool lagoa = PontoNaLagoa(mapa_, ponto);
    if (lagoa) {
      ui_.MostrarLagoa();
      // The sentinel altitude is set before the networks run, so a lagoon point is computed with
      // it.
      estado_.SetAltitudeM(kAltitudeSemDados);
    }
    CalcularErosividadeRede(estado_.Latitude(), estado_.Longitude(), estado_.AltitudeM());
    // The name is set whether or not the point is inside the state; a ForaDoEstado ending rolls it
    // back with the rest.
    NomearMunicipio(ponto);
    if (PontoNoEstado(mapa_, ponto)) {
      ui_.AtualizaErosividade(estado_.Erosividade());
      return lagoa ? Desfecho::Lagoa : Desfecho::Feito;
    }
    // The crosshair was shown by MostrarMira above, so it has to be hidden again here. Transacao
    // then restores the state and the pixel.
    ui_.EscondeMira();
    return Desfecho::ForaDoEstado;
  });
}

void FluxosConsulta::AcompanharPonteiro(float x, float y) {
  // The outcome is discarded and the steps only return Nenhum, so nothing is rolled back. The
  // degrees of the last point inside remain in the state.
  Transacao([&] {
    const PontoMapa ponto = mapa_.PontoDoPixel(x, y);
    if (!PontoNoEstado(mapa_, ponto)) {
      ui_.DefinirTextoLatitude(kDMSZero);
      ui_.DefinirTextoLongitude(kDMSZero);
      // The arrow cursor makes a later release pick nothing, because EscolherPonto requires the
      // hand.
      ui_.DefinirCursor(CursorAplicacao::Seta);
      ui_.DefinirValorAltitude(0);
      return Desfecho::Nenhum;
    }
    // The hand marks that the pointer was last inside the state, which is the condition
    // EscolherPonto checks.
    ui_.DefinirCursor(CursorAplicacao::Mao);
    // The degrees are stored without their sign; ValoresConsulta negates them again for its GIS
    // columns.
    estado_.SetLatGraus(std::fabs(ponto.Latitude));
    estado_.SetLonGraus(std::fabs(ponto.Longitude));
    const int32_t linha = LinhaGrade(estado_.LatGraus());
    const int32_t coluna = ColunaGrade(estado_.LonGraus());
    ui_.DefinirTextoLatitude(GrausParaDMS(estado_.LatGraus()));
    ui_.DefinirTextoLongitude(GrausParaDMS(estado_.LonGraus()));
    ui_.DefinirValorAltitude(AltitudeGrade(linha, coluna));
    return Desfecho::Nenhum;
  });
}

DesfechoConsulta FluxosConsulta::EscolherPonto(float x, float y) {
  // With any cursor but the hand, the flow returns at once and changes nothing.
  if (ui_.Cursor() != CursorAplicacao::Mao) return {Desfecho::Nenhum, estado_, miraX_, miraY_};
  return Transacao([&] {
    ui_.LimparSelecao();
    const PontoMapa ponto = mapa_.PontoDoPixel(x, y);
    const bool dentro = PontoNoEstado(mapa_, ponto);
    // The name is taken before the inside test, so a release outside every municipality clears the
    // name.
    NomearMunicipio(ponto);
    // The lagoon gives what a typed point on it gives: no erosivity.
    const bool lagoa = PontoNaLagoa(mapa_, ponto);
    if (lagoa) ui_.MostrarLagoa();
    // Outside the state, the degrees and altitude stay as AcompanharPonteiro last stored them.
    if (dentro) {
      estado_.SetLatGraus(std::fabs(ponto.Latitude));
      estado_.SetLonGraus(std::fabs(ponto.Longitude));
      estado_.SetAltitudeM(AltitudeGrade(LinhaGrade(estado_.LatGraus()), ColunaGrade(estado_.LonGraus())));
    }
    // The lagoon sentinel overrides the grid altitude set just above.
    if (lagoa) estado_.SetAltitudeM(kAltitudeSemDados);
    ui_.DefinirTextoLatitude(estado_.Latitude());
    ui_.DefinirRotuloLatitude(estado_.Latitude());
    ui_.DefinirTextoLongitude(estado_.Longitude());
    ui_.DefinirRotuloLongitude(estado_.Longitude());
    estado_.SetLatitudeRelat(estado_.Latitude());
    estado_.SetLongitudeRelat(estado_.Longitude());

    // Released outside after a move inside: the point of that last move.
    CalcularErosividadeRede(
        estado_.Latitude(), estado_.Longitude(),
        lagoa ? kAltitudeSemDados
              : AltitudeGrade(LinhaGrade(estado_.LatGraus()), ColunaGrade(estado_.LonGraus())));
    ui_.AtualizaErosividade(estado_.Erosividade());
    miraX_ = LongitudeParaX(estado_.LonGraus());
    miraY_ = LatitudeParaY(estado_.LatGraus());
    MostrarMira();
    // The cross cursor blocks another pick until a pointer move inside sets the hand again.
    ui_.DefinirCursor(CursorAplicacao::Cruz);
    // This flow never ends ForaDoEstado, so its changes are kept unless a step throws.
    return lagoa ? Desfecho::Lagoa : Desfecho::Feito;
  });
}

}  // namespace tormalis
