// estacoes: builds the demonstration station table that the network trainer
// reads, from the INMET rainfall normals and the program's altitude grid.
#include <iostream>
#include <string>

#include "model/ArquivoMatriz.h"
#include "model/Erros.h"
#include "model/ImagemArquivo.h"
#include "estacoes/StationBuilder.h"

int main(int argc, char** argv) {
  using namespace tormalis;
  if (argc != 4) {
    std::cerr << "usage: estacoes NORMALS.csv RS_ALT.txt STATIONS.csv\n";
    return 2;
  }
  try {
    TMatriz grid;
    ArquivoMatriz(LerImagemArquivo(argv[2])).LerMatriz(grid);
    if (grid.NumLinhas() == 0) throw Erro(std::string(argv[2]) + " holds no altitude grid");
    const BuiltTable table = BuildStationTable(LerImagemArquivo(argv[1]), grid);
    GravarImagemArquivo(argv[3], table.csv);
    std::cout << table.kept.size() << " stations written to " << argv[3] << "\n";
    for (const std::string& reason : table.dropped) std::cout << "  left out " << reason << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "estacoes: " << e.what() << "\n";
    return 1;
  }
}
