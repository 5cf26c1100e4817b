// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Options several commands share, as rows of their option tables, and the
// place they ask for: a municipality (--municipio) or a typed point (--lat,
// --lon, --alt).
#include <initializer_list>
#include <vector>

#include "query_core/LugarPedido.h"
#include "terminal/Argumentos.h"

namespace tormalis {

// Functions, not globals: the commands' tables are built from them while
// the program starts, in no set order between files.
const Opcao& OpcaoDados();
const Opcao& OpcaoQuieto();
// --municipio, --lat, --lon, --alt, with one help for the point.
const std::vector<Opcao>& OpcoesLugar();

// The rows of several tables, in order.
std::vector<Opcao> JuntarOpcoes(std::initializer_list<std::vector<Opcao>> partes);

// True for a point, false for a municipality; a usage error unless exactly
// one of the two was given.
bool PedePonto(const Argumentos& a);

// The place the options ask for.
LugarPedido LerLugar(const Argumentos& a, bool porPonto);

}  // namespace tormalis
