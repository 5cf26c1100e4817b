// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module's interface for the page and the node program: a
// few functions taking and giving plain JavaScript values. Texts cross as
// UTF-8; errors come back as { erro: "mensagem" }, never as exceptions.
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "base/Cp1252.h"
#include "base/FormatoNumero.h"
#include "base/ImagemArquivo.h"
#include "base/MensagemTerminal.h"
#include "leitura/Coordenadas.h"
#include "leitura/Csv.h"
#include "location/Graus.h"
#include "model/ArquivoMatriz.h"
#include "model/Bandas.h"
#include "query_core/BuscaMunicipio.h"
#include "query_core/FaixaValores.h"
#include "query_core/InterfaceConsulta.h"
#include "query_core/ValoresConsulta.h"
#include "web/ConsultaWeb.h"
#include "web/GradeCompacta.h"

using emscripten::val;

namespace tormalis {
namespace {

std::unique_ptr<ConsultaWeb> consulta;
// The last query's result, for the CSV asked of it afterwards.
std::optional<ResultadoWeb> ultimo;

val Falha(const std::exception& erro) {
  val resposta = val::object();
  resposta.set("erro", MensagemTerminal(erro));
  return resposta;
}

val Lista(const std::vector<std::string>& textos) {
  val lista = val::array();
  for (const std::string& t : textos) lista.call<void>("push", t);
  return lista;
}

// Bytes as a Uint8Array of their own: a text would lose the spreadsheet's
// byte-order mark on its way through the decoder.
val Bytes(const std::string& bytes) {
  return val::global("Uint8Array")
      .new_(
          emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

val DescreverRedes() {
  const ProvenienciaSaida& p = consulta->Proveniencia();
  val redes = val::object();
  redes.set("nome", Cp1252ParaUtf8(p.redes.nome));
  redes.set("demonstracao", p.redes.demonstracao);
  redes.set("sha256", p.redes.soma);
  redes.set("descricao", Cp1252ParaUtf8(p.redes.Descricao()));
  redes.set("linha", Cp1252ParaUtf8(LinhaProveniencia(p)));
  redes.set("versao", p.versao);
  // Whether the set carries its intervals, and what they mean or why not.
  redes.set("incerteza", p.incerteza.presente);
  redes.set("sentidoIncerteza", FraseSentidoFaixa(p.incerteza));
  return redes;
}

val Abrir(const std::string& pasta) {
  try {
    // A set that fails to load leaves the one in use.
    auto nova = std::make_unique<ConsultaWeb>(pasta);
    consulta = std::move(nova);
    ultimo.reset();
    val resposta = val::object();
    std::vector<std::string> nomes, chaves, avisos;
    for (int i = 0; i < consulta->BD().Quantidade(); ++i) {
      TLocalidade registro;
      consulta->BD().ObterLocalidade(static_cast<uint16_t>(i), registro);
      nomes.push_back(Cp1252ParaUtf8(registro.Nome));
      chaves.push_back(ChaveNome(registro.Nome));
    }
    for (const FalhaCarga& falha : consulta->Avisos()) avisos.push_back(Cp1252ParaUtf8(falha.Texto()));
    resposta.set("municipios", Lista(nomes));
    resposta.set("chaves", Lista(chaves));
    resposta.set("avisos", Lista(avisos));
    resposta.set("redes", DescreverRedes());
    return resposta;
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

// camada: 0 municipalities, 1 the state's outline, 2 the lagoon.
val AdicionarForma(int camada, const std::string& nome, const val& xy, const val& inicios) {
  try {
    if (!consulta) throw Erro("Nenhum conjunto de redes aberto.");
    Contornos& destino = camada == 0   ? consulta->Municipios()
                         : camada == 1 ? consulta->Limite()
                                       : consulta->Lagoa();
    const std::vector<double> pontos = emscripten::convertJSArrayToNumberVector<double>(xy);
    const std::vector<double> comecos = emscripten::convertJSArrayToNumberVector<double>(inicios);
    std::vector<std::size_t> aneis(comecos.begin(), comecos.end());
    destino.Adicionar(Utf8ParaCp1252(nome), pontos, aneis);
    return val::object();
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

val Resposta(const ResultadoWeb& r) {
  const EstadoConsulta& e = r.Estado;
  const bool lagoa = r.Situacao == SituacaoWeb::Lagoa;
  val resposta = val::object();
  resposta.set("situacao", lagoa ? "lagoa" : "ok");
  if (lagoa) resposta.set("aviso", std::string(kMensagemLagoa));
  resposta.set("municipio", r.MunicipioEncontrado ? val(Cp1252ParaUtf8(e.Localidade())) : val::null());
  resposta.set("latitude", Cp1252ParaUtf8(e.Latitude()));
  resposta.set("longitude", Cp1252ParaUtf8(e.Longitude()));
  resposta.set("latitudeRelat", Cp1252ParaUtf8(e.LatitudeRelat()));
  resposta.set("longitudeRelat", Cp1252ParaUtf8(e.LongitudeRelat()));
  // Signed as maps and links use them: negative south and west.
  resposta.set("latGraus", -DMSParaGraus(e.Latitude()));
  resposta.set("lonGraus", -DMSParaGraus(e.Longitude()));
  resposta.set("altitude", r.Altitude);
  resposta.set("altitudeDaGrade", r.AltitudeDaGrade);
  // Few crossings into JavaScript: each costs more than formatting a value.
  std::string textos;
  for (int i = 0; i < kNumBandas; ++i)
    textos += (i ? "\t" : "") + FormatarNumero(e.Erosividade()[static_cast<std::size_t>(i)],
                                               GrandezaDaBanda(i).casas, kSeparadoresBrasil);
  resposta.set("valores",
               val::global("Float64Array")
                   .new_(emscripten::typed_memory_view(e.Erosividade().size(), e.Erosividade().data())));
  resposta.set("textos", val(textos).call<val>("split", std::string("\t")));
  // Each value's interval in the value's format, as the window's tooltips.
  if (consulta->Proveniencia().incerteza.presente && !lagoa) {
    std::string faixas;
    for (std::size_t i = 0; i < kNumBandas; ++i)
      faixas += (i ? "\t" : "") + TextoFaixa(consulta->Proveniencia().incerteza, e.Erosividade(), i);
    resposta.set("faixas", val(faixas).call<val>("split", std::string("\t")));
  }
  ultimo = r;
  return resposta;
}

// The last result as "Copiar valores" puts it on the clipboard.
val TextoValoresUltimo() {
  try {
    if (!consulta || !ultimo) throw Erro("Nenhuma consulta feita.");
    return val(TextoValores(ultimo->Estado.Erosividade(), consulta->Proveniencia()));
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

// The last result as the command line's CSV, or its spreadsheet form: made
// only when asked, since its shortest exact texts cost more than the query.
val Csv(bool planilha) {
  try {
    if (!consulta || !ultimo) throw Erro("Nenhuma consulta feita.");
    const FormatoCsv formato = planilha ? FormatoCsv::Planilha() : FormatoCsv{};
    const EstadoConsulta& estado = ultimo->Estado;
    const LinhaCsv lugar = CamposLugarCsv(
        estado, ultimo->MunicipioEncontrado ? Cp1252ParaUtf8(estado.Localidade()) : std::string(),
        std::to_string(ultimo->Altitude), formato);
    return Bytes(DocumentoCsvValores(estado.Erosividade(), ultimo->Situacao == SituacaoWeb::Lagoa, formato,
                                     consulta->Proveniencia(), &lugar));
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

template <class Consulta>
val Responder(Consulta&& consultar) {
  try {
    if (!consulta) throw Erro("Nenhum conjunto de redes aberto.");
    return Resposta(consultar());
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

val Municipio(int indice) {
  return Responder([&] { return consulta->ConsultarMunicipio(indice); });
}

// altitude: the typed text, or empty for the grid's.
val Ponto(const std::string& latitude, const std::string& longitude, const std::string& altitude) {
  return Responder([&] {
    std::optional<int32_t> metros;
    if (!altitude.empty()) metros = LerAltitude(altitude);
    return consulta->ConsultarPonto(latitude, longitude, metros);
  });
}

val Mapa(double latitude, double longitude) {
  return Responder([&] { return consulta->ConsultarMapa(latitude, longitude); });
}

val Procurar(const std::string& nome) {
  try {
    if (!consulta) throw Erro("Nenhum conjunto de redes aberto.");
    val resposta = val::object();
    resposta.set("indice", ProcurarMunicipio(consulta->BD(), Utf8ParaCp1252(nome)));
    return resposta;
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

std::string Chave(const std::string& nome) { return ChaveNome(Utf8ParaCp1252(nome)); }

void Gravar(const std::string& caminho, const std::string& bytes) {
  std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
  arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!arquivo.flush()) throw Erro("N\xE3o foi poss\xEDvel gravar " + caminho);
}

// The grid's text from its compact form, for the loading that reads it.
val ExpandirGradeArquivo(const std::string& origem, const std::string& destino) {
  try {
    Gravar(destino, TextoGradeCompacta(LerImagemArquivo(origem)));
    return val::object();
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

// The compact form of a grid's text, made when the page is built.
val CompactarGradeArquivo(const std::string& origem, const std::string& destino) {
  try {
    TMatriz grade;
    ArquivoMatriz(LerImagemArquivo(origem)).LerMatriz(grade);
    Gravar(destino, tormalis::CompactarGrade(grade));
    return val::object();
  } catch (const std::exception& erro) {
    return Falha(erro);
  }
}

}  // namespace
}  // namespace tormalis

EMSCRIPTEN_BINDINGS(tormalis) {
  emscripten::function("abrir", &tormalis::Abrir);
  emscripten::function("adicionarForma", &tormalis::AdicionarForma);
  emscripten::function("municipio", &tormalis::Municipio);
  emscripten::function("ponto", &tormalis::Ponto);
  emscripten::function("mapa", &tormalis::Mapa);
  emscripten::function("csv", &tormalis::Csv);
  emscripten::function("textoValores", &tormalis::TextoValoresUltimo);
  emscripten::function("procurar", &tormalis::Procurar);
  emscripten::function("chave", &tormalis::Chave);
  emscripten::function("expandirGrade", &tormalis::ExpandirGradeArquivo);
  emscripten::function("compactarGrade", &tormalis::CompactarGradeArquivo);
}
