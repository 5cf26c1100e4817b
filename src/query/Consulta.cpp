// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/Consulta.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "app/Ajuda.h"
#include "app/LinksWeb.h"
#include "app/LugarJanela.h"
#include "app/Mensagens.h"
#include "app/Sobre.h"
#include "base/Cp1252.h"
#include "map/WidgetMapa.h"
#include "map_core/CamadasMapa.h"
#include "map_core/Mapa.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/ListaLocalidades.h"
#include "query/PainelResultados.h"
#include "query/PrecedenciaAceleradores.h"
#include "report/ExibirRelatorio.h"
#include "report_core/VisaoEstado.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

constexpr int kIndiceInicial = 306;

// Only the folder beside the program.
LocalizacaoDados AoLadoDoPrograma(const std::string& pastaExecutavel) {
  OrigensDados origens{std::nullopt, std::nullopt, pastaExecutavel, "", ""};
  return LocalizarDados(origens);
}

}  // namespace

TFConsulta::TFConsulta(const std::string& pastaExecutavel, QWidget* parent)
    : TFConsulta(pastaExecutavel, AoLadoDoPrograma(pastaExecutavel), parent) {}

TFConsulta::TFConsulta(const std::string& pastaTrabalho, const LocalizacaoDados& dados, QWidget* parent)
    : QMainWindow(parent),
      pastaExecutavel_(pastaTrabalho),
      dados_(dados),
      pastaDados_(dados.pasta),
      mapa_(std::make_shared<Mapa>()),
      fluxos_(std::make_unique<FluxosConsulta>(static_cast<InterfaceConsulta&>(*this), *mapa_)) {
  MontarControles();
  MontarMenu();
  LigarEventos();
  FormCreate();
}

TFConsulta::~TFConsulta() {
  // The children outlive the flows by a moment: nothing they signal while
  // Qt destroys them may reach a handler.
  for (QObject* filho : findChildren<QObject*>()) filho->disconnect(this);
}

void TFConsulta::DefinirAjuda(std::shared_ptr<ServicoAjuda> ajuda) { ajuda_ = std::move(ajuda); }

void TFConsulta::LigarEventos() {
  // Every event handler ends in the default error report, never in Qt.
  auto protegido = [this](auto metodo) {
    return [this, metodo] { Protegido(this, [&] { (this->*metodo)(); }); };
  };
  connect(LBLocalidade, &QListWidget::itemSelectionChanged, this, [this] {
    if (IndiceSelecionado() >= 0) Protegido(this, [&] { LBLocalidadeClick(); });
  });
  // Pasted text the coordinate boxes could not take is refused in words.
  for (EditMascara* edit : {PrecLaAux, PrecLoAux})
    edit->DefinirRecusa([this](const std::string& motivo) { MostrarErro(this, motivo); });
  connect(Calculalalo, &QPushButton::clicked, this, protegido(&TFConsulta::CalculalaloClick));
  connect(spbAlt, &QSpinBox::valueChanged, this, protegido(&TFConsulta::spbAltChange));
  connect(BtnOk, &QPushButton::clicked, this, protegido(&TFConsulta::BtnOkClick));
  connect(BtnRelat, &QPushButton::clicked, this, protegido(&TFConsulta::BtnRelatClick));
  connect(VerRelatorio, &QAction::triggered, this, protegido(&TFConsulta::BtnRelatClick));
  connect(GraficoMensal, &QAction::triggered, this, protegido(&TFConsulta::GraficoMensalClick));
  connect(CopiarValores, &QAction::triggered, this, protegido(&TFConsulta::CopiarValoresClick));
  connect(ExportarCsv, &QAction::triggered, this, protegido(&TFConsulta::ExportarCsvClick));
  connect(Contedo1, &QAction::triggered, this, protegido(&TFConsulta::Contedo1Click));
  connect(ObterAjudaSobre, &QAction::triggered, this, protegido(&TFConsulta::ObterAjudaSobreClick));
  connect(Vantro, &QAction::triggered, this, protegido(&TFConsulta::VantroClick));
  connect(Quelma, &QAction::triggered, this, protegido(&TFConsulta::QuelmaClick));
  connect(Sobre1, &QAction::triggered, this, protegido(&TFConsulta::Sobre1Click));
  connect(Map1, &WidgetMapa::MovimentoPonteiro, this, [this](Qt::KeyboardModifiers shift, int x, int y) {
    Protegido(this, [&] { Map1MouseMove(shift, x, y); });
  });
  connect(Map1, &WidgetMapa::BotaoSolto, this,
          [this](Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y) {
            Protegido(this, [&] { Map1MouseUp(botao, shift, x, y); });
          });
  connect(Map1, &WidgetMapa::PonteiroSaiu, this, [this] { Protegido(this, [&] { Map1MouseLeave(); }); });
  // The button's "&Relatório" and the label's "&Altitude:" share their
  // letters with the menu bar's "&Relatório" and "&Ajuda": the controls win.
  new PrecedenciaAceleradores(menuBar(),
                              {Label18, Label17, Label2, LLocalidades, Calculalalo, BtnRelat, BtnOk}, this);
  for (QObject* entrada :
       std::initializer_list<QObject*>{PrecLaAux, PrecLoAux, spbAlt, spbAlt->lineEdit(), LBLocalidade})
    entrada->installEventFilter(this);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [this] { Protegido(this, [&] { AjudaF1(); }); });
}

void TFConsulta::FormCreate() {
  setWindowIcon(QApplication::windowIcon());
  QDir::setCurrent(QString::fromStdString(pastaExecutavel_));
  CarregarRedes();
}

void TFConsulta::CarregarRedes() {
  fluxos_->CarregarRedes(pastaDados_);
  PageControl1->DefinirIncerteza(ProvenienciaDaPasta(pastaDados_.ComSeparador()).incerteza);
}

void TFConsulta::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (ativada_) return;
  ativada_ = true;
  // At the centre of the screen, the whole window on it, frame included.
  if (QScreen* tela = screen()) {
    const QRect area = tela->availableGeometry();
    ColocarNaTela(*this, area, [area, tamanho = size()](const QMargins& margens) {
      return LugarJanela(area, std::nullopt, margens, tamanho);
    });
  }
  // The set-up runs once, when the window is up; later activations (back
  // from a modal window or another program) change nothing.
  QTimer::singleShot(0, this, [this] { Protegido(this, [&] { FormActivate(); }); });
}

void TFConsulta::HabilitarEntradas(bool habilitar) {
  entradasHabilitadas_ = habilitar;
  for (QWidget* entrada :
       std::initializer_list<QWidget*>{Calculalalo, LBLocalidade, PrecLaAux, PrecLoAux, spbAlt})
    entrada->setEnabled(habilitar);
  Relatrio1->setEnabled(habilitar);
  AtualizarSaidas();
}

void TFConsulta::AtualizarSaidas() {
  // Before a point is computed the table holds zeros that no point gave.
  const bool saidas = entradasHabilitadas_ && pontoCalculado_;
  BtnRelat->setEnabled(saidas);
  for (QAction* item : {VerRelatorio, GraficoMensal, CopiarValores, ExportarCsv}) item->setEnabled(saidas);
}

void TFConsulta::AtualizarTitulo() {
  const QString titulo = QString::fromLatin1(kTituloAplicacao);
  if (!pontoCalculado_) {
    setWindowTitle(titulo);
    return;
  }
  const std::string& local = Estado().Localidade();
  // The place first, as a document's name before its program's.
  setWindowTitle((local.empty() ? QString::fromUtf8("fora de qualquer munic\u00EDpio") : ParaQString(local)) +
                 QString::fromUtf8(" \u2013 ") + titulo);
}

void TFConsulta::FormActivate() {
  if (!ConectaMapa(*mapa_, pastaDados_.Caminho())) {
    HabilitarEntradas(false);
    // Where it was looked for, so the user knows what to put where.
    MostrarErro(this, std::string("Erro ao abrir a pasta Dados.\n\n") +
                          (dados_.encontrada ? "Pasta:\n  " + Utf8ParaCp1252(pastaDados_.Caminho())
                                             : "Procurada em:\n" + dados_.TextoProcurados()));
    return;
  }
  HabilitarEntradas(true);
  fluxos_->VerificarPastaDados();
  MostrarCarga();
  // Networks or grid not loaded: no point can be computed, so none is asked
  // for; the warning above named the file.
  if (!fluxos_->Calculavel()) {
    HabilitarEntradas(false);
    Map1->setEnabled(false);
    return;
  }

  DefinirCursor(CursorAplicacao::Espera);
  try {
    LimparCampos();
    fluxos_->BD().LerArquivo(pastaDados_.Arquivo("ERRS.bin"));
    PreencherLista();
  } catch (...) {
    DefinirCursor(CursorAplicacao::Normal);
    throw;
  }
  DefinirCursor(CursorAplicacao::Normal);

  // A shorter file has no entry 306: its first entry is shown instead.
  const int quantidade = fluxos_->BD().Quantidade();
  if (quantidade == 0) return;
  const int indice = quantidade > kIndiceInicial ? kIndiceInicial : 0;
  fluxos_->Estado().SetIndiceLocalidade(static_cast<int16_t>(indice));
  SelecionarLocalidade(indice);
  LBLocalidadeClick();
}

void TFConsulta::MostrarCarga() {
  const auto& falhas = fluxos_->Redes().Falhas;
  if (falhas.empty()) return;
  std::string texto = kCabecalhoFalhasCarga;
  for (const FalhaCarga& falha : falhas) texto += "\n" + falha.Texto();
  if (!fluxos_->Calculavel())
    texto += "\n\nSem esses arquivos nenhum valor pode ser calculado: a consulta fica desabilitada.";
  MostrarAviso(this, texto);
}

void TFConsulta::LimparCampos() {
  Mira->Limpar();
  PrecLaAux->DefinirTexto(kDMSZero);
  PrecLoAux->DefinirTexto(kDMSZero);
}

void TFConsulta::PreencherLista() {
  const TBDErosividade& bd = fluxos_->BD();
  if (bd.Quantidade() == 0) {
    LBLocalidade->hide();
    LLocalidades->hide();
    return;
  }
  LBLocalidade->show();
  LLocalidades->show();
  const QSignalBlocker bloqueio(LBLocalidade);
  LBLocalidade->clear();
  TLocalidade registro;
  for (int i = 0; i < bd.Quantidade(); ++i) {
    bd.ObterLocalidade(static_cast<uint16_t>(i), registro);
    LBLocalidade->addItem(ParaQString(registro.Nome));
  }
  SelecionarLocalidade(0);
}

void TFConsulta::SelecionarLocalidade(int indice) {
  // Selecting from code is no click of the user.
  const QSignalBlocker bloqueio(LBLocalidade);
  LBLocalidade->setCurrentRow(indice);
}

void TFConsulta::Consultar(const std::function<DesfechoConsulta()>& passos) {
  const auto posicao = Mira->Guardar();
  DesfechoConsulta desfecho;
  consultando_ = true;
  try {
    desfecho = passos();
  } catch (...) {
    consultando_ = false;
    Mira->Restaurar(posicao);
    throw;
  }
  consultando_ = false;
  if (desfecho.Tipo != Desfecho::Feito && desfecho.Tipo != Desfecho::Lagoa) return;
  pontoCalculado_ = true;
  // A point computed while the pointer is over the map is what the boxes
  // go back to when it leaves.
  if (antesDoMapa_) antesDoMapa_ = Caixas();
  AtualizarSaidas();
  AtualizarTitulo();
}

TFConsulta::CaixasAntesDoMapa TFConsulta::Caixas() const {
  return {PrecLaAux->Texto(), PrecLoAux->Texto(), spbAlt->text(), Estado()};
}

void TFConsulta::LBLocalidadeClick() {
  Consultar([&] { return fluxos_->ConsultarLocalidade(); });
}

void TFConsulta::CalculalaloClick() {
  Consultar([&] {
    DesfechoConsulta desfecho = fluxos_->ConsultarCoordenadas();
    if (desfecho.Tipo == Desfecho::ForaDoEstado) throw ECoordNaoExiste(kCoordenadaNaoDefinida);
    return desfecho;
  });
}

void TFConsulta::spbAltChange() {
  if (spbAlt->value() < 0) spbAlt->setValue(0);
}

void TFConsulta::BtnOkClick() {
  fluxos_->Estado().SetIndiceLocalidade(static_cast<int16_t>(IndiceSelecionado()));
  close();
}

void TFConsulta::BtnRelatClick() {
  if (!pontoCalculado_) return;
  ExibirRelatorio(this,
                  VisaoDoEstado(fluxos_->Estado(), Mira->ExLeft(), Mira->EyTop(),
                                ProvenienciaDaPasta(pastaDados_.ComSeparador())),
                  *mapa_, *Map1, pastaExecutavel_, pastaDados_);
}

void TFConsulta::AtualizaErosividade() { AtualizaErosividade(fluxos_->Estado().Erosividade()); }

void TFConsulta::PosicionaMira(int32_t x, int32_t y) { Mira->PosicionaMira(x, y); }

void TFConsulta::EscondeMira() { Mira->EscondeMira(); }

void TFConsulta::Contedo1Click() {
  if (ajuda_) ajuda_->Conteudo();
}

void TFConsulta::ObterAjudaSobreClick() {
  if (ajuda_) ajuda_->ProcurarPalavra();
}

void TFConsulta::VantroClick() { AbrirEndereco(EnderecoVantro()); }

void TFConsulta::QuelmaClick() { AbrirEndereco(EnderecoQuelma()); }

void TFConsulta::Sobre1Click() {
  TFSobreErosividade sobre(this);
  sobre.exec();
}

void TFConsulta::AjudaF1() {
  // The focused control's help context, or that of the nearest parent.
  for (QWidget* controle = QApplication::focusWidget(); controle; controle = controle->parentWidget()) {
    const QVariant contexto = controle->property(kPropriedadeContextoAjuda);
    if (contexto.isValid()) {
      if (ajuda_) ajuda_->Topico(contexto.toInt());
      return;
    }
    if (controle == this) return;
  }
}

bool TFConsulta::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QMainWindow::eventFilter(alvo, evento);
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
    return QMainWindow::eventFilter(alvo, evento);
  // Enter in an input computes what it holds: closing there, as the default
  // button would, loses what was typed.
  if (alvo == PrecLaAux || alvo == PrecLoAux || alvo == spbAlt || alvo == spbAlt->lineEdit()) {
    if (Calculalalo->isEnabled()) Calculalalo->click();
    return true;
  }
  if (alvo == LBLocalidade) {
    if (LBLocalidade->isEnabled() && IndiceSelecionado() >= 0) Protegido(this, [&] { LBLocalidadeClick(); });
    return true;
  }
  return QMainWindow::eventFilter(alvo, evento);
}

void TFConsulta::keyPressEvent(QKeyEvent* evento) {
  // Enter that no control took presses the default button, as in a dialog.
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && BtnOk->isEnabled()) {
    BtnOk->click();
    return;
  }
  QMainWindow::keyPressEvent(evento);
}

}  // namespace tormalis
