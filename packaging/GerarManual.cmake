# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a program's manual page with help2man from its --help; the tool's
# page gets a section with the help of every subcommand. The page is in
# Portuguese throughout: help2man's own headings are renamed and its date
# replaced by the release's, so the page is the same from every build.
# Arguments: PROGRAMA, NOME, VERSAO, DATA (YYYY-MM-DD), HELP2MAN, GZIP, SAIDA.
get_filename_component(pasta ${SAIDA} DIRECTORY)
file(MAKE_DIRECTORY ${pasta})
set(ENV{QT_QPA_PLATFORM} offscreen)
# The help is UTF-8; in any other locale help2man turns its accents into "?".
set(ENV{LC_ALL} C.UTF-8)
set(incluir ${pasta}/${NOME}.h2m)

if(NOME STREQUAL "tormalis")
  set(resumo "erosividade da chuva para o Rio Grande do Sul, na linha de comando")
  execute_process(COMMAND ${PROGRAMA} --help OUTPUT_VARIABLE ajuda COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "Subcomandos:\n([^\n]+\n)+" lista "${ajuda}")
  string(REGEX MATCHALL "\n  [a-z]+ " nomes "${lista}")
  set(texto "[SUBCOMANDOS]\n")
  foreach(nome IN LISTS nomes)
    string(STRIP "${nome}" nome)
    execute_process(COMMAND ${PROGRAMA} ${nome} --help OUTPUT_VARIABLE sub COMMAND_ERROR_IS_FATAL ANY)
    # Preformatted, with roff's escape character and leading dots made literal.
    string(REPLACE "\\" "\\e" sub "${sub}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" sub "${sub}")
    string(APPEND texto ".SS ${nome}\n.nf\n${sub}.fi\n")
  endforeach()
else()
  set(resumo "erosividade da chuva para o Rio Grande do Sul")
  set(texto "")
endif()
# Each page points to the other program's.
if(NOME STREQUAL "tormalis")
  string(APPEND texto "[VEJA TAMBÉM]\n.BR tormalis-rs (1)\n")
else()
  string(APPEND texto "[VEJA TAMBÉM]\n.BR tormalis (1)\n")
endif()
file(WRITE ${incluir} "${texto}")

set(roff ${pasta}/${NOME}.1)
execute_process(
  COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --name=${resumo} --version-string=${VERSAO}
          --include=${incluir} --output=${roff} ${PROGRAMA}
  COMMAND_ERROR_IS_FATAL ANY)
# help2man names the page after the file it ran; the build's path must not show.
file(READ ${roff} pagina)
string(REPLACE "${PROGRAMA}" "${NOME}" pagina "${pagina}")

# The heading line: the release's date instead of the day of the build.
string(TOUPPER "${NOME}" maiusculo)
string(REGEX REPLACE "\n\\.TH [^\n]*\n" "\n.TH ${maiusculo} \"1\" \"${DATA}\" \"${NOME} ${VERSAO}\" \"Comandos do usuário\"\n"
       pagina "${pagina}")
# help2man knows "Usage:", not "Uso:": the usage lines become the synopsis.
string(REGEX MATCH "\n\\.SH DESCRIPTION\nUso: ([^\n]*\n)((\\.IP\n[^\n]*\n)*)\\.PP\n" uso "${pagina}")
if(NOT uso)
  message(FATAL_ERROR "${NOME}: a ajuda não começa pelas linhas de uso")
endif()
set(sinopse "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
string(REPLACE ".IP\n" ".br\n" sinopse "${sinopse}")
string(REPLACE "${uso}" "\n.SH SINOPSE\n${sinopse}.SH DESCRIÇÃO\n" pagina "${pagina}")
string(REPLACE "\n.SH NAME\n" "\n.SH NOME\n" pagina "${pagina}")
string(REPLACE "\n.SS \"Opções:\"\n" "\n.SH OPÇÕES\n" pagina "${pagina}")
# No heading of help2man's own language may be left.
string(REGEX MATCHALL "\n\\.SH [^\n]*" titulos "${pagina}")
foreach(titulo IN LISTS titulos)
  string(STRIP "${titulo}" titulo)
  if(NOT titulo MATCHES "^\\.SH (NOME|SINOPSE|DESCRIÇÃO|OPÇÕES|SUBCOMANDOS|\"VEJA TAMBÉM\")$")
    message(FATAL_ERROR "${NOME}: título fora do português na página do manual: ${titulo}")
  endif()
endforeach()
file(WRITE ${roff} "${pagina}")
execute_process(COMMAND ${GZIP} -9nf ${roff} COMMAND_ERROR_IS_FATAL ANY)
