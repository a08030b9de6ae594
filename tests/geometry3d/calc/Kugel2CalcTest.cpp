// The sphere through four points typed as exact numbers: coplanar points by the shared exact
// elimination, the sphere at every size and far out, every shown digit right (values from
// exact fractions).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/calc/MathFault.h"
#include "tests/analysis/calc/FaultMessage.h"
#include "core/text/UText.h"
#include "geometry3d/calc/Ukugel2Calc.h"

namespace {

using TPoints = std::array<TTypedVec3, 4>;

TTypedVec3 P(const char* x, const char* y, const char* z) { return {TypedField(x), TypedField(y), TypedField(z)}; }

class Kugel2 : public ::testing::Test {
 protected:
  void SetUp() override { Language = 0; }
};

}  // namespace

TEST_F(Kugel2, FourPointsInOnePlane) {
  const struct {
    const char* what;
    TPoints p;
  } coplanar[] = {
      {"on one circle", {P("1", "0", "0"), P("0", "1", "0"), P("-1", "0", "0"), P("0", "-1", "0")}},
      {"in one plane", {P("0", "0", "0"), P("1", "0", "0"), P("0", "1", "0"), P("2", "2", "0")}},
      {"untouched", {P("", "", ""), P("", "", ""), P("", "", ""), P("", "", "")}},
      {"near 1000 with decimals",
       {P("1000.1", "1000.2", "1000.3"), P("1001.3", "1000.5", "1000.7"), P("1000.1", "1001.2", "1000.3"),
        P("1000.7", "1000.85", "1000.5")}},
      {"tiny", {P("1e-7", "0", "0"), P("0", "1e-7", "0"), P("0", "0", "1e-7"), P("1e-7/3", "1e-7/3", "1e-7/3")}},
      {"huge", {P("1e12", "0", "0"), P("0", "1e12", "0"), P("0", "0", "1e12"), P("1e12/3", "1e12/3", "1e12/3")}},
      {"in one plane up to sin(pi)", {P("0", "0", "0"), P("1", "0", "0"), P("0", "1", "0"), P("1", "1", "sin(pi)")}},
  };
  for (const auto& c : coplanar) EXPECT_EQ(FaultMessage([&] { Kugel2Lines(c.p); }), 9) << c.what;
}

// (0|0|0), (1|0|0), (0|1|0), (1|1|1E-12): not in one plane (their edge vectors are independent
// in every worksheet); M(0.5|0.5|5E-13), r = sqrt(1/2 + 2.5E-25).
TEST_F(Kugel2, PointsOffTheirPlaneBy1EMinus12) {
  const std::vector<std::string> lines =
      Kugel2Lines({P("0", "0", "0"), P("1", "0", "0"), P("0", "1", "0"), P("1", "1", "1e-12")});
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Kugel durch die Punkte ", "A(0|0|0), B(1|0|0), C(0|1|0), D(1|1|0.000000000001)", "",
                       "Normalform", "==========", "     | ->    |   0.5 | |2 ",
                       " K : | x   - |   0.5 | |   = 0.5", "     |       | 5E-13 | |", "", "Mittelpunkt und Radius",
                       "======================", "  M(0.5|0.5|5E-13)", "  r = 0.70710678"}));
}

// The sphere around (2, 2, 2) of radius √3 through (1, 1, 1), (3, 1, 1), (1, 3, 1), (1, 1, 3),
// typed at sizes 1E-12, 1 and 1E12, at the origin and 1E6 and 1E9 of its size out: the same
// digits every time.
TEST_F(Kugel2, SphereAtEverySizeAndPlace) {
  const int base[4][3] = {{1, 1, 1}, {3, 1, 1}, {1, 3, 1}, {1, 1, 3}};
  const struct {
    const char* size;
    const char* r;
    const char* r2;
  } sizes[] = {{"1e-12", "1.7320508E-12", "3E-24"}, {"1", "1.7320508", "3"}, {"1e12", "1.7320508E12", "3E24"}};
  for (const auto& size : sizes) {
    const mpq_class s = TypedField(size.size).q;
    for (const char* out : {"0", "1e6", "1e9"}) {
      SCOPED_TRACE(std::string(size.size) + ", " + out + " out");
      const mpq_class k = TypedField(out).q;
      const mpq_class centre[3] = {k * s, -2 * k * s, 3 * k * s};
      TPoints p;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) p[i][j].q = centre[j] + s * base[i][j];
      const std::vector<std::string> lines = Kugel2Lines(p);
      EXPECT_EQ(lines.back(), std::string("  r = ") + size.r);
      EXPECT_EQ(lines[6].substr(lines[6].rfind("= ")), std::string("= ") + size.r2);
    }
  }
  // Far out the centre keeps its digits: (1E9 + 0.1, 1E9, 1E9), ... around (1E9, 1E9, 1E9).
  const std::vector<std::string> far =
      Kugel2Lines({P("1000000000.1", "1e9", "1e9"), P("1e9", "1000000000.1", "1e9"), P("1e9", "1e9", "1000000000.1"),
                   P("999999999.9", "1e9", "1e9")});
  EXPECT_EQ(std::vector<std::string>(far.end() - 8, far.end()),
            (std::vector<std::string>{"     | ->    | 1000000000 | |2 ", " K : | x   - | 1000000000 | |   = 0.01",
                                      "     |       | 1000000000 | |", "", "Mittelpunkt und Radius",
                                      "======================", "  M(1E9|1E9|1E9)", "  r = 0.1"}));
  // The sphere around (1000.6, 1000.7, 1000.6) of radius 0.75 through four points near 1000.
  EXPECT_EQ(Kugel2Lines({P("1000.1", "1000.2", "1000.3"), P("1001.1", "1000.2", "1000.3"),
                         P("1000.1", "1001.2", "1000.3"), P("1000.6", "1000.7", "1001.3")})
                .back(),
            "  r = 0.75");
}

// The edge vectors of a Fibonacci matrix of determinant -1: every digit of the centre.
TEST_F(Kugel2, EdgesOfDeterminantMinusOne) {
  const std::vector<std::string> lines = Kugel2Lines(
      {P("0", "0", "0"), P("39088169", "24157817", "0"), P("24157817", "14930352", "0"), P("0", "0", "1")});
  EXPECT_EQ(lines[lines.size() - 2], "  M(-6.0208E21|9.7418E21|0.5)");
}
