// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the text matrix reader on arbitrary file images, the way the network
// loader drives it: up to 48 matrices per file, the first failure stops.
// Every matrix read is compared with a plain reading of the format: tokens of
// codes above 32, cut at 64 characters, each read by StrToFloat. The reader
// may refuse more than the plain reading (a matrix row split over lines, a
// row of the wrong length), never less.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Plataforma.h"
#include "fuzz/check.h"
#include "model/ArquivoMatriz.h"

namespace {

constexpr int kMatricesPerFile = 48;
// The reader accepts sizes up to this many elements whatever the file holds.
constexpr int64_t kAlwaysAccepted = 4096;

using Rows = std::vector<std::vector<double>>;

class Reference {
 public:
  explicit Reference(std::string_view image) : data_(image.substr(0, image.find('\x1A'))) {}

  // False when the reading stops at this matrix.
  bool Read(Rows& m) {
    try {
      const std::optional<int32_t> rows = Size();
      const std::optional<int32_t> columns = rows ? Size() : std::nullopt;
      if (!columns) return false;
      while (pos_ < data_.size() && data_[pos_] != '\n') ++pos_;
      const int64_t capacity = std::max<int64_t>(static_cast<int64_t>(data_.size()), kAlwaysAccepted);
      if (*rows > capacity || int64_t{*rows} * *columns > capacity) return false;
      m.assign(static_cast<size_t>(*rows), {});
      for (auto& row : m) row.assign(static_cast<size_t>(*columns), 0.0);
      for (auto& row : m)
        for (double& value : row) value = Number();
      return true;
    } catch (const tormalis::Erro&) {
      return false;
    }
  }

  bool ReachedEnd() const { return end_; }

 private:
  double Number() {
    while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) <= 32) ++pos_;
    if (pos_ == data_.size()) {
      end_ = true;
      return 0.0;
    }
    const size_t start = pos_;
    while (pos_ < data_.size() && pos_ - start < 64 && static_cast<unsigned char>(data_[pos_]) > 32) ++pos_;
    return tormalis::StrToFloat(data_.substr(start, pos_ - start));
  }

  std::optional<int32_t> Size() {
    const double value = std::trunc(Number());
    if (value < 0 || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
  }

  std::string_view data_;
  size_t pos_ = 0;
  bool end_ = false;
};

// Bit for bit, so that -0 and 0 differ too.
bool Same(const tormalis::TMatriz& m, const Rows& r) {
  if (m.Elementos.size() != r.size()) return false;
  for (size_t i = 0; i < r.size(); ++i) {
    if (m.Elementos[i].size() != r[i].size()) return false;
    for (size_t j = 0; j < r[i].size(); ++j)
      if (std::bit_cast<uint64_t>(m.Elementos[i][j]) != std::bit_cast<uint64_t>(r[i][j])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string image(reinterpret_cast<const char*>(bytes), size);
  tormalis::ArquivoMatriz file(image);
  Reference reference(image);
  int line = 1;
  for (int j = 0; j < kMatricesPerFile; ++j) {
    tormalis::TMatriz m;
    Rows expected;
    const bool referenceRead = reference.Read(expected);
    bool read = true;
    try {
      file.LerMatriz(m);
    } catch (const tormalis::EMatrizInvalida& e) {
      read = false;
      FUZZ_CHECK(e.Linha() >= line);
      FUZZ_CHECK(!e.Motivo().empty());
    }
    FUZZ_CHECK(!read || referenceRead);
    FUZZ_CHECK(m.Retangular());
    if (!read) break;
    FUZZ_CHECK(Same(m, expected));
    FUZZ_CHECK(file.ChegouAoFim() == reference.ReachedEnd());
    for (const auto& row : m.Elementos)
      for (double value : row) FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(file.Linha() >= line);
    line = file.Linha();
  }
  return 0;
}
