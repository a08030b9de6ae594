// The computations of the vector and matrix worksheets, with no display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/calc/UlinkomCalc.h"
#include "algebra/calc/UmatinvCalc.h"
#include "algebra/calc/UspatCalc.h"
#include "algebra/calc/UsprodCalc.h"
#include "algebra/calc/UvprodCalc.h"
#include "algebra/calc/uPseudoCalc.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"
#include "tests/core/calc/ExtendedNear.h"

namespace {

using Rows = std::vector<std::vector<Extended>>;

Matrix Make(const Rows& rows) {
  Matrix m{};
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) m[i + 1][j + 1] = rows[i][j];
  return m;
}

}  // namespace

TEST(ScalarProduct, AnglesOverTheWholeRange) {
  struct Case {
    TVec3 a, b;
    bool hasAngle;
    Extended angle;  // degrees
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, true, 90},
      {{1, 0, 0}, {2, 0, 0}, true, 0},
      {{1, 0, 0}, {-1, 0, 0}, true, 180},
      // The cosine of these rounds beyond -1: still exactly 180°.
      {{1, 1, 3}, {-2, -2, -6}, true, 180},
      {{1, 2, 3}, {4, 5, 6}, true, 12.933154491899119370L},
      {{1, 0, 0}, {1, 0.001L, 0}, true, 0.057295760414500608997L},
      {{0, 0, 0}, {1, 2, 3}, false, 0},
  };
  for (const Case& c : cases) {
    const TSProdResult r = ScalarProduct(c.a, c.b);
    EXPECT_EQ(r.hasAngle, c.hasAngle);
    if (c.hasAngle) EXPECT_EXT_NEAR(r.angle, c.angle, 4e-18L * (c.angle + 1));
  }
  const TSProdResult r = ScalarProduct({1, 1, 3}, {-2, -2, -6});
  EXPECT_EQ(r.product, -22);
  EXPECT_EQ(FloatText(8, r.lengthA), "3.3166248");
  EXPECT_EQ(FloatText(8, r.lengthB), "6.6332496");
}

TEST(VectorProducts, CrossAndTriple) {
  const TVec3 c = VectorProduct({3, -1, 2}, {-5, 4, 1});
  EXPECT_EQ(c.x, -9);
  EXPECT_EQ(c.y, -13);
  EXPECT_EQ(c.z, 7);
  EXPECT_EQ(TripleProduct({3, -1, 2}, {-5, 4, 1}, {2, 7, -3}), -130);
  EXPECT_EQ(TripleProduct({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1);
  EXPECT_EQ(TripleProduct({1, 2, 3}, {2, 4, 6}, {0, 0, 1}), 0);
}

TEST(LinearCombination, SolutionOrDependence) {
  EXPECT_EQ(LinKomLines({2, 1, 0}, {1, 3, 1}, {0, 1, 4}, {4, 10, 14}).back(),
            "  a = 1  b = 2  c = 3");
  // d in the plane of two equal vectors still has no unique combination.
  const auto dependent = LinKomLines({1, 2, 3}, {1, 2, 3}, {0, 1, 0}, {2, 5, 6});
  ASSERT_EQ(dependent.size(), 6u);
  EXPECT_EQ(dependent.back(), GetText(ILinKom, 2));
}

TEST(MatInvCalc, DecisionRankAndDeterminantAgree) {
  struct Case {
    const char* name;
    Rows a;
    bool regular;
    int rank;
    const char* det;
  };
  Rows third = {{0.3L, 0.2L, 0.5L}, {0.2L, 0.8L, 0.8L}, {0, 0, 0}};
  for (int j = 0; j < 3; ++j) third[2][j] = third[0][j] + third[1][j] / 3;
  Rows small(5, std::vector<Extended>(5, 0));
  for (int i = 0; i < 5; ++i) small[i][i] = 0.001L;
  const Case cases[] = {
      {"order 2", {{1, 2}, {3, 4}}, true, 2, "-2"},
      {"singular", {{1, 2}, {2, 4}}, false, 1, "0"},
      {"cyclic", {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, true, 3, "1"},
      {"nilpotent", {{0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, false, 2, "0"},
      {"zero", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false, 0, "0"},
      {"dependent up to rounding", third, false, 2, "0"},
      {"small entries", small, true, 5, "1E-15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.a.size());
    const TMatInvResult r = MatInvCalc(Make(c.a), n);
    EXPECT_EQ(r.regular, c.regular);
    EXPECT_EQ(r.rank, c.rank);
    EXPECT_EQ(FloatText(8, r.det), c.det);
    EXPECT_EQ(r.lines.back().find(GetText(IMatInv, 8) + " = " + c.det) != std::string::npos, true);
  }
  EXPECT_EXT_NEAR(MatInvCalc(Make(small), 5).det, 1e-15L, 1e-32L);
}

TEST(PseudoCalc, LeftAndRightInverses) {
  struct Case {
    const char* name;
    Rows a;
    bool left, right;
  };
  Rows smallTall = {{2, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 5}, {1, 0, 0, 0}};
  for (auto& row : smallTall)
    for (auto& v : row) v *= 0.001L;
  const Case cases[] = {
      {"wide", {{1, 2, 3}, {4, 5, 6}}, false, true},
      {"tall", {{1, 4}, {2, 5}, {3, 6}}, true, false},
      {"square", {{2, 1}, {1, 1}}, true, true},
      {"zero", {{0, 0}, {0, 0}}, false, false},
      {"dependent rows up to rounding", {{1, 1, 3}, {1.0L / 7, 1.0L / 7, 3.0L / 7}}, false, false},
      {"small entries, full column rank", smallTall, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPseudoResult r =
        PseudoCalc(Make(c.a), static_cast<int>(c.a.size()), static_cast<int>(c.a[0].size()));
    EXPECT_EQ(r.hasLeft, c.left);
    EXPECT_EQ(r.hasRight, c.right);
  }
  // The square case: the result is the right inverse, here the inverse of A.
  const TPseudoResult r = PseudoCalc(Make({{2, 1}, {1, 1}}), 2, 2);
  EXPECT_EXT_NEAR(r.inverse[1][1], 1, 1e-18L);
  EXPECT_EXT_NEAR(r.inverse[1][2], -1, 1e-18L);
  EXPECT_EXT_NEAR(r.inverse[2][2], 2, 1e-18L);
}
