// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two web sites of the "&Ajuda" menu. The addresses are build settings;
// the system's default handler opens them and its outcome is not reported.
#include <QString>

namespace tormalis {

// The research group's web site.
QString EnderecoVantro();
// The university's web site.
QString EnderecoQuelma();

// Hands an http or https address to the system's default handler. Anything
// else is not opened; failures are ignored silently.
void AbrirEndereco(const QString& endereco);

}  // namespace tormalis
