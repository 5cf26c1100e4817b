# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for our own code; third-party headers come in as system includes.
add_compile_options(-Wall -Wextra -Wpedantic)
