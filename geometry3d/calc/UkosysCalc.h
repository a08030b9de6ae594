// One point of space in cartesian, spherical and cylindrical coordinates, angles in the unit
// of AngleMode. System 0 is cartesian (x, y, z), 1 spherical (r, φ, θ: distance, azimuth and
// elevation), 2 cylindrical (ρ, φ, z).
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The point whose three coordinates in the system are a, b, c.
TVec3 KoSysPoint(int system, Extended a, Extended b, Extended c);
// The three coordinates of the point in the system.
void KoSysCoordinates(int system, const TVec3& p, Extended& a, Extended& b, Extended& c);
// The labels of the three fields of a system ("x = ", "φ = ", ...).
const char* KoSysLabel(int system, int field);
// The result table: four lines of three columns (cartesian, spherical, cylindrical), the
// angles followed by their unit, each column padded to its longest entry and 3 more blanks.
std::vector<std::string> KoSysLines(const TVec3& p);
