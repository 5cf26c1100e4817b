// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ways a file of the data folder can be damaged, applied to a copy of it.
#include <filesystem>
#include <map>
#include <string>

namespace tormalis::teste {

enum class Dano {
  Ausente,            // the file removed
  Vazio,              // zero bytes
  CortadoNoNumero,    // cut after the middle, between two digits of one number
  Lixo,               // replaced by 4 KB of every byte value (NUL, code 26, 255 ...)
  FormatoErrado,      // text matrix: the first matrix one row and one column larger
  TamanhoNegativo,    // text matrix: the first matrix's row count negative
  TamanhoEnorme,      // text matrix: the first matrix's row count 10^9
  MenorQueAContagem,  // locality file: counts one record more than it holds
  Comprimento255,     // locality file: the first record's name length byte 255
  Cortado,            // binary file: cut to half its size
};

const char* NomeDano(Dano dano);

// Damages the file in place; the file must exist.
void Danificar(const std::filesystem::path& arquivo, Dano dano);

// Every file under the folder with its bytes, by path relative to it.
std::map<std::string, std::string> Conteudo(const std::filesystem::path& pasta);

}  // namespace tormalis::teste
