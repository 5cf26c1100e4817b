// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Html.h"

namespace tormalis {
namespace {

// EscaparHtml leaves CP1252 bytes and quotes as they are and replaces only &, < and >.
// EscaparAtributoHtml also replaces the double quote.
TEST(Html, EscapaSoOsCaracteresDeMarcacao) {
  EXPECT_EQ(EscaparHtml("S\xE3o Jos\xE9 dos Ausentes"), "S\xE3o Jos\xE9 dos Ausentes");
  EXPECT_EQ(EscaparHtml("28\xB0"
                        "45'10\""),
            "28\xB0"
            "45'10\"");
  EXPECT_EQ(EscaparHtml("A & B <i>x</i>"), "A &amp; B &lt;i&gt;x&lt;/i&gt;");
  EXPECT_EQ(EscaparAtributoHtml("/a \"b\" & c/"), "/a &quot;b&quot; &amp; c/");
}

}  // namespace
}  // namespace tormalis
