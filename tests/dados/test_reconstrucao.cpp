// `make dados` must give back the committed Dados byte for byte: the
// builders run into a temporary folder and every file they write is compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

const std::filesystem::path kFonte = TORMALIS_FONTE;
const std::filesystem::path kFerramentas = std::filesystem::path(TORMALIS_BUILD) / "tools" / "dados";

int Rodar(const std::string& ferramenta, const std::filesystem::path& saida) {
  const std::string comando = "\"" + (kFerramentas / ferramenta).string() + "\" \"" +
                              (kFonte / "data" / "fontes").string() + "\" \"" + saida.string() +
                              "\" > /dev/null";
  return std::system(comando.c_str());
}

TEST(ReconstrucaoDados, FerramentasRefazemOsArquivosComOsMesmosBytes) {
  teste::PastaTemporaria pasta;
  ASSERT_EQ(Rodar("build_localities", pasta.Caminho() / "ERRS.bin"), 0);
  ASSERT_EQ(Rodar("build_altitude_grid", pasta.Caminho() / "rs_alt.txt"), 0);
  ASSERT_EQ(Rodar("build_maps", pasta.Caminho()), 0);
  int arquivos = 0;
  for (const auto& novo : std::filesystem::directory_iterator(pasta.Caminho())) {
    const auto nome = novo.path().filename();
    SCOPED_TRACE(nome.string());
    const auto comitado = kFonte / "Dados" / nome;
    ASSERT_TRUE(std::filesystem::exists(comitado));
    EXPECT_TRUE(teste::LerArquivoInteiro(novo.path()) == teste::LerArquivoInteiro(comitado))
        << "differs from the committed file; run make dados and commit Dados";
    ++arquivos;
  }
  EXPECT_EQ(arquivos, 17);  // ERRS.bin, rs_alt.txt and three shapefiles of five files
}

}  // namespace
}  // namespace tormalis
