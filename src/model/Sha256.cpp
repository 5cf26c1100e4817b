// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Sha256.h"

#include <algorithm>
#include <cstring>

#include "model/Erros.h"

#ifndef __EMSCRIPTEN__
#include <openssl/evp.h>
#endif

namespace tormalis {
namespace {

// Two lowercase digits per byte, high nibble first: 0xa5 gives "a5".
std::string Hexadecimal(const unsigned char* bytes, std::size_t n) {
  static constexpr char kDigitos[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < n; ++i) {
    hex += kDigitos[bytes[i] >> 4];
    hex += kDigitos[bytes[i] & 15];
  }
  return hex;
}

// One constant per round: round i of Bloco adds kK[i].
constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Right rotation; every call passes n between 2 and 25, so neither shift reaches 32.
constexpr uint32_t Girar(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

namespace portatil {

// Reads the 64 bytes as sixteen big-endian words (01 02 03 04 gives 0x01020304) and expands them
// to 64. It then runs 64 rounds on copies of the state and adds the results back into h_, which
// chains each block onto those before it.
void Sha256::Bloco(const unsigned char* p) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t{p[4 * i]} << 24 | uint32_t{p[4 * i + 1]} << 16 | uint32_t{p[4 * i + 2]} << 8 |
           uint32_t{p[4 * i + 3]};
  // uint32_t arithmetic wraps modulo 2^32, which every sum here relies on.
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = Girar(w[i - 15], 7) ^ Girar(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = Girar(w[i - 2], 17) ^ Girar(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = h + (Girar(e, 6) ^ Girar(e, 11) ^ Girar(e, 25)) + ((e & f) ^ (~e & g)) + kK[i] + w[i];
    const uint32_t t2 = (Girar(a, 2) ^ Girar(a, 13) ^ Girar(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  h_[0] += a, h_[1] += b, h_[2] += c, h_[3] += d, h_[4] += e, h_[5] += f, h_[6] += g, h_[7] += h;
}

// Fills resto_ and compresses each full 64 bytes: 100 bytes on an empty buffer compress one block
// and leave usados_ at 36. total_ counts every byte, padding included.
void Sha256::Somar(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  total_ += n;
  while (n > 0) {
    const std::size_t parte = std::min(n, resto_.size() - usados_);
    std::memcpy(resto_.data() + usados_, p, parte);
    usados_ += parte, p += parte, n -= parte;
    if (usados_ == resto_.size()) {
      Bloco(resto_.data());
      usados_ = 0;
    }
  }
}

std::string Sha256::Hex() {
  // Taken before padding, since the Somar calls below also add to total_.
  const uint64_t bits = total_ * 8;
  const unsigned char um = 0x80;
  Somar(std::string_view(reinterpret_cast<const char*>(&um), 1));
  const unsigned char zero = 0;
  while (usados_ != 56) Somar(std::string_view(reinterpret_cast<const char*>(&zero), 1));
  unsigned char tamanho[8];
  for (int i = 0; i < 8; ++i) tamanho[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
  // These 8 bytes bring usados_ to 64, so the last block is compressed before h_ is read.
  Somar(std::string_view(reinterpret_cast<const char*>(tamanho), 8));
  unsigned char digest[32];
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<unsigned char>(h_[i] >> (24 - 8 * j));
  return Hexadecimal(digest, sizeof digest);
}

}  // namespace portatil

#ifdef __EMSCRIPTEN__
struct Sha256::Estado {
  portatil::Sha256 soma;
};

Sha256::Sha256() : estado_(std::make_unique<Estado>()) {}
Sha256::~Sha256() = default;
void Sha256::Somar(std::string_view bytes) { estado_->soma.Somar(bytes); }
std::string Sha256::Hex() { return estado_->soma.Hex(); }
#else
struct Sha256::Estado {
  // Freed by EVP_MD_CTX_free together with Estado; a null from EVP_MD_CTX_new is caught in the
  // constructor.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

// Raising here means Somar and Hex only run on a context that was initialised.
Sha256::Sha256() : estado_(std::make_unique<Estado>()) {
  if (!estado_->ctx || EVP_DigestInit_ex(estado_->ctx.get(), EVP_sha256(), nullptr) != 1)
    throw Erro("SHA-256 unavailable");
}
Sha256::~Sha256() = default;

void Sha256::Somar(std::string_view bytes) {
  if (EVP_DigestUpdate(estado_->ctx.get(), bytes.data(), bytes.size()) != 1) throw Erro("SHA-256 failed");
}

std::string Sha256::Hex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  // tamanho receives the digest's length, 32 bytes for SHA-256, hence 64 hex digits.
  if (EVP_DigestFinal_ex(estado_->ctx.get(), digest, &tamanho) != 1) throw Erro("SHA-256 failed");
  return Hexadecimal(digest, tamanho);
}
#endif

}  // namespace tormalis
