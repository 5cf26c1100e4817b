// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis ponto` and `tormalis municipio`: one query, as the window runs it.
#include "base/Cp1252.h"
#include "base/MensagemTerminal.h"
#include "cli/Comandos.h"
#include "cli/OpcoesComuns.h"
#include "cli/SaidaConsulta.h"
#include "leitura/Coordenadas.h"
#include "query_core/BuscaMunicipio.h"
#include "query_core/ConsultaLinhaComando.h"
#include "query_core/InterfaceLinhaComando.h"
#include "terminal/Argumentos.h"

namespace tormalis {
namespace {

// The output options both commands share, closing each one's table.
const std::vector<Opcao> kOpcoesSaida = {
    {"--formato", "", "FORMATO",
     "tabela (padrão), csv ou json; no csv e no json, a situação\n"
     "(ok ou lagoa) e, na lagoa, valores vazios (null); em\n"
     "todos, o conjunto de redes e a versão do programa (no csv,\n"
     "as colunas conjunto_redes, demonstracao_redes,\n"
     "sha256_redes, versao_tormalis; no json, \"proveniencia\");\n"
     "no csv, por último o lugar: local, latitude_graus,\n"
     "longitude_graus, latitude_rede, longitude_rede,\n"
     "altitude_usada;\n"
     "por fim, se o conjunto de redes traz a sua incerteza, os\n"
     "limites da faixa provável de cada valor (no csv, as colunas\n"
     "ke25_f_inferior, ke25_f_superior ... ei30_wm_superior; no\n"
     "json, \"incerteza\"; na tabela, a do EI30 (F))"},
    {"--planilha", "", "",
     "csv para planilhas em português: ponto e vírgula, vírgula\n"
     "decimal, UTF-8 com BOM, fim de linha CR LF; lê --alt\n"
     "1.200 como 1200 m"},
    {"--sem-incerteza", "", "", "sem a faixa provável (as saídas de antes dela)"},
    OpcaoDados()};

// --planilha is the CSV for a spreadsheet: --formato csv or none.
FormatoSaida FormatoDe(const Argumentos& a) {
  const auto texto = a.Valor("--formato");
  if (!a.Tem("--planilha")) return LerFormato(texto.value_or("tabela"));
  if (texto && LerFormato(*texto) != FormatoSaida::Csv)
    throw EUso("--planilha vale s\xF3 para o formato csv.");
  return FormatoSaida::Planilha;
}

std::string Juntar(const std::vector<std::string>& partes) {
  std::string texto;
  for (const std::string& p : partes) texto += (texto.empty() ? "" : " ") + p;
  return texto;
}

void MostrarAvisos(const ConsultaLinhaComando& consulta, Terminal& t) {
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
}

// --sem-incerteza leaves the intervals out; a set without them says so once.
void PrepararIncerteza(const Argumentos& a, ConsultaLinhaComando& consulta) {
  if (a.Tem("--sem-incerteza")) consulta.OmitirIncerteza();
}

void Responder(const ConsultaLinhaComando& consulta, const ResultadoConsulta& r, FormatoSaida formato,
               Terminal& t) {
  if (r.Lagoa) t.erros << MensagemTerminal(kMensagemLagoa) << '\n';
  // A csv has no place for a sentence: the notice goes beside it.
  const IncertezaRedes& incerteza = consulta.ProvenienciaRedes().incerteza;
  if ((formato == FormatoSaida::Csv || formato == FormatoSaida::Planilha) && !incerteza.presente &&
      !incerteza.aviso.empty())
    t.erros << "aviso: " << MensagemTerminal(incerteza.aviso) << '\n';
  EscreverConsulta(t.saida, r, formato, consulta.ProvenienciaRedes());
}

}  // namespace

const DefinicaoComando kTabelaPonto{
    "Uso: tormalis ponto --lat LATITUDE --lon LONGITUDE [--alt METROS]\n"
    "                    [--formato tabela|csv|json] [--planilha] [--sem-incerteza]\n"
    "                    [--dados PASTA]\n",
    "A erosividade de um ponto, calculada como pelo botão \"Calcular\" da janela.\n",
    JuntarOpcoes({{{"--lat", "", "LATITUDE", ""},
                   {"--lon", "", "LONGITUDE",
                    "graus ao sul e a oeste: 29°"
                    "41'00\", 29 41 00, 29:41:00\n"
                    "ou graus decimais (29.6833 ou -29.6833)"},
                   {"--alt", "", "METROS",
                    "altitude em metros; sem ela, a da grade de altitudes;\n"
                    "negativa vale 0, como na caixa de altitude da janela"}},
                  kOpcoesSaida}),
    0, ""};

// Unquoted names of several words arrive as several operands.
const DefinicaoComando kTabelaMunicipio{
    "Uso: tormalis municipio NOME [--formato tabela|csv|json] [--planilha]\n"
    "                             [--sem-incerteza] [--dados PASTA]\n",
    "A erosividade na sede de um município da lista, como na janela.\n"
    "Maiúsculas, acentos, espaços e hífens não importam; o começo de um\n"
    "nome basta quando só um município começa assim.\n",
    kOpcoesSaida, static_cast<std::size_t>(-1), ""};

int ComandoPonto(const Argumentos& a, Terminal& t) {
  const std::string latitude = a.Exigir("--lat");
  const std::string longitude = a.Exigir("--lon");
  const FormatoSaida formato = FormatoDe(a);
  std::optional<int32_t> altitude;
  // --planilha writes decimal commas, and reads the altitude alike.
  if (auto texto = a.Valor("--alt"))
    altitude = LerAltitude(
        *texto, a.Tem("--planilha") ? ConvencaoNumeros::VirgulaDecimal : ConvencaoNumeros::Indefinida);

  ConsultaLinhaComando consulta(PastaDadosDe(a, t));
  MostrarAvisos(consulta, t);
  PrepararIncerteza(a, consulta);
  Responder(consulta, consulta.ConsultarPonto(latitude, longitude, altitude), formato, t);
  return 0;
}

int ComandoMunicipio(const Argumentos& a, Terminal& t) {
  // Unquoted names of several words arrive as several operands.
  const std::string nome = Juntar(a.Operandos());
  if (nome.empty()) throw EUso("Falta o nome do munic\xEDpio.");
  const FormatoSaida formato = FormatoDe(a);

  ConsultaLinhaComando consulta(PastaDadosDe(a, t));
  MostrarAvisos(consulta, t);
  PrepararIncerteza(a, consulta);
  const int indice = ProcurarMunicipio(consulta.Municipios(), Utf8ParaCp1252(nome));
  Responder(consulta, consulta.ConsultarMunicipio(indice), formato, t);
  return 0;
}

}  // namespace tormalis
