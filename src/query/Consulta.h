// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The query window, the program's main window: the map, the municipality
// list, the coordinate inputs and the results tabs. Its handlers delegate to
// the query flows; every handler that an event runs goes through the
// program's default error report.
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Plataforma.h"
#include "grafico/DadosGrafico.h"
#include "leitura/LocalizarDados.h"
#include "leitura/PastaDados.h"
#include "query/ListaLocalidades.h"
#include "query/MiraConsulta.h"
#include "query_core/FluxosConsulta.h"
#include "query_core/InterfaceConsulta.h"
#include "query_core/ValoresConsulta.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace tormalis {

class EditGiro;
class EditMascara;
class Mapa;
class PainelResultados;
class ServicoAjuda;
class WidgetMapa;

// Name of the dynamic property that carries a control's help context.
inline constexpr const char* kPropriedadeContextoAjuda = "contextoAjuda";
inline constexpr int kContextoAjuda = 7;

class TFConsulta : public QMainWindow, private InterfaceConsulta {
 public:
  // pastaExecutavel ends with a separator; the data folder "Dados" lies in it.
  explicit TFConsulta(const std::string& pastaExecutavel = PastaExecutavel(), QWidget* parent = nullptr);
  // The reports go to pastaTrabalho (ending with a separator); the data come
  // from where the lookup found them, or the error names where it looked.
  TFConsulta(const std::string& pastaTrabalho, const LocalizacaoDados& dados, QWidget* parent = nullptr);
  ~TFConsulta() override;

  // The help behind F1 and the hidden help items; none means no help.
  void DefinirAjuda(std::shared_ptr<ServicoAjuda> ajuda);

  // Controls, owned by their Qt parents.
  QGroupBox* GroupBox2;
  QLabel* Label18;
  QLabel* Label17;
  QLabel* Label2;
  EditMascara* PrecLaAux;
  EditMascara* PrecLoAux;
  EditGiro* spbAlt;
  QPushButton* Calculalalo;
  QPushButton* BtnRelat;
  QFrame* Panel4;
  QLabel* LLocalidades;
  ListaLocalidades* LBLocalidade;
  QPushButton* BtnOk;
  QFrame* Panel3;
  WidgetMapa* Map1;
  PainelResultados* PageControl1;
  std::unique_ptr<MiraConsulta> Mira;  // Ex, Ey, PanelLat, PanelLon

  // "&Relatório" in the menu bar: the report and the ways of taking the
  // values out of the window; enabled exactly when BtnRelat is.
  QMenu* MenuRelatorio;
  QAction* Relatrio1;  // the menu bar's entry
  QAction* VerRelatorio;
  QAction* N1;
  QAction* GraficoMensal;
  QAction* CopiarValores;
  QAction* ExportarCsv;
  QMenu* A;
  QAction* Contedo1;
  QAction* ObterAjudaSobre;
  QAction* ObterAjudaSobre1;
  QAction* Vantro;
  QAction* Quelma;
  QAction* N3;
  QAction* Sobre1;

  // The query state and the map pixel of the current point.
  const EstadoConsulta& Estado() const { return fluxos_->Estado(); }
  double MiraX() const { return fluxos_->MiraX(); }
  double MiraY() const { return fluxos_->MiraY(); }
  const ConjuntoRedes& Redes() const { return fluxos_->Redes(); }
  Mapa& ModeloMapa() const { return *mapa_; }

  // The window's operations, delegating to the query state and the flows.
  void SetLatitude(const std::string& texto) { fluxos_->Estado().SetLatitude(texto); }
  void SetLongitude(const std::string& texto) { fluxos_->Estado().SetLongitude(texto); }
  void SetLatGraus(double graus) { fluxos_->Estado().SetLatGraus(graus); }
  void SetLonGraus(double graus) { fluxos_->Estado().SetLonGraus(graus); }
  void SetAltitudeM(int32_t metros) { fluxos_->Estado().SetAltitudeM(metros); }
  void SetAltitude(const std::string& texto) { fluxos_->Estado().SetAltitude(texto); }
  void SetLatitudeRelat(const std::string& texto) { fluxos_->Estado().SetLatitudeRelat(texto); }
  void SetLongitudeRelat(const std::string& texto) { fluxos_->Estado().SetLongitudeRelat(texto); }
  void CarregarRedes();
  void CalcularErosividadeRede(const std::string& latitude, const std::string& longitude, int32_t altitude) {
    fluxos_->CalcularErosividadeRede(latitude, longitude, altitude);
  }
  Celula CelulaLocalidade(double latitude, double longitude) const {
    return fluxos_->CelulaLocalidade(latitude, longitude);
  }
  int32_t AltitudeGrade(int32_t linha, int32_t coluna) const { return fluxos_->AltitudeGrade(linha, coluna); }
  // Shows the state's table in the 52 boxes; sets the program-wide number
  // format to a decimal comma and a thousands point first.
  void AtualizaErosividade();
  void PosicionaMira(int32_t x, int32_t y) override;
  void EscondeMira() override;

  // Handlers. They raise; the events run them through Protegido.
  void FormActivate();
  void LBLocalidadeClick();
  void CalculalaloClick();
  void spbAltChange();
  void BtnOkClick();
  void BtnRelatClick();
  void GraficoMensalClick();
  void CopiarValoresClick();
  void ExportarCsvClick();
  void Map1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void Map1MouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y);
  // The pointer left the map: the boxes show again what they held before it
  // came in (typed or computed), unless a point was picked on the way.
  void Map1MouseLeave();
  void Contedo1Click();
  void ObterAjudaSobreClick();
  void VantroClick();
  void QuelmaClick();
  void Sobre1Click();

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* alvo, QEvent* evento) override;

 private:
  void FormCreate();
  void MontarControles();
  void MontarMenu();
  void LigarEventos();
  void HabilitarEntradas(bool habilitar);
  void LimparCampos();
  void PreencherLista();
  void SelecionarLocalidade(int indice);
  void MostrarCarga();
  void AjudaF1();
  // The chart's data: the state's point and table, the network set named.
  DadosGrafico DadosDoGrafico() const;
  // Runs a query; when it fails the crosshair goes back where it stood, as
  // the query state does. A point computed enables the outputs and names
  // its place in the title.
  void Consultar(const std::function<DesfechoConsulta()>& passos);
  // The outputs of a point (report, chart, copy, export) exist only for a
  // point computed, in a window whose data loaded.
  void AtualizarSaidas();
  // The title names the municipality of the current point.
  void AtualizarTitulo();
  // The place of the current point for the outputs that leave the window.
  LugarValores Lugar() const;
  // What the coordinate boxes held when the pointer came onto the map.
  struct CaixasAntesDoMapa {
    std::string latitude, longitude;
    QString altitude;
    EstadoConsulta estado;
  };
  CaixasAntesDoMapa Caixas() const;

  // InterfaceConsulta
  int IndiceSelecionado() const override;
  void LimparSelecao() override;
  std::string TextoLatitude() const override;
  std::string TextoLongitude() const override;
  void DefinirTextoLatitude(const std::string& dms) override;
  void DefinirTextoLongitude(const std::string& dms) override;
  int32_t ValorAltitude() const override;
  void DefinirValorAltitude(int32_t metros) override;
  void DefinirRotuloLatitude(const std::string& texto) override;
  void DefinirRotuloLongitude(const std::string& texto) override;
  void AtualizaErosividade(const TabelaErosividade& tabela) override;
  void MostrarLagoa() override;
  CursorAplicacao Cursor() const override;
  void DefinirCursor(CursorAplicacao cursor) override;

  std::string pastaExecutavel_;
  LocalizacaoDados dados_;
  PastaDados pastaDados_;
  std::shared_ptr<Mapa> mapa_;
  std::unique_ptr<FluxosConsulta> fluxos_;
  std::shared_ptr<ServicoAjuda> ajuda_;
  bool ativada_ = false;
  bool entradasHabilitadas_ = false;
  bool pontoCalculado_ = false;
  bool consultando_ = false;
  std::optional<CaixasAntesDoMapa> antesDoMapa_;
};

}  // namespace tormalis
