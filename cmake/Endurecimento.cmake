# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening flags (as dpkg-buildflags gives them with
# hardening=+all): fortified string and memory functions where the code is
# optimised, a stack protector, position-independent programs and a
# read-only relocation table resolved at start.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|i.86")
  add_compile_options(-fcf-protection)
endif()
# Fortification needs optimisation; a Debug build compiles without it.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
