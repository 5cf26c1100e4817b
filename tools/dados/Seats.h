// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The municipal seats: their DMS texts, their surveyed altitudes and the
// records of the locality file.
#include <map>
#include <string>
#include <vector>

#include "dados/Sources.h"
#include "location/uBD.h"

namespace tormalis::dados {

// DMS text (Windows-1252 degree sign) of positive degrees rounded to the
// nearest second; a full minute or degree carries over, so 60 never shows.
std::string DmsNearestSecond(double degrees);

// The surveyed altitude of every municipality's seat, by IBGE code: its
// CIDADE row of 2010; a municipality installed after 2010 (Pinto Bandeira)
// takes the one locality that bears its name. Raises Erro when a seat has
// no altitude or more than one.
std::map<std::string, double> SeatAltitudes(const std::vector<Municipality>& municipalities,
                                            const std::vector<Locality>& localities);

// Records of the locality file, in the order of the query list.
std::vector<TLocalidade> LocalityRecords(const std::vector<Municipality>& municipalities);

}  // namespace tormalis::dados
