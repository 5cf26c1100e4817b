#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test program lists the same readable names on every listing, and no
# ctest name carries a dump of a case's bytes, so that a failing test's name
# can be given back to `ctest -R` or `--gtest_filter`.
# Usage: nomes_estaveis.sh LIST_OF_PROGRAMS BUILD_FOLDER
set -u
lista=$1
build=$2
falhou=0
while IFS= read -r programa; do
  [ -n "$programa" ] || continue
  nome=$(basename "$programa")
  if ! primeira=$("$programa" --gtest_list_tests 2>/dev/null | sed -e '/^Running main()/d' -e 's/ *#.*//'); then
    echo "$nome: the listing failed"; falhou=1; continue
  fi
  segunda=$("$programa" --gtest_list_tests 2>/dev/null | sed -e '/^Running main()/d' -e 's/ *#.*//')
  if [ "$primeira" != "$segunda" ]; then
    echo "$nome: two listings give different names:"
    diff <(echo "$primeira") <(echo "$segunda") | head -5
    falhou=1
  fi
  ruins=$(echo "$primeira" | grep -v -E '^([A-Za-z0-9_]+/)?[A-Za-z0-9_]+\.$|^  [A-Za-z0-9_]+(/[A-Za-z0-9_]+)?$' | head -5)
  if [ -n "$ruins" ]; then
    echo "$nome: names that are not plain identifiers:"; echo "$ruins"; falhou=1
  fi
done < "$lista"
dumps=$(ctest --test-dir "$build" -N 2>/dev/null | grep -E 'byte object|GetParam|TypeParam' | head -5)
if [ -n "$dumps" ]; then
  echo "ctest names with values in them:"; echo "$dumps"; falhou=1
fi
exit $falhou
