// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window program writes its report: beside itself only in a
// folder of the user's own, never in an installed program's folder.
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/PastaRelatorio.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;

struct CasoPasta {
  const char* nome;
  // The program's folder, made inside a fresh temporary folder when needed.
  std::function<std::string(const fs::path& temporaria)> pasta;
  // Folders given as the installation's programs' folder.
  std::function<std::vector<std::string>(const fs::path& temporaria)> instaladas;
  bool aoLado;
};

class CasosPastaRelatorio : public ::testing::TestWithParam<CasoPasta> {};

TEST_P(CasosPastaRelatorio, EscreveAoLadoSoNumaPastaDoUsuario) {
  teste::PastaTemporaria temporaria;
  const std::string pasta = GetParam().pasta(temporaria.Caminho());
  EXPECT_EQ(EscreveAoLado(pasta, GetParam().instaladas(temporaria.Caminho())), GetParam().aoLado) << pasta;
}

std::vector<std::string> Nenhuma(const fs::path&) { return {}; }

INSTANTIATE_TEST_SUITE_P(
    Casos, CasosPastaRelatorio,
    ::testing::Values(
        CasoPasta{"PastaDoUsuario", [](const fs::path& t) { return t.string() + "/"; }, Nenhuma, true},
        CasoPasta{"PastaDoUsuarioSemSeparador", [](const fs::path& t) { return t.string(); }, Nenhuma, true},
        // Whoever runs it, root included: nothing is left in a package's folder.
        CasoPasta{"UsrBin", [](const fs::path&) { return std::string("/usr/bin/"); }, Nenhuma, false},
        CasoPasta{"UsrLocalBin", [](const fs::path&) { return std::string("/usr/local/bin/"); }, Nenhuma,
                  false},
        CasoPasta{"Opt", [](const fs::path&) { return std::string("/opt/tormalis/bin/"); }, Nenhuma, false},
        CasoPasta{"PastaDeInstalacaoDaCompilacao",
                  [](const fs::path& t) { return (t / "bin").string() + "/"; },
                  [](const fs::path& t) {
                    fs::create_directories(t / "bin");
                    return std::vector<std::string>{(t / "bin").string()};
                  },
                  false},
        CasoPasta{"LigacaoParaUsrBin",
                  [](const fs::path& t) {
                    fs::create_directory_symlink("/usr/bin", t / "ligada");
                    return (t / "ligada").string() + "/";
                  },
                  Nenhuma, false},
        CasoPasta{"PastaQueNaoExiste", [](const fs::path& t) { return (t / "nenhuma").string() + "/"; },
                  Nenhuma, false},
        CasoPasta{"Vazia", [](const fs::path&) { return std::string(); }, Nenhuma, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// A folder owned by another user is not the user's own, even where the user
// may write (root may write anywhere).
TEST(PastaRelatorio, PastaDeOutroUsuarioNaoEhDoUsuario) {
  teste::PastaTemporaria temporaria;
  const fs::path pasta = temporaria.Caminho() / "alheia";
  fs::create_directory(pasta);
  const uid_t outro = geteuid() == 0 ? 65534 : 0;
  if (chown(pasta.c_str(), outro, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "sem permissão para dar a pasta a outro usuário";
  EXPECT_FALSE(EscreveAoLado(pasta.string() + "/", {}));
}

TEST(PastaRelatorio, InstaladoEscreveNaPastaDeCacheCriada) {
  teste::PastaTemporaria cache;
  const std::string pasta = PastaRelatorio("/usr/bin/", cache.Caminho().string());
  EXPECT_EQ(pasta, (cache.Caminho() / "tormalis-rs").string() + "/");
  EXPECT_TRUE(fs::is_directory(pasta));
}

TEST(PastaRelatorio, NaPastaDoUsuarioEscreveAoLado) {
  teste::PastaTemporaria programa, cache;
  const std::string pasta = programa.Caminho().string() + "/";
  EXPECT_EQ(PastaRelatorio(pasta, cache.Caminho().string()), pasta);
  EXPECT_FALSE(fs::exists(cache.Caminho() / "tormalis-rs"));
}

}  // namespace
}  // namespace tormalis
