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

}  // namespace

TPseudoResult PseudoCalc(const Matrix& a, int n, int m) {
  n = std::clamp(n, 1, MaxDim);
  m = std::clamp(m, 1, MaxDim);
  TPseudoResult r;
  auto& lines = r.lines;
  const std::string inv = "ᐨ¹";
  const std::string ata = "Aᵀ· A", aat = "A · Aᵀ";
  lines.emplace_back();
  AddBlock(lines, GetText(IPseudo, 4) + " A", a, n, m);

  Matrix at{}, gram{}, gramInv{}, pseudo{};
  int rank = 0;
  Extended det = 0;
  MatTranspose(a, n, m, at);

  // The left inverse (Aᵀ·A)ᐨ¹·Aᵀ.
  MatProduct(at, a, m, n, m, gram);
  AddBlock(lines, ata, gram, m, m);
  if (MatInverseRank(gram, m, gramInv, rank, det)) {
    const std::string heading = "( " + ata + " )" + inv;
    AddBlock(lines, heading, gramInv, m, m);
    MatProduct(gramInv, at, m, m, n, pseudo);
    AddBlock(lines, GetTextColon(IPseudo, 7) + heading + "· A" + "ᵀ" + " :", pseudo, m, n);
    r.hasLeft = true;
    r.inverse = pseudo;
  } else {
    lines.push_back(ata + " " + GetText(IPseudo, 5));
    lines.emplace_back();
  }

  // The right inverse Aᵀ·(A·Aᵀ)ᐨ¹.
  MatProduct(a, at, n, m, n, gram);
  AddBlock(lines, aat, gram, n, n);
  if (MatInverseRank(gram, n, gramInv, rank, det)) {
    const std::string heading = "( " + aat + " )" + inv;
    AddBlock(lines, heading, gramInv, n, n);
    MatProduct(at, gramInv, m, n, n, pseudo);
    AddBlock(lines, GetText(IPseudo, 8) + ":  A" + "ᵀ" + " · " + heading, pseudo, m, n);
    r.hasRight = true;
    r.inverse = pseudo;
  } else {
    lines.push_back(aat + " " + GetText(IPseudo, 5));
  }
  return r;
}
