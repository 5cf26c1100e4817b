// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SHA-256 of a stream of bytes, the one interface behind every checksum of
// the program: OpenSSL's libcrypto in the native build, the plain
// implementation of FIPS 180-4 in the WebAssembly build, where there is none.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tormalis {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Somar(std::string_view bytes);
  // 64 lowercase hex digits; the object is spent afterwards.
  std::string Hex();

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

namespace portatil {

// The plain implementation, built everywhere so that tests hold it to
// OpenSSL's.
class Sha256 {
 public:
  void Somar(std::string_view bytes);
  std::string Hex();

 private:
  void Bloco(const unsigned char* bloco);
  std::array<uint32_t, 8> h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::array<unsigned char, 64> resto_{};
  std::size_t usados_ = 0;
  uint64_t total_ = 0;
};

}  // namespace portatil
}  // namespace tormalis
