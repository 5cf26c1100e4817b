// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <exception>
#include <string>

namespace tormalis {

// An error's message as the terminal shows it: the window's full-stop rule,
// the blanks around it dropped, UTF-8.
std::string MensagemTerminal(const std::exception& erro);
std::string MensagemTerminal(const std::string& cp1252);

}  // namespace tormalis
