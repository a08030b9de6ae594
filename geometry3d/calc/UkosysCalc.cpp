/*
 * Converts one point between cartesian, spherical and cylindrical coordinates and sets the three
 * forms side by side in a text table. The cartesian TVec3 is the meeting point: entered fields are
 * turned into it, and the fields of another system or the whole table are computed from it.
 */
#include "UkosysCalc.h"

#include <algorithm>

#include "core/calc/UReal.h"
#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

// Any system other than 1 or 2 counts as cartesian, because p then keeps a, b, c unchanged.
TVec3 KoSysPoint(int system, Extended a, Extended b, Extended c) {
  TVec3 p{a, b, c};
  if (system == 1) SphericalToCart(a, b, c, p.x, p.y, p.z);
  if (system == 2) CylindricalToCart(a, b, c, p.x, p.y, p.z);
  return p;
}

// p is read again after a, b and c are written, so these must not refer to p's own members.
void KoSysCoordinates(int system, const TVec3& p, Extended& a, Extended& b, Extended& c) {
  a = p.x;
  b = p.y;
  c = p.z;
  if (system == 1) CartToSpherical(p.x, p.y, p.z, a, b, c);
  if (system == 2) CartToCylindrical(p.x, p.y, p.z, a, b, c);
}

const char* KoSysLabel(int system, int field) {
  static const char* const labels[3][3] = {
      {"x = ", "y = ", "z = "}, {"r = ", "φ = ", "θ = "}, {"ρ = ", "φ = ", "z = "}};
  // An index out of range gets the nearest entry, so system 5 reads the cylindrical row.
  return labels[std::clamp(system, 0, 2)][std::clamp(field, 0, 2)];
}

std::vector<std::string> KoSysLines(const TVec3& p) {
  std::string unit;
  AngleUnitText(unit);
  Extended r, phi, theta, rho, phi2, z;
  CartToSpherical(p.x, p.y, p.z, r, phi, theta);
  CartToCylindrical(p.x, p.y, p.z, rho, phi2, z);
  const std::vector<std::string> columns[3] = {
      {"  " + GetText(IKoSys, 3), "   x = " + FloatText(8, p.x), "   y = " + FloatText(8, p.y), "   z = " + FloatText(8, p.z)},
      {"  " + GetText(IKoSys, 4), "  r = " + FloatText(8, r), "  φ = " + FloatText(8, phi) + unit,
       "  θ = " + FloatText(8, theta) + unit},
      {"  " + GetText(IKoSys, 5), "   ρ = " + FloatText(8, rho), "   φ = " + FloatText(8, phi2) + unit,
       "   z = " + FloatText(8, z)}};
  std::vector<std::string> lines(4);
  for (const auto& column : columns) {
    int width = 0;
    for (const std::string& entry : column) width = std::max(width, CharCount(entry));
    for (int i = 0; i < 4; ++i) lines[i] += PadRight(column[i], width + 3);
  }
  return lines;
}
