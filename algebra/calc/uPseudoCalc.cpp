#include "uPseudoCalc.h"

#include <algorithm>

#include "core/calc/UCsv.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

namespace {

// The heading, its underline of "=", the rows x cols block of m and an empty line.
void AddBlock(std::vector<std::string>& lines, const std::string& heading, const Matrix& m,
              int rows, int cols) {
  lines.push_back(heading);
  lines.push_back(RepeatStr("=", CharCount(heading)));
  for (auto& l : MatrixTextLines(m, rows, cols)) lines.push_back(std::move(l));
  lines.emplace_back();
}

// One side: the Gram matrix (k x k) with its heading; when it is regular its inverse and the
// pseudo-inverse (m x n) that pseudoOf makes of it, under the heading that inverseHeading makes
// of the inverse's; else the note. Returns whether the side exists.
template <typename PseudoOf, typename Heading>
bool AddSide(std::vector<std::string>& lines, const std::string& name, const Matrix& gram, int k,
             int m, int n, PseudoOf pseudoOf, Heading inverseHeading, Matrix& pseudo) {
  AddBlock(lines, name, gram, k, k);
  Matrix gramInv{};
  int rank = 0;
  Extended det = 0;
  if (!MatInverseRank(gram, k, gramInv, rank, det, ComputedResolution)) {
    lines.push_back(name + " " + GetText(IPseudo, 5));
    return false;
  }
  const std::string heading = "( " + name + " )" + "ᐨ¹";
  AddBlock(lines, heading, gramInv, k, k);
  pseudoOf(gramInv, pseudo);
  AddBlock(lines, inverseHeading(heading), pseudo, m, n);
  return true;
}

}  // namespace

TPseudoResult PseudoCalc(const Matrix& a, int n, int m) {
  n = std::clamp(n, 1, MaxDim);
  m = std::clamp(m, 1, MaxDim);
  TPseudoResult r;
  auto& lines = r.lines;
  lines.emplace_back();
  AddBlock(lines, GetText(IPseudo, 4) + " A", a, n, m);
  Matrix at{}, gram{}, pseudo{};
  MatTranspose(a, n, m, at);

  // The left inverse (Aᵀ·A)ᐨ¹·Aᵀ.
  MatProduct(at, a, m, n, m, gram);
  r.hasLeft = AddSide(
      lines, "Aᵀ· A", gram, m, m, n,
      [&](const Matrix& gi, Matrix& p) { MatProduct(gi, at, m, m, n, p); },
      [](const std::string& h) { return GetTextColon(IPseudo, 7) + h + "· A" + "ᵀ" + " :"; }, pseudo);
  if (r.hasLeft)
    r.inverse = pseudo;
  else
    lines.emplace_back();

  // The right inverse Aᵀ·(A·Aᵀ)ᐨ¹.
  MatProduct(a, at, n, m, n, gram);
  r.hasRight = AddSide(
      lines, "A · Aᵀ", gram, n, m, n,
      [&](const Matrix& gi, Matrix& p) { MatProduct(at, gi, m, n, n, p); },
      [](const std::string& h) { return GetText(IPseudo, 8) + ":  A" + "ᵀ" + " · " + h; }, pseudo);
  if (r.hasRight) r.inverse = pseudo;
  return r;
}
